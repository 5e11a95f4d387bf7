#pragma once

#include <optional>

#include "common/observer.h"
#include "grid/cell_index.h"

namespace kelvane::mainwindow {

enum class PicksChange {
  SelectedCell,
  LastClickedCell,
  LastChangedCell,
  PickedRowIndex,
  PendingRecount
};

// What the user has picked on the grid and in the row list, as the hand tools
// and the recount share it: `SelectedCell` (none until a cell is picked),
// `LastClickedCell` (the cell last released with the mouse; none at start
// and after a release on a blocked cell's lesson box), `LastChangedCell`
// (the cell whose lesson text changed last),
// `PickedRowIndex` (the row-list item hand placement used last) and
// `PendingRecount` (set when a class-day check stopped: the next pick asks
// for a recount). Owned by the main window's core.
class Picks {
 public:
  std::optional<grid::CellIndex> SelectedCell() const { return m_selectedCell; }
  void setSelectedCell(std::optional<grid::CellIndex> cell);

  std::optional<grid::CellIndex> LastClickedCell() const { return m_lastClickedCell; }
  void setLastClickedCell(std::optional<grid::CellIndex> cell);

  grid::CellIndex LastChangedCell() const { return m_lastChangedCell; }
  void setLastChangedCell(grid::CellIndex cell);

  int PickedRowIndex() const { return m_pickedRowIndex; }
  void setPickedRowIndex(int item);

  bool PendingRecount() const { return m_pendingRecount; }
  void setPendingRecount(bool pending);

  const Signal<PicksChange>& changed() const { return m_changed; }

 private:
  std::optional<grid::CellIndex> m_selectedCell;
  std::optional<grid::CellIndex> m_lastClickedCell;
  grid::CellIndex m_lastChangedCell;
  int m_pickedRowIndex = 0;
  bool m_pendingRecount = false;
  Signal<PicksChange> m_changed;
};

}  // namespace kelvane::mainwindow
