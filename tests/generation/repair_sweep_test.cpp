/*
 * Tests single ticks of PermutationRepairSweep, the pass that walks class-days column by column
 * and searches each one for a better order. The sweep is built on a RunSearches and a RunEnd that
 * share the fixture's run context: searches do the per-class-day work and runEnd handles
 * cancelling and finishing. SweepBudgetTest instead runs whole arrangements, to check that the
 * quality setting fixes how many sweeps a run gets.
 */
#include "generation/repair_sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "generation/run_end.h"
#include "generation/run_searches.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;
using grid::ClassDay;

class RepairSweepTest : public RunContextFixture {
 protected:
  void sweepTick() { sweep.PermutationRepairSweep(); }

  // searches and runEnd are declared before sweep because members are initialised in declaration
  // order, and sweep is built from references to both.
  generation::RunSearches searches{context};
  generation::RunEnd runEnd{context};
  generation::RepairSweep sweep{context, searches, runEnd};
};

// Every row's single lesson is already placed, so the tick starts the finish straight away:
// Timer11 stops, Timer22 gets interval 10, and the sweep's column and visit count stay where they
// were.
TEST_F(RepairSweepTest, NoLessonLeftStartsTheFinishInTheMiddleOfASweep) {
  setRows(
      {rowFor(u"a", u"s1", 1, 0, 0), rowFor(u"b", u"s2", 1, 1, 0), rowFor(u"c", u"s3", 1, 2, 0)});
  grid.setLessonText(CellIndex(0), u"s1");
  grid.setLessonText(CellIndex(1), u"s2");
  grid.setLessonText(CellIndex(2), u"s3");
  attach();
  run.SweepDay = 2;
  run.SweepColumn = 17;
  scheduler.setInterval(TimerId::School1Timer11, 1);
  sweepTick();
  EXPECT_FALSE(scheduler.isRunning(TimerId::School1Timer11));
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer22), 10);
  EXPECT_EQ(run.SweepColumn, 17);
  EXPECT_EQ(run.VisitedClassDays, 0);
}

// Both class-days count as visited and the sweep moves on to column 2. Only the class-day holding
// lessons is searched, which is what moves Label2 to 100 %; the recount stays off.
TEST_F(RepairSweepTest, AFullyBlockedClassDayIsVisitedButNotSearched) {
  setRows(
      {rowFor(u"a", u"s1", 2, 0, 0), rowFor(u"b", u"s2", 2, 1, 0), rowFor(u"c", u"s3", 2, 2, 0)});
  attach();
  form0.Form_Load();
  fill(ClassDay(0, 0, grid::GradeColumn(0)), {});
  fill(ClassDay(0, 0, grid::GradeColumn(1)), {u"s2", u""});
  sweepTick();
  EXPECT_EQ(run.VisitedClassDays, 2);
  EXPECT_EQ(run.SweepColumn, 2);
  EXPECT_EQ(form0.Label2(), u"100 %") << "the two-lesson class-day was searched";
  EXPECT_FALSE(host.recountFlag);
  EXPECT_EQ(form0.L1(), u"0 %");
}

// Seven one-lesson rows fill the seven periods of column 0 on day row 0, while y and z sit in
// columns 1 and 2 at period 6. Timer5, set to 15, fires during the search's pause and cancels the
// run.
TEST_F(RepairSweepTest, ACloseDuringASearchPutsTheClassDayBackAndTurnsTheRecountOn) {
  std::vector<reg::AssignmentRow> rows;
  const std::vector<std::u16string> subjects = {u"s1", u"s2", u"s3", u"s4", u"s5", u"s6", u"s7"};
  for (std::size_t k = 0; k < subjects.size(); ++k) {
    rows.push_back(rowFor(u"t" + subjects[k], subjects[k], 1, 0, 0));
  }
  rows.push_back(rowFor(u"x", u"y", 1, 1, 0));
  rows.push_back(rowFor(u"x", u"z", 1, 2, 0));
  setRows(rows);
  teacherRegister.setDeclaredTotalText(u"20");
  attach();
  form0.Form_Load();
  form0.show();
  const ClassDay classDay(0, 0, grid::GradeColumn(0));
  fill(classDay, subjects);
  // A clash next door makes every order of the class-day fail.
  grid.setLessonText(CellIndex(0, 6, 0, grid::GradeColumn(1)), u"y");
  grid.setLessonText(CellIndex(0, 6, 0, grid::GradeColumn(2)), u"z");
  const std::vector<std::u16string> before = textsOf(classDay);
  // The first scroll pause ends at 10 ms; the close falls into the search's.
  scheduler.setHandler(TimerId::School1Timer5, [&] {
    scheduler.setInterval(TimerId::School1Timer5, 0);
    runEnd.CancelArrangement();
  });
  scheduler.setInterval(TimerId::School1Timer5, 15);
  scheduler.setInterval(TimerId::School1Timer11, 1);
  sweepTick();
  EXPECT_FALSE(life.live());
  // The cancel puts the class-day's texts back as they were, arms the recount with countdown 1,
  // and stops the sweep's timer after one visit.
  EXPECT_EQ(textsOf(classDay), before);
  EXPECT_TRUE(host.recountFlag);
  EXPECT_EQ(host.recountCountdown, 1);
  EXPECT_EQ(run.VisitedClassDays, 1);
  EXPECT_FALSE(scheduler.isRunning(TimerId::School1Timer11));
}

// Runs of a school that always has lessons left: its first row teaches two
// class-sections, which no cell can belong to.
class SweepBudgetTest : public ArrangementFixture, public ::testing::WithParamInterface<int> {};

// The first row's slot mask ticks two sections, so its lessons never find a cell and every sweep
// ends with lessons left. The quality alone then sets the budget: quality 5 gives 7 sweeps and 6 ×
// 324 = 1944 visited class-days.
TEST_P(SweepBudgetTest, TheBudgetEndsTheRunAtASweepsEnd) {
  std::u16string twoClasses = slotMask(1);
  twoClasses[1] = u'1';
  setRows({reg::AssignmentRow{u"a", u"s1", u"3", u"  [1]أب", twoClasses},
           rowFor(u"b", u"s2", 5, 1, 0), rowFor(u"c", u"s3", 4, 2, 0)});
  host.shapeShown.sectionsShown = 2;
  const int quality = GetParam();
  settings.selectArrangeQuality(quality);
  int pauses = 0;
  const ScopedConnection connection =
      engine().form0().changed().connect([&, shown = false](generation::Form0Change) mutable {
        if (engine().form0().fillGaugeVisible() && !shown) ++pauses;
        shown = engine().form0().fillGaugeVisible();
      });
  ASSERT_EQ(engine().StartArrangement(), generation::StartOutcome::Started);
  ASSERT_TRUE(runUntilResult());
  EXPECT_EQ(engine().run().SweepCount, quality + 2);
  EXPECT_EQ(pauses, quality == 0 ? 0 : quality + 2);
  EXPECT_EQ(engine().run().VisitedClassDays, (quality + 1) * 324);
  EXPECT_EQ(engine().form0().L1(), u"100 %");
  EXPECT_GT(host.lessonsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Quality, SweepBudgetTest, ::testing::Values(0, 1, 5));

}  // namespace
}  // namespace kelvane::testing
