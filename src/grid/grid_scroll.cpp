/*
 * Turns drags, value changes and arrow or page keys of the grid's scroll bar into scroll values
 * held by the shared GridLayout. It then places the day panels again, reading the holiday count
 * anew each time.
 */
#include "grid/grid_scroll.h"

#include <algorithm>
#include <cmath>

#include "common/scheduler.h"
#include "grid/grid_layout.h"

namespace kelvane::grid {
namespace {

constexpr int kTimer6AfterDrag = 1;

}  // namespace

GridScroll::GridScroll(GridLayout& layout, Scheduler& scheduler, HolidayCountSource holidayCount)
    : m_layout(layout), m_scheduler(scheduler), m_holidayCount(std::move(holidayCount)) {}

void GridScroll::PlaceDayPanels() {
  m_layout.PlaceDayPanels(m_holidayCount ? m_holidayCount() : 0);
}

// A drag places the panels even when the value stayed the same. It also sets Timer6 to one tick,
// so the panels are placed once more after the drag step.
void GridScroll::Scroll(int value) {
  m_layout.setScrollValue(value);
  PlaceDayPanels();
  m_scheduler.setInterval(TimerId::School1Timer6, kTimer6AfterDrag);
}

bool GridScroll::setValue(int value) {
  if (!m_layout.setScrollValue(value)) return false;
  Change();
  return true;
}

void GridScroll::Change() { PlaceDayPanels(); }

int GridScroll::KeyDown(int keyCode) {
  const ScrollBarState& bar = m_layout.VScroll1();
  // Each test sees the value the one before it left.
  if (keyCode == kKeyDown && bar.value != bar.max) setValue(bar.value + 1);
  if (keyCode == kKeyUp && bar.value != 0) setValue(bar.value - 1);
  if (keyCode == kKeyPageDown) {
    // Page down stops at Max: value 1900, LargeChange 246 and Max 1971 give 1971.
    setValue(bar.value + bar.largeChange > bar.max ? bar.max : bar.value + bar.largeChange);
  }
  if (keyCode == kKeyPageUp) {
    setValue(bar.value >= bar.largeChange ? bar.value - bar.largeChange : 0);
  }
  return 0;
}

int GridScroll::valueShowing(double sheetTwips) const {
  // Example: 4380 twips over 43.857 twips per unit is 99.87, which rounds to 100.
  const double units = std::round(sheetTwips / kTwipsPerScrollUnit);
  const int max = std::max(m_layout.VScroll1().max, 0);
  return static_cast<int>(std::clamp(units, 0.0, static_cast<double>(max)));
}

}  // namespace kelvane::grid
