/*
 * Setters for the shared picks. Each setter passes its new value and its PicksChange tag to
 * assignAndNotify, so listeners on changed() learn which pick moved.
 */
#include "mainwindow/picks.h"

namespace kelvane::mainwindow {

void Picks::setSelectedCell(std::optional<grid::CellIndex> cell) {
  assignAndNotify(m_selectedCell, cell, m_changed, PicksChange::SelectedCell);
}

void Picks::setLastChangedCell(grid::CellIndex cell) {
  assignAndNotify(m_lastChangedCell, cell, m_changed, PicksChange::LastChangedCell);
}

void Picks::setPickedRowIndex(int item) {
  assignAndNotify(m_pickedRowIndex, item, m_changed, PicksChange::PickedRowIndex);
}

void Picks::setPendingRecount(bool pending) {
  assignAndNotify(m_pendingRecount, pending, m_changed, PicksChange::PendingRecount);
}

void Picks::setLabel35ToolTip(std::u16string_view toolTip) {
  // An unchanged tooltip is neither copied nor announced, so listeners hear only real changes.
  if (m_label35ToolTip == toolTip) return;
  m_label35ToolTip = toolTip;
  m_changed.notify(PicksChange::Label35);
}

}  // namespace kelvane::mainwindow
