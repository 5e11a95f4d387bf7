/*
 * Checks what one lesson-text edit sets off through the recount fixture: the countdown, the cell's
 * recolouring, the last changed cell, the please-wait box, the School1Timer10 interval and the
 * tick count. The cases vary the flag, the load state, the School1Timer8 interval and the ticks so
 * far. Further tests cover the text box colour for a text, a burst of edits, and which decision
 * decideCellKey picks.
 */
#include "mainwindow/cell_change.h"

#include <gtest/gtest.h>

#include "mainwindow/cell_key.h"
#include "recount_fixture.h"

namespace kelvane::mainwindow {
namespace {

using testing::cellAt;
using testing::RecountFixture;

// Preset into the countdown, so a case that leaves it alone can be told apart from one that writes
// it.
constexpr int kUnchanged = 7;

// One row of the table: four inputs after the name, then the five results the edit should leave.
struct ChangeCase {
  const char* name;
  bool flag;
  LoadState loadState;
  int timer8Interval;
  int tickCount;
  // expected
  int countdown;
  bool recoloured;
  bool pleaseWait;
  int timer10Interval;
  int tickCountAfter;
};

class CellChangeTest : public RecountFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CellChangeTest, DecidesByFlagLoadStateDayPassAndTicks) {
  const ChangeCase& c = GetParam();
  const grid::CellIndex cell = cellAt(2, 3, 1, 4);
  // The label starts as a clash, so recolouring shows as its change to TeacherLabelColor.
  grid.setLabelColor(cell, grid::ClashColor);
  recountRequest.setFlag(c.flag);
  window.setLoadState(c.loadState);
  recountRequest.setCountdown(kUnchanged);
  recountRequest.setTickCount(c.tickCount);
  scheduler.setInterval(TimerId::School1Timer8, c.timer8Interval);

  // The single edit under test; every expectation below follows from it.
  grid.setLessonText(cell, u"Math");

  EXPECT_EQ(recountRequest.countdown(), c.countdown);
  EXPECT_EQ(grid.cell(cell).textBoxColor, c.recoloured ? grid::LessonColor : grid::FreeColor);
  EXPECT_EQ(grid.cell(cell).labelColor, c.recoloured ? grid::TeacherLabelColor : grid::ClashColor);
  // Without recolouring, no cell is recorded and the last changed cell stays 0.
  EXPECT_EQ(picks.LastChangedCell(), c.recoloured ? cell : grid::CellIndex(0));
  EXPECT_EQ(recount->status().P12Visible(), c.pleaseWait);
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer10), c.timer10Interval);
  EXPECT_EQ(recountRequest.TickCount(), c.tickCountAfter);
}

// With the flag off, the countdown becomes 3 and nothing is recoloured. Starting and Printing
// leave it at 7 and show only the please-wait box. When idle it becomes 1, or 3 while
// School1Timer8 runs at interval 1. At 120 ticks, School1Timer10 gets 1000 and the count goes back
// to 0; 119 leaves both alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellChangeTest,
    ::testing::Values(
        ChangeCase{"GenerationWriting", false, LoadState::Idle, 0, 130, 3, false, false, 0, 130},
        ChangeCase{"Starting", true, LoadState::Starting, 0, 130, kUnchanged, false, true, 0, 130},
        ChangeCase{"Printing", true, LoadState::Printing, 0, 130, kUnchanged, false, true, 0, 130},
        ChangeCase{"Idle", true, LoadState::Idle, 0, 0, 1, true, true, 0, 0},
        ChangeCase{"DayPassRunning", true, LoadState::Idle, 1, 0, 3, true, true, 0, 0},
        ChangeCase{"OtherTimer8Interval", true, LoadState::Idle, 2, 0, 1, true, true, 0, 0},
        ChangeCase{"Tick119", true, LoadState::Idle, 0, 119, 1, true, true, 0, 119},
        ChangeCase{"Tick120", true, LoadState::Idle, 0, 120, 1, true, true, 1000, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

struct ColourCase {
  const char16_t* text;
  grid::Color color;
};

TEST_F(RecountFixture, TextBoxColourFollowsTheNewText) {
  const grid::CellIndex cell = cellAt(0, 0, 0, 0);
  // Only five hashes mean blocked; four are taken as a lesson.
  const ColourCase cases[] = {{u"#####", grid::BlockedColor},
                              {u"", grid::FreeColor},
                              {u"Math", grid::LessonColor},
                              {u"####", grid::LessonColor}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Starting each case from a lesson text makes every case a real change.
    grid.setLessonText(cell, u"x");
    grid.setLessonText(cell, cases[i].text);
    EXPECT_EQ(grid.cell(cell).textBoxColor, cases[i].color) << "case " << i;
  }
}

TEST_F(RecountFixture, ABurstShowsThePleaseWaitBoxOnceAndKeepsTheOldCaption) {
  grid.setTeacherCaption(cellAt(0, 0, 0, 0), u"Ali");
  int shown = 0;
  const ScopedConnection connection = recount->status().changed().connect(
      [&shown](StatusChange change) { shown += change == StatusChange::PleaseWait; });

  // Alternating keeps every write a change from the one before.
  for (int i = 0; i < 20; ++i) grid.setLessonText(cellAt(0, 0, 0, 0), i % 2 ? u"Art" : u"Math");

  EXPECT_EQ(shown, 1);
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).teacherCaption, u"Ali");
}

struct KeyCase {
  const char* name;
  const char16_t* text;
  bool registerEmpty;
  CellKeyDecision decision;
};

class CellKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CellKeyTest, EmptyRegisterFirstThenBlockedCells) {
  const KeyCase& c = GetParam();
  grid::GridCell cell;
  cell.lessonText = c.text;
  // The colour is set from the text, because decideCellKey reads the colour.
  cell.textBoxColor = grid::textBoxColorFor(c.text);
  EXPECT_EQ(decideCellKey(cell, c.registerEmpty), c.decision);
}

// An empty register wins over a blocked cell; otherwise only a blocked cell refuses the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellKeyTest,
    ::testing::Values(KeyCase{"FreeCell", u"", false, CellKeyDecision::Typed},
                      KeyCase{"Lesson", u"Math", false, CellKeyDecision::Typed},
                      KeyCase{"Blocked", u"#####", false, CellKeyDecision::Refused},
                      KeyCase{"EmptyRegister", u"Math", true, CellKeyDecision::EmptyRegister},
                      KeyCase{"BlockedEmptyRegister", u"#####", true,
                              CellKeyDecision::EmptyRegister}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(CellKeyColourTest, BlockedIsToldByTheColourNotTheText) {
  grid::GridCell cell;
  cell.lessonText = u"Math";
  cell.textBoxColor = grid::BlockedColor;
  EXPECT_EQ(decideCellKey(cell, false), CellKeyDecision::Refused);
  // The blocked text on a lesson colour is still typed into.
  cell.lessonText = grid::kBlockedText;
  cell.textBoxColor = grid::LessonColor;
  EXPECT_EQ(decideCellKey(cell, false), CellKeyDecision::Typed);
}

}  // namespace
}  // namespace kelvane::mainwindow
