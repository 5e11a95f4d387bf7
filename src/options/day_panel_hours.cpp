/*
 * Maps day panels to weekdays by walking the days from the last backwards. Days off are skipped,
 * and each working day takes the next panel down from the last.
 */
#include "options/day_panel_hours.h"

namespace kelvane::options {

std::optional<int> weekDayOfDayPanel(const DaysOff& daysOff, int panel) {
  constexpr int kLastPanel = kSchoolHoursRowCount - 1;
  int slot = kLastPanel;
  // With six rows and only Friday off, days 6 down to 1 take panels 5 down to 0, so panel 0 is day
  // 1. The loop stops once it passes the asked panel.
  for (int day = kWeekDayCount - 1; day >= 0 && slot >= panel; --day) {
    if (daysOff[static_cast<std::size_t>(day)]) continue;
    if (slot == panel) return day;
    --slot;
  }
  return std::nullopt;
}

std::optional<int> schoolHoursRowOfDayPanel(const DaysOff& daysOff, int panel) {
  const std::optional<int> day = weekDayOfDayPanel(daysOff, panel);
  // Row 0 is Saturday, weekday 1.
  if (!day || *day == 0) return std::nullopt;
  // Saturday, day 1, gives row 0.
  return *day - 1;
}

}  // namespace kelvane::options
