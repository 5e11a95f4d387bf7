#include "mainwindow/picks.h"

namespace kelvane::mainwindow {

void Picks::setSelectedCell(std::optional<grid::CellIndex> cell) {
  assignAndNotify(m_selectedCell, cell, m_changed, PicksChange::SelectedCell);
}

void Picks::setLastClickedCell(std::optional<grid::CellIndex> cell) {
  assignAndNotify(m_lastClickedCell, cell, m_changed, PicksChange::LastClickedCell);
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

}  // namespace kelvane::mainwindow
