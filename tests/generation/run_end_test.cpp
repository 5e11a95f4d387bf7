/*
 * Tests RunEnd: the result text and host hand-off of ShowRunResult, the stepwise bar finish of
 * FinishArrangementStep, and elapsed time measured across midnight. RunResultTest attaches three
 * rows with shares 2, 2 and 1 and shows the progress window. CloseRunTest runs a generated school
 * and closes it partway through each stage, from a Timer5 handler. It then checks that the grid
 * matches its state at the close, that the snapshot file matches the grid, and that every run
 * timer has stopped.
 */
#include "generation/run_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "common/text_files.h"
#include "generation/arrangement_texts.h"
#include "generation/grid_snapshot_file.h"
#include "grid/school_rule.h"
#include "school_generator.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;

class RunResultTest : public RunContextFixture {
 protected:
  void SetUp() override {
    setRows(
        {rowFor(u"a", u"s1", 2, 0, 0), rowFor(u"b", u"s2", 2, 1, 0), rowFor(u"c", u"s3", 1, 2, 0)});
    attach();
    form0.Form_Load();
    form0.show();
  }
  generation::RunEnd runEnd{context};
};

// One result case: how many of row a's lessons are placed, the declared total, and the L7 text
// expected afterwards.
struct LeftCase {
  const char* name;
  int placed;  // lessons of row a placed, of its share 2
  std::u16string declared;
  std::u16string status;
};

class FinishCaptionTest : public RunResultTest, public ::testing::WithParamInterface<LeftCase> {};

// Lessons left is the declared total minus the 2 placed. Declared 2 leaves 0, declared 5 leaves 3
// (shown in brackets), and declared 1 would leave -1, so L7 keeps "before". Every case still turns
// the recount off with countdown 1 and asks for one save.
TEST_P(FinishCaptionTest, TheResultCountsTheLessonsLeft) {
  for (int period = 0; period < GetParam().placed; ++period) {
    grid.setLessonText(CellIndex(0, period, 0, grid::GradeColumn(0)), u"s1");
  }
  teacherRegister.setDeclaredTotalText(GetParam().declared);
  form0.setL7(u"before");
  runEnd.ShowRunResult(false);
  EXPECT_EQ(form0.L7(), GetParam().status);
  EXPECT_TRUE(form0.elapsedVisible());
  EXPECT_FALSE(form0.orderGaugeVisible());
  EXPECT_FALSE(host.recountFlag);
  EXPECT_EQ(host.recountCountdown, 1);
  EXPECT_EQ(host.saveRequests, 1);
}

std::u16string finished(std::u16string_view rest) {
  return std::u16string(generation::kFinished) + u"\r\n" + std::u16string(rest);
}

INSTANTIATE_TEST_SUITE_P(
    Left, FinishCaptionTest,
    ::testing::Values(LeftCase{"None", 2, u"2", finished(generation::kNothingLeft)},
                      LeftCase{"Three", 2, u"5",
                               finished(std::u16string(generation::kLeftLead) + u"[3]" +
                                        std::u16string(generation::kLeftTail))},
                      LeftCase{"TooMany", 2, u"1", u"before"}),
    [](const auto& info) { return std::string(info.param.name); });

// From "57 %", each step adds one percent and writes the caption without the space, so 58 to 100
// takes 43 steps before the elapsed time shows.
TEST_F(RunResultTest, TheFinishRunsTheBarUpOnePercentATick) {
  teacherRegister.setDeclaredTotalText(u"0");
  form0.setL1(u"57 %");
  std::vector<std::u16string> captions;
  int ticks = 0;
  while (!form0.elapsedVisible() && ticks < 100) {
    runEnd.FinishArrangementStep();
    captions.push_back(form0.L1());
    ++ticks;
  }
  EXPECT_EQ(ticks, 43);
  EXPECT_EQ(captions.front(), u"58%");
  EXPECT_EQ(captions.back(), u"100%");
  EXPECT_EQ(form0.barWidth(), 4495);
}

// A caption already at 100 is rewritten without the space and the run finishes in that same step.
TEST_F(RunResultTest, AFullBarFinishesAtOnce) {
  form0.setL1(u"100 %");
  runEnd.FinishArrangementStep();
  EXPECT_EQ(form0.L1(), u"100%");
  EXPECT_TRUE(form0.elapsedVisible());
}

// The start is ten seconds before midnight, so the time of day goes from 86390 to 20 seconds. The
// elapsed text must still show the 30 seconds that passed.
TEST_F(RunResultTest, TheElapsedTimeCountsAcrossMidnight) {
  wallClock.set(LocalDateTime{2024, 3, 11, 23, 59, 50, 0});
  context.startClock();
  form0.setTime1(static_cast<float>(context.clockAtStart));
  advance(30);
  runEnd.ShowRunResult(false);
  EXPECT_EQ(form0.Label4(), u"00:00:30");
}

