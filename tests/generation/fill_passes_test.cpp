/*
 * Checks the fill passes that share one run context: the same-day rule, the targeted fill pass
 * with its row and cell cursors and its end-of-pass cleanup, and the make-room pass with its day
 * classification. Each test builds rows and class-days in the fixture's grid, sets the run's
 * cursors, runs one pass, then checks grid texts, cursors and what the host and form recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "generation/arrangement_texts.h"
#include "generation/engine_recount.h"
#include "generation/make_room_pass.h"
#include "generation/run_searches.h"
#include "generation/targeted_fill_pass.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;
using grid::ClassDay;

struct SameDayCase {
  int share;
  int sameSubject;
  bool allowRepeat;
  bool allowed;
};

class SameDayRuleTest : public ::testing::TestWithParam<SameDayCase> {};

// SameDayRule takes the share, the count of that subject already on the day, six days, six periods
// and whether repeats are allowed. With share 4 a second lesson on a day is refused either way.
// With share 8 a second is allowed; without repeats a third is refused, while with repeats even
// five present still allow one more.
TEST_P(SameDayRuleTest, SixWorkingDaysOfSixPeriods) {
  const SameDayCase& c = GetParam();
  EXPECT_EQ(generation::SameDayRule(c.share, c.sameSubject, 6, 6, c.allowRepeat), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, SameDayRuleTest,
    ::testing::Values(SameDayCase{4, 0, true, true}, SameDayCase{4, 1, true, false},
                      SameDayCase{4, 1, false, false}, SameDayCase{8, 1, true, true},
                      SameDayCase{8, 5, true, true}, SameDayCase{8, 1, false, true},
                      SameDayCase{8, 2, false, false}));

class FillPassTest : public RunContextFixture {
 protected:
  // Members are built in declaration order, so recount and searches exist before the two passes
  // that are given them.
  generation::EngineRecount recount{context};
  generation::RunSearches searches{context};
  generation::TargetedFill targeted{context, searches, recount};
  generation::MakeRoom makeRoom{context, searches, recount};
};

TEST_F(FillPassTest, TheCellCursorWrapsPastTheLastCellToZero) {
  setRows(
      {rowFor(u"a", u"s1", 1, 2, 0), rowFor(u"b", u"s2", 1, 1, 0), rowFor(u"c", u"s3", 1, 3, 0)});
  attach();
  form0.Form_Load();
  run.ProcessingOrder = {0, 1, 2};
  run.FillRowCursor = 0;
  run.FillCellCursor = 2000;  // day row 5, period 2, grade column 2
  targeted.TargetedFillPass();
  EXPECT_EQ(grid.lessonText(CellIndex(5, 0, 0, grid::GradeColumn(2))), u"s1");
  // 2000 + 378 is past the grid: the scan goes on from cell 0 and stops at
  // the row's next class-day, having placed what the row had left.
  EXPECT_EQ(run.FillCellCursor, 2);
  // s1 lands in day row 5, period 0 of column 2. The row cursor then moves from 0 to 1, the host
  // selects that row, and the form shows s1.
  EXPECT_EQ(run.FillRowCursor, 1);
  EXPECT_EQ(host.selectedRow, 1);
  EXPECT_EQ(form0.rowLabel(generation::RowLabel::Subject), u"s1");
  EXPECT_EQ(host.freeEntryText, generation::kFreeEntryOfFill);
}

TEST_F(FillPassTest, ABlockTypedIntoPeriodThreeSurvivesAFillAttempt) {
  setRows({rowFor(u"a", u"s1", 2, 0, 0), rowFor(u"b", u"s2", 1, 0, 0), rowFor(u"c", u"s3", 1, 0, 0),
           rowFor(u"a", u"x", 1, 1, 0)});
  attach();
  form0.Form_Load();
  const ClassDay classDay(0, 0, grid::GradeColumn(0));
  fill(classDay, {u"", u"s2", u"s3", u"#####", u""});
  // s1's teacher stands next door in period 0, where the fill puts s1 first,
  // in a class-day that cannot move out of the way.
  fill(ClassDay(0, 0, grid::GradeColumn(1)), {u"x"});
  run.ProcessingOrder = {0, 1, 2, 3};
  run.FillCellCursor = classDay.first().value();
  targeted.TargetedFillPass();
  // Counts rather than positions are checked. The block typed at index 3 stays, s1 avoids period 0
  // where its teacher is busy next door, s1 appears once, and the class-day ends with three
  // blocked periods.
  const std::vector<std::u16string> after = textsOf(classDay);
  EXPECT_EQ(after[3], u"#####");
  EXPECT_NE(after[0], u"s1");
  EXPECT_EQ(std::count(after.begin(), after.end(), u"s1"), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), u"#####"), 3);
}

TEST_F(FillPassTest, TheEndOfThePassRemovesBothCellsOfAClashAndLessonsWithoutATeacher) {
  setRows(
      {rowFor(u"a", u"s1", 1, 0, 0), rowFor(u"a", u"s2", 1, 1, 0), rowFor(u"c", u"s3", 1, 2, 0)});
  attach();
  form0.Form_Load();
  grid.setLessonText(CellIndex(0, 3, 0, grid::GradeColumn(0)), u"s1");
  grid.setLessonText(CellIndex(0, 3, 0, grid::GradeColumn(1)), u"s2");
  grid.setLessonText(CellIndex(0, 3, 0, grid::GradeColumn(2)), u"s3");
  grid.setLessonText(CellIndex(2, 1, 4, grid::GradeColumn(5)), u"typed");
  grid.setLessonText(CellIndex(2, 2, 4, grid::GradeColumn(5)), u"#####");
  run.ProcessingOrder = {0, 1, 2};
  // A row cursor of 3 is past the three-row processing order, which is the state the pass's ending
  // runs from.
  run.FillRowCursor = 3;
  run.FillCycleCount = 1;
  const Instant start = driver.now();
  targeted.TargetedFillPass();
  // Both lessons of teacher a in day row 0, period 3 are cleared, along with the typed lesson that
  // matches no row, while s3 and the block stay. The recount instead clears only one cell of a
  // clash and keeps row-less lessons.
  EXPECT_EQ(grid.lessonText(CellIndex(0, 3, 0, grid::GradeColumn(0))), u"");
  EXPECT_EQ(grid.lessonText(CellIndex(0, 3, 0, grid::GradeColumn(1))), u"");
  EXPECT_EQ(grid.lessonText(CellIndex(0, 3, 0, grid::GradeColumn(2))), u"s3");
  EXPECT_EQ(grid.lessonText(CellIndex(2, 1, 4, grid::GradeColumn(5))), u"");
  EXPECT_EQ(grid.lessonText(CellIndex(2, 2, 4, grid::GradeColumn(5))), u"#####");
  // Fourteen seconds pass on the driver's clock during the pass.
  EXPECT_EQ(driver.now() - start, std::chrono::seconds(5 + 3 * 3));
  EXPECT_EQ(run.FillCycleCount, 2);
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer20), 1);
  EXPECT_EQ(host.saveRequests, 1);
}

class MakeRoomTest : public FillPassTest {
 protected:
  // SetUp runs after construction, so the call to the virtual GetShare reaches a subclass override
  // such as the share-eight fixture's 8. Row 0 is m, k and e fill column 0, and x sits in column
  // 1.
  void SetUp() override {
    host.shapeShown.periodsPerDay = 6;
    setRows({rowFor(u"a", u"m", GetShare(), 0, 0), rowFor(u"b", u"k", 6, 0, 0),
             rowFor(u"c", u"e", 6, 0, 0), rowFor(u"d", u"x", 6, 1, 0)});
  }
  virtual int GetShare() const { return 4; }
  // Day d's class-day in section 0 of grade column 0.
  ClassDay day(int d) const { return ClassDay(d, 0, grid::GradeColumn(0)); }
};

TEST_F(MakeRoomTest, DaysAreFullReceivingOrNeither) {
  fill(day(0), {u"m", u"k", u"e", u"k", u"e", u"", u"#####"});   // five lessons, m once
  fill(day(1), {u"k", u"e", u"k", u"e", u"k", u"e", u"#####"});  // six, no m
  fill(day(2), {u"m", u"k", u"e", u"k", u"e", u"k", u"#####"});  // six with m
  fill(day(3), {u"m", u"", u"", u"k", u"", u"", u"#####"});      // m, room for more
  attach();
  // Classifies days for row 0, m. A day without m and with no free period is full, and a day
  // holding m with a free period receives. Day 2, full and already holding m, is neither.
  const generation::MakeRoomDays days = makeRoom.classifyDays(0);
  EXPECT_EQ(days.full, std::vector<ClassDay>{day(1)});
  EXPECT_EQ(days.receiving, (std::vector<ClassDay>{day(0), day(3)}));
}

class MakeRoomShareEightTest : public MakeRoomTest {
 protected:
  int GetShare() const override { return 8; }
};

TEST_F(MakeRoomShareEightTest, OneLessonOfAShareOfEightIsNotEnoughToHoldTheSubject) {
  fill(day(0), {u"m", u"k", u"e", u"k", u"e", u"k", u"#####"});
  fill(day(1), {u"m", u"m", u"", u"e", u"", u"", u"#####"});
  attach();
  // With share 8 over six days one m is not enough, so day 0, full and holding one m, counts as
  // full. Day 1, with two m and free periods, receives.
  const generation::MakeRoomDays days = makeRoom.classifyDays(0);
  EXPECT_EQ(days.full, std::vector<ClassDay>{day(0)});
  EXPECT_EQ(days.receiving, std::vector<ClassDay>{day(1)});
}

TEST_F(MakeRoomTest, AMoveThatNoOrderCanKeepIsUndone) {
  fill(day(0), {u"m", u"k", u"", u"", u"", u"", u"#####"});
  fill(day(1), {u"k", u"e", u"k", u"e", u"k", u"e", u"#####"});
  // Only e can move (k is on day 0 already), and e's teacher stands next
  // door in every period of day 0: wherever e goes, it clashes.
  for (int p = 0; p < 6; ++p) {
    grid.setLessonText(CellIndex(0, p, 0, grid::GradeColumn(1)), u"x");
  }
  // These rows replace SetUp's so that x has teacher c, e's teacher. With x in all six periods of
  // column 1 on day 0, any move of e into day 0 clashes. The pass therefore restores both days,
  // still advances its row cursor to 1 and shows 100 % on Label2.
  setRows({rowFor(u"a", u"m", 4, 0, 0), rowFor(u"b", u"k", 6, 0, 0), rowFor(u"c", u"e", 6, 0, 0),
           rowFor(u"c", u"x", 6, 1, 0)});
  attach();
  form0.Form_Load();
  const std::vector<std::u16string> day0 = textsOf(day(0));
  const std::vector<std::u16string> day1 = textsOf(day(1));
  run.MakeRoomRowCursor = 0;
  makeRoom.MakeRoomPass();
  EXPECT_EQ(textsOf(day(0)), day0);
  EXPECT_EQ(textsOf(day(1)), day1);
  EXPECT_EQ(run.MakeRoomRowCursor, 1);
  EXPECT_EQ(form0.Label2(), u"100 %");
}

TEST_F(MakeRoomTest, AMoveThatAnOrderCanKeepFreesAPeriodOfTheFullDay) {
  fill(day(0), {u"m", u"k", u"", u"", u"", u"", u"#####"});
  fill(day(1), {u"k", u"e", u"k", u"e", u"k", u"e", u"#####"});
  attach();
  form0.Form_Load();
  makeRoom.MakeRoomPass();
  // Without the next-door x, the e in period 1 of the full day moves out.
  EXPECT_EQ(textsOf(day(1))[1], u"");
  std::vector<std::u16string> received = textsOf(day(0));
  // Sorting lets the check ignore which free period of day 0 took the moved e.
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, (std::vector<std::u16string>{u"", u"", u"", u"#####", u"e", u"k", u"m"}));
}

TEST_F(MakeRoomTest, ABlockedPeriodOfAFullDayCanMoveToTheReceivingDay) {
  fill(day(0), {u"m", u"k", u"", u"", u"", u"e", u"#####"});
  fill(day(1), {u"#####", u"e", u"k", u"e", u"k", u"e", u"#####"});
  attach();
  form0.Form_Load();
  run.MakeRoomRowCursor = 0;
  makeRoom.MakeRoomPass();
  // The full day's blocked period 0 is the one moved: it empties and day 0 ends with two blocks.
  EXPECT_EQ(textsOf(day(1))[0], u"");
  int blocked = 0;
  for (const std::u16string& text : textsOf(day(0))) blocked += text == u"#####" ? 1 : 0;
  EXPECT_EQ(blocked, 2);
}

TEST_F(MakeRoomTest, NoMoveWhenEveryCandidateIsOnTheReceivingDayAlready) {
  fill(day(0), {u"m", u"k", u"e", u"", u"", u"", u"#####"});
  fill(day(1), {u"k", u"e", u"k", u"e", u"k", u"e", u"#####"});
  attach();
  form0.Form_Load();
  const std::vector<std::u16string> day0 = textsOf(day(0));
  const std::vector<std::u16string> day1 = textsOf(day(1));
  // Day 0 already holds k and e, the only subjects day 1 could give, so both days stay as they
  // were while the host selects row 1.
  makeRoom.MakeRoomPass();
  EXPECT_EQ(textsOf(day(0)), day0);
  EXPECT_EQ(textsOf(day(1)), day1);
  EXPECT_EQ(host.selectedRow, 1);
}

}  // namespace
}  // namespace kelvane::testing
