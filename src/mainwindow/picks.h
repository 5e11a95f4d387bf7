#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/cell_index.h"

namespace kelvane::mainwindow {

enum class PicksChange {
  SelectedCell,
  LastChangedCell,
  PickedRowIndex,
  PendingRecount,
  Label35,
};

// `Label35`'s tooltip: the two streams its caption may name.
inline constexpr std::u16string_view kStreamToolTip = u" ئهدهبى و علمــى";

// What the user has picked on the grid and in the row list, as the hand tools
// and the recount share it: `SelectedCell` (none until a cell is picked),
// `LastChangedCell` (the cell whose lesson text changed last),
// `PickedRowIndex` (the row-list item hand placement used last) and
// `PendingRecount` (set when a class-day check stopped: the next pick asks
// for a recount), and `Label35`, the stream of the row picked in the row
// list. Owned by the main window's core.
class Picks {
 public:
  std::optional<grid::CellIndex> SelectedCell() const { return m_selectedCell; }
  void setSelectedCell(std::optional<grid::CellIndex> cell);

  grid::CellIndex LastChangedCell() const { return m_lastChangedCell; }
  void setLastChangedCell(grid::CellIndex cell);

  int PickedRowIndex() const { return m_pickedRowIndex; }
  void setPickedRowIndex(int item);

  bool PendingRecount() const { return m_pendingRecount; }
  void setPendingRecount(bool pending);

  const std::u16string& Label35() const { return m_label35; }
  const std::u16string& Label35ToolTip() const { return m_label35ToolTip; }
  void setLabel35ToolTip(std::u16string_view toolTip);

  const Signal<PicksChange>& changed() const { return m_changed; }

 private:
  std::optional<grid::CellIndex> m_selectedCell;
  grid::CellIndex m_lastChangedCell;
  int m_pickedRowIndex = 0;
  bool m_pendingRecount = false;
  std::u16string m_label35;
  std::u16string m_label35ToolTip;
  Signal<PicksChange> m_changed;
};

}  // namespace kelvane::mainwindow