// Closing the window at every stage of a run on a small school.
struct CloseCase {
  // Used as the test name suffix through the instantiation's name function.
  const char* name;
  TimerId stage;  // the timer of the stage the close meets
  int checks;     // checks every 7 ms that find the stage running before the close
  bool byKey;
  // A fill attempt's lesson waits in its class-day while the order search
  // runs; a close then takes it out again, as a failed search would.
  bool attemptMayGo = false;
};

class CloseRunTest : public ArrangementFixture, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // Copies the lesson text of every grid cell, in cell order, so the state at the close can be
  // rebuilt later.
  std::vector<std::u16string> texts() const {
    std::vector<std::u16string> all;
    for (const grid::GridCell& cell : grid.cells()) all.push_back(cell.lessonText);
    return all;
  }
};

TEST_P(CloseRunTest, TheGridStaysAsPlacedAndNoTimerOfTheRunRuns) {
  const options::TimetableDocument school = tools::generateSchool({3, 2, 6, 1, false});
  teacherRegister.replaceRows(school.rows);
  teacherRegister.setDeclaredTotalText(school.declaredTotal);
  teacherRegister.RecountEnteredTotal();
  host.shapeShown.periodsPerDay = 6;
  host.shapeShown.sectionsShown = 2;
  settings.selectArrangeQuality(1);
  grid.setLessonText(CellIndex(300), u"old");

  // The close comes from a timer of its own, so that it may fall into a
  // pause in the middle of a pass's tick.
  std::vector<std::u16string> atClose;
  bool stageRunning = false;
  int checks = 0;
  scheduler.setHandler(TimerId::School1Timer5, [&] {
    // Because of the short-circuit, checks only counts the Timer5 ticks that find the stage's
    // timer running. For FillPass the close comes on the 40th such tick.
    if (!scheduler.isRunning(GetParam().stage) || ++checks < GetParam().checks) return;
    scheduler.setInterval(TimerId::School1Timer5, 0);
    stageRunning = true;
    atClose = texts();
    if (GetParam().byKey) {
      engine().Command1KeyPress(11);
    } else {
      engine().CancelArrangement();
    }
  });
  ASSERT_EQ(engine().StartArrangement(), generation::StartOutcome::Started);
  scheduler.setInterval(TimerId::School1Timer5, 7);
  // The limit is generous for a small school and one quality step; the assertion below fails if
  // the window never unloads.
  runUntil([&] { return !engine().form0().loaded(); }, 1000);
  ASSERT_FALSE(engine().form0().loaded());
  EXPECT_TRUE(stageRunning);
  advance(1);

  grid::TimetableGrid expected;
  for (int i = 0; i < grid::kCellCount; ++i) {
    expected.setLessonText(CellIndex(i), atClose[static_cast<std::size_t>(i)]);
  }
  // Only a close through CancelArrangement applies the school rule, so the expected grid gets it
  // only then; a close by key 11 leaves the grid as it was.
  if (!GetParam().byKey) grid::ApplySchoolRule(expected, codes, 6, 1, false);
  std::vector<int> taken;
  for (int i = 0; i < grid::kCellCount; ++i) {
    if (text(i) == expected.lessonText(CellIndex(i))) continue;
    // A cell may differ only if the case lets a fill attempt's lesson go, and only by ending up
    // empty; at most one cell may do so.
    ASSERT_TRUE(GetParam().attemptMayGo && text(i).empty()) << "cell " << i;
    taken.push_back(i);
  }
  EXPECT_LE(taken.size(), 1u);
  EXPECT_EQ(host.schoolRuleRuns, GetParam().byKey ? 0 : 1);
  const Result<std::string> snapshot =
      readFileBytes(paths.userDataFolder() / "Data/DataBase-0.HTA");
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot.value(), generation::gridSnapshotBytes(grid).value());
  for (const TimerId id :
       {TimerId::School1Timer8, TimerId::School1Timer9, TimerId::School1Timer11,
        TimerId::School1Timer12, TimerId::School1Timer19, TimerId::School1Timer20,
        TimerId::School1Timer22, TimerId::School1Timer26, TimerId::Form0Timer1}) {
    EXPECT_FALSE(scheduler.isRunning(id)) << static_cast<int>(id);
  }
  EXPECT_FALSE(engine().running());
  EXPECT_EQ(host.handBacks, 1);
  EXPECT_FALSE(engine().lessons().attached());
}

// Each case names the timer that runs that stage, and how many running checks pass before the
// close.
INSTANTIATE_TEST_SUITE_P(
    Stages, CloseRunTest,
    ::testing::Values(CloseCase{"PreparationCountdown", TimerId::School1Timer9, 200, false},
                      CloseCase{"DayPlacement", TimerId::School1Timer8, 150, false},
                      CloseCase{"DayPlacementByKey", TimerId::School1Timer8, 150, true},
                      CloseCase{"RepairCountdown", TimerId::School1Timer12, 100, false},
                      CloseCase{"RepairSweep", TimerId::School1Timer11, 300, false},
                      CloseCase{"FillPass", TimerId::School1Timer19, 40, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvane::testing
