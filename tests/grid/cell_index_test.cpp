/*
 * Checks how CellIndex numbers the grid's cells and reads their positions back, how ClassDay picks
 * out one class-section's periods on a day, and how ClassSlot numbers slots from one. It also
 * checks how grade naming, grade names and section letters follow from a column or a class-group
 * text. The anchors fix the layout: index = day × 378 + period × 54 + section × 9 + column.
 */
#include "grid/cell_index.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "grid/class_group.h"

namespace kelvane::grid {
namespace {

TEST(CellIndexTest, NumbersEveryCellDayMajorAndReadsItBack) {
  int expected = 0;
  // Column varies fastest, then section, period and day, so counting up in this nested order must
  // reproduce each index in turn.
  for (int day = 0; day < kDayCount; ++day) {
    for (int period = 0; period < kPeriodCount; ++period) {
      for (int section = 0; section < kSectionCount; ++section) {
        for (int column = 0; column < kColumnCount; ++column) {
          const CellPosition position{day, period, section, GradeColumn(column)};
          const CellIndex cell(position);
          ASSERT_EQ(cell.value(), expected)
              << day << ' ' << period << ' ' << section << ' ' << column;
          ASSERT_EQ(CellIndex(expected).position(), position) << expected;
          ++expected;
        }
      }
    }
  }
  EXPECT_EQ(expected, kCellCount);
}

TEST(CellIndexTest, Anchors) {
  struct Case {
    int index;
    CellPosition position;
  };
  const std::vector<Case> cases = {
      {0, {0, 0, 0, GradeColumn(0)}},   {2267, {5, 6, 5, GradeColumn(8)}},
      {9, {0, 0, 1, GradeColumn(0)}},   {53, {0, 0, 5, GradeColumn(8)}},
      {54, {0, 1, 0, GradeColumn(0)}},  {377, {0, 6, 5, GradeColumn(8)}},
      {378, {1, 0, 0, GradeColumn(0)}}, {40, {0, 0, 4, GradeColumn(4)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellIndex(c.index).position(), c.position) << c.index;
    EXPECT_EQ(CellIndex(c.position).value(), c.index) << c.index;
  }
}

TEST(ClassDayTest, HoldsTheSevenPeriodsOfOneClassSectionAndDay) {
  const ClassDay classDay(3, 2, GradeColumn(7));
  // 3 × 378 + 2 × 9 + 7 = 1159; each later period adds 54, a whole period of 6 sections × 9
  // columns.
  EXPECT_EQ(classDay.first().value(), 3 * 378 + 2 * 9 + 7);
  for (int period = 0; period < kPeriodCount; ++period) {
    const CellIndex cell = classDay.cell(period);
    EXPECT_EQ(cell.value(), classDay.first().value() + 54 * period);
    EXPECT_EQ(cell.position(), (CellPosition{3, period, 2, GradeColumn(7)}));
  }
  EXPECT_EQ(ClassDay(CellIndex(classDay.first().value())), classDay);
}

TEST(ClassSlotTest, NumbersEightSlotsPerColumnFromOne) {
  struct Case {
    int column;
    int slot;
    int value;
  };
  // value = column × 8 + slot + 1, so (4, 4) gives 37 and (8, 7) gives 72; itemIndex is one less.
  const std::vector<Case> cases = {{0, 0, 1}, {0, 5, 6},  {0, 7, 8},
                                   {1, 0, 9}, {4, 4, 37}, {8, 7, 72}};
  for (const Case& c : cases) {
    const ClassSlot slot(GradeColumn(c.column), c.slot);
    EXPECT_EQ(slot.value(), c.value);
    EXPECT_EQ(slot.itemIndex(), c.value - 1);
    EXPECT_EQ(ClassSlot(c.value).column(), GradeColumn(c.column));
    EXPECT_EQ(ClassSlot(c.value).slot(), c.slot);
    // Only slots 0 to 5 have cells; slots 6 and 7 of each column have none.
    EXPECT_EQ(slot.hasCells(), c.slot < 6);
  }
}

TEST(GradeColumnTest, NamingFollowsTheFirstCharacterOfTheClassGroup) {
  struct Case {
    std::u16string_view classGroupText;
    GradeNaming naming;
  };
  // In these cases, secondary naming comes only from a text starting with 8 or 9; a leading space
  // or an empty text gives nine-grade naming.
  const std::vector<Case> cases = {
      {u"8", GradeNaming::Secondary},  {u"9 - ئامادهيى", GradeNaming::Secondary},
      {u"1", GradeNaming::NineGrade},  {u"7", GradeNaming::NineGrade},
      {u" 8", GradeNaming::NineGrade}, {u"", GradeNaming::NineGrade},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassGroup::fromText(c.classGroupText).naming(), c.naming) << c.classGroupText.size();
  }
}

TEST(GradeColumnTest, SecondaryNamingSplitsTheUpperGradesByStream) {
  struct Case {
    int column;
    GradeName nineGrade;
    GradeName secondary;
  };
  // In the columns checked, nine-grade naming is column + 1. Secondary naming runs 7 to 9 in the
  // first columns, then gives grades 10 to 12 as literary in columns 3 to 5 and as scientific in
  // columns 6 to 8.
  const std::vector<Case> cases = {
      {0, {1, Stream::None}, {7, Stream::None}},
      {2, {3, Stream::None}, {9, Stream::None}},
      {3, {4, Stream::None}, {10, Stream::Literary}},
      {5, {6, Stream::None}, {12, Stream::Literary}},
      {6, {7, Stream::None}, {10, Stream::Scientific}},
      {8, {9, Stream::None}, {12, Stream::Scientific}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gradeNameOf(GradeColumn(c.column), GradeNaming::NineGrade), c.nineGrade) << c.column;
    EXPECT_EQ(gradeNameOf(GradeColumn(c.column), GradeNaming::Secondary), c.secondary) << c.column;
  }
}

TEST(SectionLetterTest, FifthLetterDiffersBetweenCaptionsAndKeys) {
  // Section 4 is the only one whose caption letter and key letter differ; slots 6 and 7 get
  // letters of their own.
  EXPECT_EQ(sectionLetter(4), u"\u0647\u0640");
  EXPECT_EQ(sectionKeyLetter(4), u"\u06BE");
  for (int section : {0, 1, 2, 3, 5}) {
    EXPECT_EQ(sectionLetter(section), sectionKeyLetter(section)) << section;
  }
  EXPECT_EQ(slotLetter(6), u"ز");
  EXPECT_EQ(slotLetter(7), u"س");
}

}  // namespace
}  // namespace kelvane::grid
