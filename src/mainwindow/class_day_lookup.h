#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid/cell_index.h"
#include "grid/fwd.h"

namespace kelvane::mainwindow {

// Where a cell stands in the class-day lists: the item that names its
// class-day and the cell's period 1..7 in it.
struct ClassDayHit {
  std::u16string_view item;
  int period = 1;
};

// The class-day item of the cell in the naming given, found as the hand tools
// look for it: slots in order, each over the six days, the first item whose
// codes hold the cell. None while the lists are not built.
std::optional<ClassDayHit> findClassDay(const grid::ClassDayCodes& codes, grid::CellIndex cell,
                                        grid::GradeNaming naming);

// Item `slotIndex` (0..71) of list `listIndex` (0..11) when it lists cells;
// none for the placeholders and while the lists are not built.
std::optional<std::u16string_view> classDayCellsItem(const grid::ClassDayCodes& codes,
                                                     int listIndex, int slotIndex);

}  // namespace kelvane::mainwindow
