/*
 * Answers whether a class group covers a grade row by looking its digit up in a table of nine
 * groups by three bands, each band standing for three grade rows.
 */
#include "grid/class_group.h"

#include <array>

namespace kelvane::grid {
namespace {

// Bands of grade rows 0..2, 3..5, 6..8 used by class groups 1..9.
constexpr std::array<std::array<bool, 3>, 9> kClassGroupRows = {{
    {true, true, true},
    {true, true, false},
    {true, false, true},
    {false, true, true},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {false, true, true},
    {true, true, true},
}};

}  // namespace

bool ClassGroup::hasGradeRow(int gradeRow) const {
  if (!known() || gradeRow < 0 || gradeRow >= kColumnCount) return false;
  // Digit 1..9 picks table row digit − 1 and the band is gradeRow / 3: group 4 with grade row 5
  // reads row 3, band 1, which is true.
  return kClassGroupRows[static_cast<std::size_t>(*m_digit - 1)]
                        [static_cast<std::size_t>(gradeRow / kGradeRowsPerBand)];
}

}  // namespace kelvane::grid
