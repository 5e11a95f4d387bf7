#pragma once

#include <array>
#include <string>
#include <vector>

#include "grid/cell_index.h"

namespace kelvane::generation {

// `PartnerReorderResult`: what the last partner re-order left.
enum class PartnerResult {
  None,      // "" : no partner tried in this search yet
  Kept,      // "No": a clash-free order stands (or nothing to order)
  Restored,  // "Yes": every order clashed; the class-day is as it was
};

// `ArrangementRun`: the cursors and counters the passes of a run share. They
// live as long as the program, as the main window's variables did: a run
// resets what its passes reset and inherits the rest (the pattern teacher,
// the fill cell cursor, the make-room cursor) from the run before.
struct ArrangementRun {
  // Day-by-day placement.
  int PlacementRowCursor = 0;
  int PlacementCount = 0;
  int PatternDay = 0;
  int PlacementDay = 0;
  int PlacementDaysDone = 0;
  std::u16string LastPatternTeacher = u"@@@@";
  // The hidden pattern list `L3`: six entries of seven characters.
  std::array<std::u16string, grid::kDayCount> dayPatterns{u"@@@@@@@", u"@@@@@@@", u"@@@@@@@",
                                                          u"@@@@@@@", u"@@@@@@@", u"@@@@@@@"};
  // `RandomOrder`, indexed from the lo of the last `RandomPermutation`.
  std::vector<int> RandomOrder;
  int randomOrderLow = 0;

  // Repair sweeps.
  int SweepColumn = 0;
  int SweepDay = 0;
  int VisitedClassDays = 0;
  int SweepCount = 0;

  // Fill passes.
  int FillRowCursor = 0;
  int FillCellCursor = 0;
  int FillCycleCount = 0;
  int MakeRoomRowCursor = 0;
  PartnerResult PartnerReorderResult = PartnerResult::None;
  // The value of the last caption an order search showed on its gauge.
  long long LastShownPercent = 0;

  // What the arrange command computed (`Form2.List7`, `Form2.T`).
  std::vector<int> ProcessingOrder;
  std::array<int, grid::kClassSlotCount> ClassWeekTotals{};
  // 0: the next command walks the teachers from the largest total.
  int OrderDirection = 0;
};

}  // namespace kelvane::generation
