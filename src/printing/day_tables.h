#pragma once
#include "printing/fwd.h"

namespace kelvane::printing {

// The whole school's timetable day by day: for every working day a heading
// band with the day's school hours and name, a head row, and one row per
// picked class-section with its seven lessons (subject "/" teacher), clashes
// and lessons without a teacher in light red. Rows run on from day to day, 58
// to a page. Starts on the device's current page and starts no page after
// its last row.
void DayTables(PageDevice& device, const PrintSnapshot& snapshot);

}  // namespace kelvane::printing
