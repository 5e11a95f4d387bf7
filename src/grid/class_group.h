#pragma once

#include <optional>
#include <string_view>

#include "grid/cell_index.h"

namespace kelvane::grid {

// Grade rows of the register's class boxes per band of the grid: band b holds
// grade rows 3b..3b+2.
inline constexpr int kGradeRowsPerBand = 3;

// The school's `ClassGroup`: one of nine sets of grades, named by the digit its
// text starts with ("4=پوَلى 4,5,6,7,8,9" is group 4). A text that does not
// start with a digit names no group; a digit outside 1..9 names no known one.
class ClassGroup {
 public:
  constexpr ClassGroup() = default;
  // digit 0..9.
  constexpr explicit ClassGroup(int digit) : m_digit(digit) {}

  // The group a class-group text names by its first character.
  static constexpr ClassGroup fromText(std::u16string_view text) {
    if (text.empty() || text.front() < u'0' || text.front() > u'9') return {};
    return ClassGroup(text.front() - u'0');
  }

  // None when the text started with no digit.
  constexpr std::optional<int> digit() const { return m_digit; }
  // One of the nine groups.
  constexpr bool known() const { return m_digit && *m_digit >= 1 && *m_digit <= 9; }
  // Groups 8 and 9: grades 7 to 9 and the literary and scientific grades 10 to 12.
  constexpr bool secondary() const { return m_digit == 8 || m_digit == 9; }
  constexpr GradeNaming naming() const {
    return secondary() ? GradeNaming::Secondary : GradeNaming::NineGrade;
  }
  // `ClassGroupRows`: whether the group uses grade row 0..8. A group that is
  // not known uses none.
  bool hasGradeRow(int gradeRow) const;

  friend constexpr bool operator==(ClassGroup, ClassGroup) = default;

 private:
  std::optional<int> m_digit;
};

}  // namespace kelvane::grid
