/*
 * Tests ClassGroup, which takes a group digit from the first character of a group text and derives
 * from it whether the group is known, whether it is secondary, which grade naming it uses and
 * which grade rows it covers. The first test runs a table of texts through fromText and compares
 * every derived property. The others walk all kColumnCount rows for each digit, and for groups
 * that are not known.
 */
#include "grid/class_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvane::grid {
namespace {

// One table row: the text, the digit expected from it (nullopt when the first character is no
// digit), and the expected known and secondary flags.
struct TextCase {
  std::u16string_view text;
  std::optional<int> digit;
  bool known;
  bool secondary;
};

TEST(ClassGroupTest, TheFirstCharacterOfTheTextNamesTheGroup) {
  // "0" yields digit 0 yet is not known, so known needs a digit from 1 to 9; " 8" yields no digit
  // at all, so only the very first character is read.
  const std::vector<TextCase> cases = {
      {u"1=پوَلى 1,2,3,4,5,6,7,8,9", 1, true, false},
      {u"7=پوَلى 7,8,9", 7, true, false},
      {u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى", 8, true, true},
      {u"9x", 9, true, true},
      {u"0", 0, false, false},
      {u"Combo3", std::nullopt, false, false},
      {u" 8", std::nullopt, false, false},
      {u"", std::nullopt, false, false},
  };
  for (const TextCase& c : cases) {
    // The text is narrowed into a std::string only to label which case failed.
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const ClassGroup group = ClassGroup::fromText(c.text);
    EXPECT_EQ(group.digit(), c.digit);
    EXPECT_EQ(group.known(), c.known);
    EXPECT_EQ(group.secondary(), c.secondary);
    // The naming follows the secondary flag alone, so groups that are not known get NineGrade too.
    EXPECT_EQ(group.naming(), c.secondary ? GradeNaming::Secondary : GradeNaming::NineGrade);
  }
}

// `ClassGroupRows`: the grade rows of each group, read off the grades its
// text names (rows 0..8 are grades 1..9, or 7..9 and the two streams of
// 10..12 for the secondary groups).
TEST(ClassGroupTest, EachGroupUsesTheGradeRowsItsTextNames) {
  const std::vector<std::vector<int>> rows = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8},  // 1=پوَلى 1,2,3,4,5,6,7,8,9
      {0, 1, 2, 3, 4, 5},           // 2=پوَلى 1,2,3,4,5,6
      {0, 1, 2, 6, 7, 8},           // 3=پوَلى 1,2,3,7,8,9
      {3, 4, 5, 6, 7, 8},           // 4=پوَلى 4,5,6,7,8,9
      {0, 1, 2},                    // 5=پوَلى 1,2,3
      {3, 4, 5},                    // 6=پوَلى 4,5,6
      {6, 7, 8},                    // 7=پوَلى 7,8,9
      {3, 4, 5, 6, 7, 8},           // 8: 10..12 literary and scientific
      {0, 1, 2, 3, 4, 5, 6, 7, 8},  // 9: 7..9 and both streams of 10..12
  };
  // Digit d is checked against rows[d - 1]; for example, digit 4 must report rows 3 to 8 and no
  // others.
  for (int digit = 1; digit <= 9; ++digit) {
    std::vector<int> used;
    for (int row = 0; row < kColumnCount; ++row) {
      if (ClassGroup(digit).hasGradeRow(row)) used.push_back(row);
    }
    EXPECT_EQ(used, rows[static_cast<std::size_t>(digit - 1)]) << "group " << digit;
  }
}

TEST(ClassGroupTest, AGroupThatIsNotKnownUsesNoGradeRow) {
  // A default ClassGroup and ClassGroup(0) are both not known, and each must refuse every row.
  for (const ClassGroup group : {ClassGroup(), ClassGroup(0)}) {
    for (int row = 0; row < kColumnCount; ++row) EXPECT_FALSE(group.hasGradeRow(row)) << row;
  }
}

}  // namespace
}  // namespace kelvane::grid
