/*
 * Looks up items in the class-day lists. classDayCellsItem returns a list item only when that item
 * lists cells, and findClassDay walks those items to find the one that holds a given cell.
 */
#include "mainwindow/class_day_lookup.h"

#include "grid/class_day_codes.h"

namespace kelvane::mainwindow {

std::optional<std::u16string_view> classDayCellsItem(const grid::ClassDayCodes& codes,
                                                     int listIndex, int slotIndex) {
  const auto list = codes.list(listIndex);
  // Only the slot index is range-checked here; a negative or too large slot returns none.
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= list.size()) return std::nullopt;
  const std::u16string_view item = list[static_cast<std::size_t>(slotIndex)];
  if (!grid::hasClassDayCells(item)) return std::nullopt;
  return item;
}

std::optional<ClassDayHit> findClassDay(const grid::ClassDayCodes& codes, grid::CellIndex cell,
                                        grid::GradeNaming naming) {
  // Secondary naming reads the second group of day lists, so its day 0 is list 6.
  const int offset = naming == grid::GradeNaming::Secondary ? grid::kDayCount : 0;
  for (int slot = 0; slot < grid::kClassSlotCount; ++slot) {
    for (int day = 0; day < grid::kDayCount; ++day) {
      const auto item = classDayCellsItem(codes, offset + day, slot);
      if (!item) continue;
      for (int period = 0; period < grid::kPeriodCount; ++period) {
        // The period is returned 1-based: a hit at period index 3 gives period 4.
        if (grid::classDayItemCell(*item, period) == cell) return ClassDayHit{*item, period + 1};
      }
    }
  }
  return std::nullopt;
}

}  // namespace kelvane::mainwindow
