/*
 * Checks ApplySchoolRule on an initially empty grid with hand-worked counts, which assume 54
 * class-sections per day row, six day rows and seven periods per class-section day. blockedCells
 * counts blocks over the whole grid and blockedIn counts them over one class-section's periods on
 * one day row.
 */
#include "grid/school_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"

namespace kelvane::grid {
namespace {

class SchoolRuleTest : public ::testing::Test {
 protected:
  int blockedCells() const {
    int count = 0;
    for (const GridCell& cell : grid.cells()) count += cell.lessonText == kBlockedText ? 1 : 0;
    return count;
  }
  // Builds the class-section's day and counts kBlockedText over its periods 0 to kPeriodCount - 1.
  int blockedIn(int day, int section, int column) const {
    const ClassDay classDay(day, section, GradeColumn(column));
    int count = 0;
    for (int p = 0; p < kPeriodCount; ++p) {
      count += grid.lessonText(classDay.cell(p)) == kBlockedText ? 1 : 0;
    }
    return count;
  }

  TimetableGrid grid;
  const ClassDayCodes codes = BuildClassDayCodes();
};

TEST_F(SchoolRuleTest, SevenPeriodsBlockNothing) {
  ApplySchoolRule(grid, codes, 7, 1, false);
  EXPECT_EQ(blockedCells(), 0);
}

TEST_F(SchoolRuleTest, BlocksThePeriodsBeyondThePeriodsPerDayOfEveryWorkingDay) {
  ApplySchoolRule(grid, codes, 3, 1, false);
  // 54 class-sections, periods 4..7 of six days each.
  EXPECT_EQ(blockedCells(), 54 * 24);
  // One sample class-section: periods 0 to 2 stay free and periods 3 to 6 are blocked.
  const ClassDay classDay(2, 4, GradeColumn(7));
  for (int p = 0; p < kPeriodCount; ++p) {
    EXPECT_EQ(grid.lessonText(classDay.cell(p)) == kBlockedText, p >= 3) << p;
  }
}

TEST_F(SchoolRuleTest, DayRowsBeforeTheFirstWorkingDayAreNotTouched) {
  // Three days off leave day rows 0 and 1 untouched. Rows 2 to 5 lose periods 5 and 6, which gives
  // 2 per class-section and 54 × 4 × 2 in all.
  ApplySchoolRule(grid, codes, 5, 3, false);
  EXPECT_EQ(blockedIn(0, 0, 0), 0);
  EXPECT_EQ(blockedIn(1, 5, 8), 0);
  EXPECT_EQ(blockedIn(2, 3, 4), 2);
  EXPECT_EQ(blockedCells(), 54 * 4 * 2);
}

TEST_F(SchoolRuleTest, OverwritesLessonsAndKeepsOtherBlocksUnlessCleared) {
  const ClassDay classDay(5, 0, GradeColumn(0));
  grid.setLessonText(classDay.cell(6), u"بيركارى");
  grid.setLessonText(classDay.cell(1), kBlockedText);
  // Without clearing, the lesson in period 6 is overwritten while the block in period 1, inside
  // the limit, stays.
  ApplySchoolRule(grid, codes, 6, 1, false);
  EXPECT_EQ(grid.lessonText(classDay.cell(6)), kBlockedText);
  EXPECT_EQ(grid.lessonText(classDay.cell(1)), kBlockedText);

  ApplySchoolRule(grid, codes, 6, 1, true);
  EXPECT_EQ(grid.lessonText(classDay.cell(1)), u"");
  // Only period 6 of each of the 54 class-sections on the six day rows remains blocked.
  EXPECT_EQ(blockedCells(), 54 * 6);
}

TEST_F(SchoolRuleTest, RunningTwiceGivesTheSameGrid) {
  ApplySchoolRule(grid, codes, 4, 2, true);
  std::vector<GridCell> once(grid.cells().begin(), grid.cells().end());
  ApplySchoolRule(grid, codes, 4, 2, true);
  EXPECT_TRUE(std::equal(once.begin(), once.end(), grid.cells().begin()));
}

}  // namespace
}  // namespace kelvane::grid
