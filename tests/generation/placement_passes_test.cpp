/*
 * Tests two things: how a run prepares the grid, and the day placement pass. PrepareGridTest
 * starts a full run through the fixture's engine and ticks past the preparation countdown.
 * DayPlacementTest instead calls DayPlacementPass once, directly on the shared run context, after
 * setting the processing order, row cursor and day fields by hand. blockedPattern turns each day
 * of one class-section into a short string, so a whole week's blocking compares in one
 * expectation. The last test checks that RandomPermutation fills a range with every number exactly
 * once.
 */
#include "generation/placement_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "generation/engine_recount.h"
#include "generation/random_permutation.h"
#include "grid/colors.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;
using grid::ClassDay;

// Which periods of a class-section's days hold the blocked mark, by day row.
std::vector<std::u16string> blockedPattern(const grid::TimetableGrid& grid, int column,
                                           int section) {
  // One string per day row, in day order, so index 5 is the sixth day row.
  std::vector<std::u16string> days;
  for (int day = 0; day < grid::kDayCount; ++day) {
    const ClassDay classDay(day, section, grid::GradeColumn(column));
    std::u16string periods;
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      const std::u16string& text = grid.lessonText(classDay.cell(p));
      // '#' marks the blocked text, '.' an empty cell and 'x' any other lesson, so ".....##" reads
      // as periods 5 and 6 blocked.
      periods += text == grid::kBlockedText ? u'#' : text.empty() ? u'.' : u'x';
    }
    days.push_back(periods);
  }
  return days;
}

class PrepareGridTest : public ArrangementFixture {
 protected:
  // Starts a run and lets the preparation count down and do its work.
  void prepare() {
    // Text placed before the start shows whether the preparation has touched the grid yet: after
    // three ticks it must still be there, and once the preparation has run the test expects the
    // blocked mark in its place.
    grid.setLessonText(CellIndex(5), u"left over");
    ASSERT_EQ(engine().StartArrangement(), generation::StartOutcome::Started);
    advance(3);
    EXPECT_EQ(text(5), u"left over");
    EXPECT_EQ(engine().form0().L6(), u"00");
    // The fourth tick does the preparation itself, which leaves Timer8 running and Timer9 stopped.
    advance(1);
    EXPECT_TRUE(scheduler.isRunning(TimerId::School1Timer8));
    EXPECT_FALSE(scheduler.isRunning(TimerId::School1Timer9));
  }
};

// Each class-section has 6 day rows of 7 periods, which is 42 cells, so column 0's total of 30
// leaves 12 cells to block (two a day) and column 1's total of 33 leaves 9 (one a day plus three
// more, taken from the last day rows).
TEST_F(PrepareGridTest, BlocksTheWeeksLastPeriodsDownToTheWeeklyTotal) {
  setRows({rowFor(u"a", u"s1", 12, 0, 0), rowFor(u"b", u"s2", 12, 0, 0),
           rowFor(u"c", u"s3", 6, 0, 0), rowFor(u"d", u"s1", 12, 1, 0),
           rowFor(u"e", u"s2", 12, 1, 0), rowFor(u"f", u"s3", 9, 1, 0)});
  prepare();
  EXPECT_EQ(text(5), u"#####");
  // Total 30: periods 6 and 5 of every day.
  EXPECT_EQ(blockedPattern(grid, 0, 0), std::vector<std::u16string>(6, u".....##"));
  // Total 33: period 6 of every day, period 5 of day rows 5, 4 and 3.
  EXPECT_EQ(blockedPattern(grid, 1, 0),
            (std::vector<std::u16string>{u"......#", u"......#", u"......#", u".....##", u".....##",
                                         u".....##"}));
  // Total 0: every shown cell.
  EXPECT_EQ(blockedPattern(grid, 2, 0), std::vector<std::u16string>(6, u"#######"));
  // The host fake records that the preparation reset the column search directions exactly once.
  EXPECT_EQ(host.tickCount, -60);
  EXPECT_EQ(host.columnDirectionResets, 1);
  EXPECT_EQ(engine().run().PlacementDay, 0);
  EXPECT_TRUE(engine().form0().barVisible());
  EXPECT_FALSE(engine().form0().L6Visible());
}

