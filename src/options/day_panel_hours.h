#pragma once

#include <array>
#include <optional>

#include "options/school_options.h"

namespace kelvane::options {

// Whether each weekday is off, Friday first, as the day-off boxes say.
using DaysOff = std::array<bool, kWeekDayCount>;

// The weekday (0 = Friday .. 6 = Thursday) day panel 0..5 is headed with: the
// working days fill the panels from the last one upwards. None for a panel
// above the working days.
std::optional<int> weekDayOfDayPanel(const DaysOff& daysOff, int panel);

// The school-hours row (0..5, Saturday..Thursday) a day panel shows, on
// screen and in print: the row of the weekday it is headed with, so that with
// a second day off no panel shows another day's hours. None for Friday, which
// has no row, and for a panel no working day fills.
std::optional<int> schoolHoursRowOfDayPanel(const DaysOff& daysOff, int panel);

}  // namespace kelvane::options
