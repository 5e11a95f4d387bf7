/*
 * Picks a column's printable grade name from `Li10` or `Li8`, by the naming.
 */
#include "grid/grid_captions.h"

namespace kelvane::grid {

std::u16string_view printableGradeName(GradeColumn column, GradeNaming naming) {
  const auto& names = naming == GradeNaming::Secondary ? Li10 : Li8;
  return names[static_cast<std::size_t>(column.value())];
}

}  // namespace kelvane::grid
