/*
 * Checks ApplySchoolRule against a cell-by-cell prediction for a table of periods-per-day and
 * days-off pairs. Each test gets a fresh grid seeded in three periods of every class-section's day
 * and applies the rule with or without clearing. It then compares all kCellCount cells with
 * expected() through expectRule, counts the blocked cells, or runs the rule again to show that a
 * second run changes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "grid/school_rule.h"
#include "grid/timetable_grid.h"

namespace kelvane::grid {
namespace {

// One row of the table: the periods kept on a working day, and the day-off count, one less than
// which gives the number of leading day rows the rule leaves alone.
struct RuleCase {
  int periodsPerDay;
  int holidayCount;
};

// Names each instance after its row, e.g. Periods4DaysOff2, so a failure shows which pair broke.
std::string caseName(const ::testing::TestParamInfo<RuleCase>& info) {
  return "Periods" + std::to_string(info.param.periodsPerDay) + "DaysOff" +
         std::to_string(info.param.holidayCount);
}

class SchoolRuleTableTest : public ::testing::TestWithParam<RuleCase> {
 protected:
  // A lesson in every class-section's last period of every day row, a block
  // in its first period: what the rule must overwrite and what it must leave.
  SchoolRuleTableTest() {
    for (int i = 0; i < kCellCount; ++i) {
      const CellIndex cell(i);
      if (cell.period() == kPeriodCount - 1) grid.setLessonText(cell, u"بيركارى");
      if (cell.period() == 0) grid.setLessonText(cell, kBlockedText);
      // A second lesson in period 2, which every listed case keeps, since none allows fewer than
      // three periods.
      if (cell.period() == 2) grid.setLessonText(cell, u"كوردى");
    }
  }

  // What a cell holds after the rule: a block beyond the periods per day of a
  // working day, else what it held.
  std::u16string_view expected(CellIndex cell, bool cleared) const {
    const RuleCase rule = GetParam();
    // holidayCount 3, for example, leaves day rows 0 and 1 untouched and makes rows 2 onward
    // working days.
    const bool workingDay = cell.day() >= rule.holidayCount - 1;
    // Checked before the seeded cases because beyond the limit the rule overwrites lessons and
    // blocks alike.
    if (workingDay && cell.period() >= rule.periodsPerDay) return kBlockedText;
    if (cell.period() == kPeriodCount - 1) return u"بيركارى";
    // Period 0 is never beyond any listed limit, so its seeded block stays unless clearing empties
    // it.
    if (cell.period() == 0) return cleared ? u"" : kBlockedText;
    if (cell.period() == 2) return u"كوردى";
    return u"";
  }

  // ASSERT_EQ returns at the first wrong cell, so a broken rule reports one cell index rather than
  // thousands.
  void expectRule(bool cleared) const {
    for (int i = 0; i < kCellCount; ++i) {
      const CellIndex cell(i);
      ASSERT_EQ(grid.lessonText(cell), expected(cell, cleared)) << "cell " << i;
    }
  }

  TimetableGrid grid;
  const ClassDayCodes codes = BuildClassDayCodes();
};

TEST_P(SchoolRuleTableTest, BlocksExactlyThePeriodsBeyondThePeriodsPerDayOfTheWorkingDays) {
  ApplySchoolRule(grid, codes, GetParam().periodsPerDay, GetParam().holidayCount, false);
  expectRule(false);
}

TEST_P(SchoolRuleTableTest, ClearingEmptiesTheOtherBlocksFirst) {
  ApplySchoolRule(grid, codes, GetParam().periodsPerDay, GetParam().holidayCount, true);
  expectRule(true);
}

TEST_P(SchoolRuleTableTest, BlocksTheSameNumberInEveryClassSection) {
  ApplySchoolRule(grid, codes, GetParam().periodsPerDay, GetParam().holidayCount, true);
  // Clearing keeps the seeded period-0 blocks out of the count. For RuleCase{4, 2} that is 5
  // working days times 3 blocked periods times kCellsPerPeriod.
  const int workingDays = 7 - GetParam().holidayCount;
  int blocked = 0;
  for (const GridCell& cell : grid.cells()) blocked += cell.lessonText == kBlockedText ? 1 : 0;
  EXPECT_EQ(blocked, kCellsPerPeriod * (kPeriodCount - GetParam().periodsPerDay) * workingDays);
}

TEST_P(SchoolRuleTableTest, RunningTwiceGivesTheSameGrid) {
  const RuleCase rule = GetParam();
  ApplySchoolRule(grid, codes, rule.periodsPerDay, rule.holidayCount, true);
  // Copied out because the second run rewrites the same cells that cells() shows.
  const std::vector<GridCell> once(grid.cells().begin(), grid.cells().end());
  ApplySchoolRule(grid, codes, rule.periodsPerDay, rule.holidayCount, true);
  EXPECT_TRUE(std::equal(once.begin(), once.end(), grid.cells().begin()));
}

INSTANTIATE_TEST_SUITE_P(PeriodsAndDaysOff, SchoolRuleTableTest,
                         ::testing::Values(RuleCase{3, 1}, RuleCase{4, 1}, RuleCase{4, 2},
                                           RuleCase{4, 3}, RuleCase{5, 3}, RuleCase{6, 1},
                                           RuleCase{6, 2}, RuleCase{6, 3}, RuleCase{7, 1},
                                           RuleCase{7, 2}, RuleCase{7, 3}),
                         caseName);

}  // namespace
}  // namespace kelvane::grid
