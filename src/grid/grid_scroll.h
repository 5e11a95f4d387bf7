#pragma once

#include <functional>

#include "common/fwd.h"
#include "grid/fwd.h"

namespace kelvane::grid {

// Key codes of the keys that scroll the grid from a cell.
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;

// Twips the sheet moves for one scroll unit, less the seventh that
// PlaceDayPanels gives back.
inline constexpr double kTwipsPerScrollUnit = 44.0 - 1.0 / 7.0;

// The events of the grid's scroll bar `VScroll1` and of the cells' keys, over
// the layout's scroll state. The layout and the scheduler must outlive it.
class GridScroll {
 public:
  // Reads `HolidayCount` each time the day panels are placed.
  using HolidayCountSource = std::function<int()>;

  GridScroll(GridLayout& layout, Scheduler& scheduler, HolidayCountSource holidayCount);

  // `VScroll1` Scroll: the user drags the thumb to this value. The panels
  // follow at once and once more after the drag step settles.
  void Scroll(int value);
  // The value set by the arrows, a page click, a key or code; `VScroll1`
  // Change runs only when the value really changes. False when it did not.
  bool setValue(int value);
  // `VScroll1` Change.
  void Change();
  // `T` KeyDown in any cell: scrolls for the arrow and page keys. Returns the
  // key code the cell still sees: always 0, no key-down reaches the cell.
  int KeyDown(int keyCode);

  void PlaceDayPanels();

  // The value that brings a point of the sheet (twips below the first day
  // row's top at value 0) to the top of the viewport, held to 0..Max.
  int valueShowing(double sheetTwips) const;

 private:
  GridLayout& m_layout;
  Scheduler& m_scheduler;
  HolidayCountSource m_holidayCount;
};

}  // namespace kelvane::grid
