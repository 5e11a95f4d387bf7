#include "mainwindow/picks.h"

namespace kelvane::mainwindow {

void Picks::setSelectedCell(std::optional<grid::CellIndex> cell) {
  if (m_selectedCell == cell) return;
  m_selectedCell = cell;
  m_changed.notify(PicksChange::SelectedCell);
}

void Picks::setLastChangedCell(grid::CellIndex cell) {
  if (m_lastChangedCell == cell) return;
  m_lastChangedCell = cell;
  m_changed.notify(PicksChange::LastChangedCell);
}

void Picks::setPickedRowIndex(int item) {
  if (m_pickedRowIndex == item) return;
  m_pickedRowIndex = item;
  m_changed.notify(PicksChange::PickedRowIndex);
}

void Picks::setPendingRecount(bool pending) {
  if (m_pendingRecount == pending) return;
  m_pendingRecount = pending;
  m_changed.notify(PicksChange::PendingRecount);
}

}  // namespace kelvane::mainwindow
