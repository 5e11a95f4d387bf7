#include "grid/class_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvane::grid {
namespace {

struct TextCase {
  std::u16string_view text;
  std::optional<int> digit;
  bool known;
  bool secondary;
};

TEST(ClassGroupTest, TheFirstCharacterOfTheTextNamesTheGroup) {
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
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const ClassGroup group = ClassGroup::fromText(c.text);
    EXPECT_EQ(group.digit(), c.digit);
    EXPECT_EQ(group.known(), c.known);
    EXPECT_EQ(group.secondary(), c.secondary);
    EXPECT_EQ(group.naming(), c.secondary ? GradeNaming::Secondary : GradeNaming::NineGrade);
  }
}

// `ClassGroupRows`, band by band: rows 0..2, 3..5, 6..8.
TEST(ClassGroupTest, EachGroupUsesTheGradeRowsOfItsBands) {
  const std::array<std::array<bool, 3>, 9> bands = {{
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
  for (int digit = 1; digit <= 9; ++digit) {
    for (int row = 0; row < kColumnCount; ++row) {
      EXPECT_EQ(ClassGroup(digit).hasGradeRow(row),
                bands[static_cast<std::size_t>(digit - 1)][static_cast<std::size_t>(row / 3)])
          << "group " << digit << " row " << row;
    }
  }
}

TEST(ClassGroupTest, AGroupThatIsNotKnownUsesNoGradeRow) {
  for (const ClassGroup group : {ClassGroup(), ClassGroup(0)}) {
    for (int row = 0; row < kColumnCount; ++row) EXPECT_FALSE(group.hasGradeRow(row)) << row;
  }
}

}  // namespace
}  // namespace kelvane::grid