// With two days off, five day rows of seven periods hold 35 cells, so column 0's total of 30
// blocks five cells (period 6 of day rows 1 to 5), and day row 0 is never marked.
TEST_F(PrepareGridTest, TwoDaysOffBlockAndPlaceOnDayRowsOneToFiveOnly) {
  host.shapeShown.holidayCount = 2;
  setRows(
      {rowFor(u"a", u"s1", 12, 0, 0), rowFor(u"b", u"s2", 12, 0, 0), rowFor(u"c", u"s3", 6, 0, 0)});
  prepare();
  EXPECT_EQ(blockedPattern(grid, 0, 0),
            (std::vector<std::u16string>{u".......", u"......#", u"......#", u"......#", u"......#",
                                         u"......#"}));
  EXPECT_EQ(blockedPattern(grid, 0, 1)[0], u".......");
  // Section 1 has no rows, so every period of its working day rows is blocked, while day row 0
  // stays empty.
  EXPECT_EQ(blockedPattern(grid, 0, 1)[1], u"#######");
  EXPECT_EQ(engine().run().PlacementDay, 1);
}

// Sections 0 to 2 are shown and column 8 is hidden. Column 3, section 2 is shown but has no
// lessons, so all of it is blocked; the hidden section 3 and the hidden column are left untouched.
TEST_F(PrepareGridTest, ASectionWithoutLessonsKeepsItsHiddenCellsEmpty) {
  host.shapeShown.sectionsShown = 3;
  host.shapeShown.columnShown[8] = false;
  setRows(
      {rowFor(u"a", u"s1", 12, 0, 0), rowFor(u"b", u"s2", 12, 0, 1), rowFor(u"c", u"s3", 6, 0, 2)});
  prepare();
  EXPECT_EQ(blockedPattern(grid, 3, 2), std::vector<std::u16string>(6, u"#######"));
  EXPECT_EQ(blockedPattern(grid, 3, 3), std::vector<std::u16string>(6, u"......."));
  EXPECT_EQ(blockedPattern(grid, 8, 0), std::vector<std::u16string>(6, u"......."));
}

class DayPlacementTest : public RunContextFixture {
 protected:
  // One tick for the first row of the order on day row 0 of an empty grid.
  void placeFirstRow() {
    // Each call builds a fresh EngineRecount and PlacementPasses on the shared context, so only
    // these run fields steer the single tick.
    run.ProcessingOrder = {0, 1, 2};
    run.PlacementRowCursor = 0;
    run.PlacementDay = 0;
    run.PatternDay = 0;
    generation::EngineRecount recount(context);
    generation::PlacementPasses passes(context, recount);
    passes.DayPlacementPass();
  }
  // A day row is kCellsPerDay consecutive cell indices across every column and section, so this
  // counts the subject on that whole day row.
  int lessonsOnDay(int day, std::u16string_view subject) const {
    int count = 0;
    for (int i = day * grid::kCellsPerDay; i < (day + 1) * grid::kCellsPerDay; ++i) {
      count += grid.lessonText(CellIndex(i)) == subject ? 1 : 0;
    }
    return count;
  }
};

// The share of the first row, and how many of its lessons one tick should place on day row 0.
struct ShareCase {
  int share;
  int perDay;
};

class DailyShareTest : public DayPlacementTest, public ::testing::WithParamInterface<ShareCase> {};

// Besides the count, one tick moves the row cursor past row 0 and has the host select row 1.
TEST_P(DailyShareTest, ARowGetsAtMostItsFairShareOfADay) {
  setRows({rowFor(u"a", u"s1", GetParam().share, 0, 0), rowFor(u"b", u"s2", 3, 1, 0),
           rowFor(u"c", u"s3", 3, 2, 0)});
  attach();
  placeFirstRow();
  EXPECT_EQ(lessonsOnDay(0, u"s1"), GetParam().perDay);
  EXPECT_EQ(run.PlacementCount, GetParam().perDay);
  EXPECT_EQ(run.PlacementRowCursor, 1);
  EXPECT_EQ(host.selectedRow, 1);
}

