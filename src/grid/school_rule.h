#pragma once
#include "grid/fwd.h"

namespace kelvane::grid {

// `ApplySchoolRule`: writes the blocked mark into every period beyond the
// periods per day of every working day (day rows holidayCount - 1 .. 5), in
// every class-section of the grid, shown or hidden, whatever the cell held.
// With clear, every blocked cell of the grid is emptied first, so that only
// the rule's blocks remain. Every write goes through the grid's one write
// path. Running it twice gives the same grid.
void ApplySchoolRule(TimetableGrid& grid, const ClassDayCodes& codes, int periodsPerDay,
                     int holidayCount, bool clear);

}  // namespace kelvane::grid
