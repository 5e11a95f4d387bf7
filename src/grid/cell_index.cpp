/*
 * Compile-time checks: 5·378 + 6·54 + 5·9 + 8 = 2267 is the last cell, and slot 72 is the last.
 */
#include "grid/cell_index.h"

namespace kelvane::grid {

static_assert(kCellCount == 2268);
static_assert(CellIndex(5, 6, 5, GradeColumn(8)).value() == kCellCount - 1);
static_assert(ClassSlot(GradeColumn(8), 7).value() == kClassSlotCount);

}  // namespace kelvane::grid