// The cases fit the share spread over six day rows and rounded up: 6 gives 1, 7 gives 2, 12 gives
// 2 and 1 gives 1.
INSTANTIATE_TEST_SUITE_P(Shares, DailyShareTest,
                         ::testing::Values(ShareCase{6, 1}, ShareCase{7, 2}, ShareCase{12, 2},
                                           ShareCase{1, 1}));

class PatternTest : public DayPlacementTest, public ::testing::WithParamInterface<int> {};

// The pattern's first `periods` characters must be a shuffle of the digits 0 to periods-1, padded
// with '@' to seven characters. For 5 periods that is a shuffle of "01234" followed by "@@". Day
// rows other than 0 stay all '@'.
TEST_P(PatternTest, TheDaysPatternIsItsPeriodsPaddedToSeven) {
  const int periods = GetParam();
  host.shapeShown.periodsPerDay = periods;
  setRows(
      {rowFor(u"a", u"s1", 1, 0, 0), rowFor(u"b", u"s2", 3, 1, 0), rowFor(u"c", u"s3", 3, 2, 0)});
  grid.setLessonText(CellIndex(0), u"s1");  // nothing left to place
  attach();
  placeFirstRow();
  const std::u16string& pattern = run.dayPatterns[0];
  ASSERT_EQ(pattern.size(), 7u);
  std::u16string digits = pattern.substr(0, static_cast<std::size_t>(periods));
  std::sort(digits.begin(), digits.end());
  EXPECT_EQ(digits, std::u16string(u"0123456").substr(0, static_cast<std::size_t>(periods)));
  EXPECT_EQ(pattern.substr(static_cast<std::size_t>(periods)),
            std::u16string(static_cast<std::size_t>(7 - periods), u'@'));
  for (int day = 1; day < 6; ++day) {
    EXPECT_EQ(run.dayPatterns[static_cast<std::size_t>(day)], u"@@@@@@@");
  }
  // The pass records whose pattern it built, and the form's label names day row 0 as "day 1".
  EXPECT_EQ(run.LastPatternTeacher, u"a");
  EXPECT_EQ(form0.L8(), u"day 1");
}

INSTANTIATE_TEST_SUITE_P(PeriodsPerDay, PatternTest, ::testing::Values(3, 4, 5, 6, 7));

// When the first row's teacher is the one whose patterns were kept, the pass goes on with the
// leftover pattern. Here that is day row 5, where the digit 3 names period 3, instead of day row
// 0. Using the digit turns it back to '@'.
TEST_F(DayPlacementTest, ThePatternsOfTheLastTeacherCarryOverToTheNextRun) {
  setRows(
      {rowFor(u"a", u"s1", 6, 0, 0), rowFor(u"b", u"s2", 3, 1, 0), rowFor(u"c", u"s3", 3, 2, 0)});
  attach();
  // What is left of the previous run's pattern for teacher a, on day row 5.
  run.LastPatternTeacher = u"a";
  run.dayPatterns = {u"@@@@@@@", u"@@@@@@@", u"@@@@@@@", u"@@@@@@@", u"@@@@@@@", u"@@3@@@@"};
  placeFirstRow();
  EXPECT_EQ(lessonsOnDay(0, u"s1"), 0);
  EXPECT_EQ(grid.lessonText(CellIndex(5, 3, 0, grid::GradeColumn(0))), u"s1");
  EXPECT_EQ(run.dayPatterns[5], u"@@@@@@@");
}

// A range of one number gives just that number. Across 50 draws the range 2..8 always comes back
// as all seven numbers, each exactly once.
TEST(RandomPermutationTest, OneNumberOnlyReseedsAndWiderRangesHoldEveryNumberOnce) {
  FixedSeedRandom random(3);
  std::vector<int> order;
  generation::RandomPermutation(1, 1, random, order);
  EXPECT_EQ(order, std::vector<int>{1});
  for (int run = 0; run < 50; ++run) {
    generation::RandomPermutation(2, 8, random, order);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  }
}

}  // namespace
}  // namespace kelvane::testing
