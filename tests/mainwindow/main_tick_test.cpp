/*
 * Tests the main tick, which the fixture runs every 500 ms of simulated time. The tick drives the
 * recount countdown and flag, the re-arm through Timer10, the blinking of clash marks, Label32,
 * the register's class totals, the entered total and the day numbers, the selected-cell colour,
 * the rewriting of dates on a day change, and the class-week blink run by Timer25. Recounts are
 * detected through the Totals changes that every recount emits.
 */
#include "mainwindow/main_tick.h"

#include <gtest/gtest.h>

#include <vector>

#include "grid/colors.h"
#include "recount_fixture.h"
#include "register/workload_summary.h"

namespace kelvane::mainwindow {
namespace {

using testing::cellAt;
using testing::RecountFixture;
using testing::rowFor;

class MainTickTest : public RecountFixture {
 protected:
  // Subscribes before startTick, so no recount can be missed.
  MainTickTest() {
    // Every recount writes the totals, changed or not.
    m_recounts = recount->status().changed().connect(
        [this](StatusChange change) { recounts += change == StatusChange::Totals; });
    startTick();
  }

  // Runs ticks one by one; returns after which of them (1-based) the recount
  // ran, 0 when it did not.
  int tickUntilRecount(int ticks) {
    // A recount is detected as any change in the counter since the call began.
    const int before = recounts;
    for (int tick = 1; tick <= ticks; ++tick) {
      advanceMs(500);
      if (recounts != before) return tick;
    }
    return 0;
  }

  int recounts = 0;

 private:
  ScopedConnection m_recounts;
};

TEST_F(MainTickTest, CountdownRecountsOnTheTickThatReachesZero) {
  // Countdown n recounts on tick n. The same fixture is reused across the three values, each
  // setCountdown starting a fresh count.
  for (const int countdown : {1, 2, 3}) {
    recountRequest.setCountdown(countdown);
    EXPECT_EQ(tickUntilRecount(5), countdown) << countdown;
  }
}

// Editing a cell sets the countdown to 3. While the flag is off, ten ticks advance TickCount but
// neither lower the countdown nor recount; once the flag is on, the recount comes on the third
// tick.
TEST_F(MainTickTest, CountdownSetWhileTheFlagIsNoWaitsForTheFlag) {
  recountRequest.setFlag(false);
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  ASSERT_EQ(recountRequest.countdown(), 3);

  EXPECT_EQ(tickUntilRecount(10), 0);
  EXPECT_EQ(recountRequest.countdown(), 3);
  EXPECT_EQ(recountRequest.TickCount(), 10);

  recountRequest.setFlag(true);
  EXPECT_EQ(tickUntilRecount(5), 3);
}

// Tick 1 takes the countdown from 1 to 0 and recounts. The four further ticks take it to −4 with
// no further recount.
TEST_F(MainTickTest, CountdownGoesOnBelowZeroWithoutRecounting) {
  recountRequest.setCountdown(1);
  ASSERT_EQ(tickUntilRecount(1), 1);
  EXPECT_EQ(tickUntilRecount(4), 0);
  EXPECT_EQ(recountRequest.countdown(), -4);
}

// The edit arms Timer10 for 1000 ms, then the flag and countdown are set as generation would leave
// them. When Timer10 fires it turns the flag on, sets the countdown to 1 and stops itself; no
// recount runs before the next tick.
TEST_F(MainTickTest, ArmRecountRequestTurnsTheFlagOnAndRecountsOnTheNextTick) {
  recountRequest.setTickCount(120);
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  ASSERT_EQ(scheduler.interval(TimerId::School1Timer10), 1000);
  // Generation takes over before the re-arm falls due.
  recountRequest.setFlag(false);
  recountRequest.setCountdown(-20);

  advanceMs(1000);
  EXPECT_TRUE(recountRequest.flag());
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer10), 0);
  EXPECT_EQ(recountRequest.countdown(), 1);
  EXPECT_EQ(recounts, 0);
  EXPECT_EQ(tickUntilRecount(1), 1);
}

// Two rows of one teacher in the same period of sections 0 and 1 clash. From the recount tick on,
// the mark alternates between blink and clash colour. After the flag is turned off, three more
// ticks still leave the clash colour.
TEST_F(MainTickTest, ClashMarksBlinkWhileTheFlagIsOnAndStayRedWhileItIsNo) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 0, 0));
  teacherRegister.appendRow(rowFor(u"Ali", u"Art", u"4", 1, 0));
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  grid.setLessonText(cellAt(0, 0, 1, 0), u"Art");
  recountRequest.setCountdown(1);

  std::vector<grid::Color> colors;
  for (int tick = 0; tick < 4; ++tick) {
    advanceMs(500);
    colors.push_back(grid.cell(cellAt(0, 0, 1, 0)).labelColor);
  }
  EXPECT_EQ(colors, (std::vector<grid::Color>{grid::ClashBlinkColor, grid::ClashColor,
                                              grid::ClashBlinkColor, grid::ClashColor}));

  recountRequest.setFlag(false);
  advanceMs(1500);
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).labelColor, grid::ClashColor);
}

// The flag is off, so no recount repaints over the selection. A cell already in the clash colour
// keeps it when selected.
TEST_F(MainTickTest, SelectedCellTurnsCyanUnlessRed) {
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"4", 0, 0));
  grid.setLessonText(cellAt(0, 0, 0, 0), u"Math");
  // A lesson that no row teaches.
  grid.setLessonText(cellAt(0, 1, 0, 0), u"Nothing");
  recountRequest.setFlag(false);

  picks.setSelectedCell(cellAt(0, 0, 0, 0));
  advanceMs(500);
  EXPECT_EQ(grid.cell(cellAt(0, 0, 0, 0)).labelColor, grid::SelectedColor);

  grid.setLabelColor(cellAt(0, 1, 0, 0), grid::ClashColor);
  picks.setSelectedCell(cellAt(0, 1, 0, 0));
  advanceMs(500);
  EXPECT_EQ(grid.cell(cellAt(0, 1, 0, 0)).labelColor, grid::ClashColor);
}

// declared is the register's declared total text, and placed is how many lessons are written to
// the grid.
struct Label32Case {
  const char* name;
  const char16_t* declared;
  int placed;
  grid::Color blinkBack;
  grid::Color blinkFore;
};

class Label32BlinkTest : public MainTickTest, public ::testing::WithParamInterface<Label32Case> {};

TEST_P(Label32BlinkTest, BlinksAgainstItsNormalColour) {
  const Label32Case& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", u"12", 0, 0));
  teacherRegister.setDeclaredTotalText(c.declared);
  // Seven periods per day: lesson i goes to day i / 7, period i % 7.
  for (int i = 0; i < c.placed; ++i) grid.setLessonText(cellAt(i / 7, i % 7, 0, 0), u"Math");
  recountRequest.setCountdown(1);

  std::vector<grid::Color> back;
  std::vector<grid::Color> fore;
  for (int tick = 0; tick < 3; ++tick) {
    advanceMs(500);
    back.push_back(recount->status().Label32BackColor());
    fore.push_back(recount->status().Label32ForeColor());
  }
  // The first and third ticks show the case's colours and the second the normal ones. Placing more
  // than declared gives red, placing exactly the declared total gives the full colour, and a total
  // not yet reached or a zero total shows no visible blink.
  EXPECT_EQ(back, (std::vector<grid::Color>{c.blinkBack, Label32NormalBackColor, c.blinkBack}));
  EXPECT_EQ(fore, (std::vector<grid::Color>{c.blinkFore, WhiteColor, c.blinkFore}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Label32BlinkTest,
    ::testing::Values(Label32Case{"TooMany", u"2", 3, RedColor, WhiteColor},
                      Label32Case{"AllPlaced", u"3", 3, Label32FullBackColor, BlackColor},
                      Label32Case{"Left", u"5", 3, Label32NormalBackColor, WhiteColor},
                      Label32Case{"NothingDeclared", u"0", 0, Label32NormalBackColor, WhiteColor}),
    [](const ::testing::TestParamInfo<Label32Case>& info) { return info.param.name; });

// Six periods and one day off make a 36-lesson week. Slot 0's share of 40 and hidden slot 3's are
// over it, and slot 2's 30 is within. Slot 0 blinks only while a modal window is open; closing the
// window freezes it in the colour last shown. The hidden slot 3 stays red throughout.
TEST_F(MainTickTest, ClassTotalsBlinkOnlyWhileAModalWindowIsOpen) {
  // The register window's summary: slot 1 and slot 4 over a week of 36
  // lessons, slot 4's box hidden; slot 3 within the week.
  shape.setPeriodsPerDay(6);
  shape.setHolidayCount(1);
  const auto slot = [](int k) { return grid::ClassSlot(k + 1); };
  const auto rowTo = [](std::u16string teacher, std::u16string share, grid::ClassSlot target) {
    // Seventy-two characters, one per class slot, with the target's item index set.
    std::u16string mask(72, u'0');
    mask[static_cast<std::size_t>(target.itemIndex())] = u'1';
    return reg::AssignmentRow{std::move(teacher), u"Math", std::move(share), u"  [1]أ", mask};
  };
  teacherRegister.appendRow(rowTo(u"Ali", u"40", slot(0)));
  teacherRegister.appendRow(rowTo(u"Dara", u"30", slot(2)));
  teacherRegister.appendRow(rowTo(u"Sara", u"40", slot(3)));
  registerForm.setClassBoxVisible(slot(3), false);
  reg::WorkloadSummary summary(teacherRegister, registerForm, scheduler, shape);
  summary.setSwitch(true);
  RegisterTotalsBlink& totals = recount->registerTotals();
  totals.setSummary(&summary);
  const auto color = [&](int k) { return summary.classTotal(slot(k)).backColor; };
  ASSERT_EQ(color(0), RedColor);
  ASSERT_EQ(color(3), RedColor);

  advanceMs(500);
  EXPECT_EQ(color(0), RedColor);

  window.setModalWindowOpen(true);
  advanceMs(500);
  EXPECT_EQ(color(0), WhiteColor);
  EXPECT_EQ(color(2), ClassTotalNormalColor);
  EXPECT_EQ(color(3), RedColor);
  advanceMs(500);
  EXPECT_EQ(color(0), RedColor);
  advanceMs(500);
  EXPECT_EQ(color(0), WhiteColor);

  window.setModalWindowOpen(false);
  advanceMs(500);
  EXPECT_EQ(color(0), WhiteColor);
  // Detached before the local summary goes out of scope, since the totals blink holds its address.
  totals.setSummary(nullptr);
}

struct EnteredTotalCase {
  const char* name;
  const char16_t* declared;
  const char16_t* share;
  grid::Color blink;
};

class EnteredTotalBlinkTest : public MainTickTest,
                              public ::testing::WithParamInterface<EnteredTotalCase> {};

// Ticks 1 and 3 show the case's colour and tick 2 yellow. A declared total equal to the share
// gives green, a smaller one red, and a larger or zero one yellow.
TEST_P(EnteredTotalBlinkTest, BlinksAgainstYellow) {
  const EnteredTotalCase& c = GetParam();
  teacherRegister.appendRow(rowFor(u"Ali", u"Math", c.share, 0, 0));
  teacherRegister.setDeclaredTotalText(c.declared);
  std::vector<grid::Color> colors;
  for (int tick = 0; tick < 3; ++tick) {
    advanceMs(500);
    colors.push_back(registerForm.enteredTotalBackColor());
  }
  EXPECT_EQ(colors, (std::vector<grid::Color>{c.blink, YellowColor, c.blink}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnteredTotalBlinkTest,
    ::testing::Values(EnteredTotalCase{"AllEntered", u"10", u"10", GreenColor},
                      EnteredTotalCase{"TooManyEntered", u"5", u"10", RedColor},
                      EnteredTotalCase{"SomeLeft", u"12", u"10", YellowColor},
                      EnteredTotalCase{"NothingDeclared", u"0", u"10", YellowColor}),
    [](const ::testing::TestParamInfo<EnteredTotalCase>& info) { return info.param.name; });

// The flag is off, so only the blink acts. On the first tick La1 shows the blink colour and La5
// green; on the next both are white.
TEST_F(MainTickTest, DayNumbersBlinkOnEveryTick) {
  recountRequest.setFlag(false);
  advanceMs(500);
  EXPECT_EQ(dates.La1ForeColor(), DayNumberBlinkColor);
  EXPECT_EQ(dates.La5ForeColor(), GreenColor);
  advanceMs(500);
  EXPECT_EQ(dates.La1ForeColor(), WhiteColor);
  EXPECT_EQ(dates.La5ForeColor(), WhiteColor);
}

// The first tick writes the dates from the fixture's clock. After the clock moves to a new day,
// the next tick rewrites all six fields and moves Image1.
TEST_F(MainTickTest, DatesAreRewrittenWhenTheDayChanges) {
  advanceMs(500);
  EXPECT_EQ(dates.La(),
            (std::array<std::u16string, 6>{u"11", u"03", u"2024", u"09", u"01", u"1445"}));
  EXPECT_EQ(dates.Image1Left(), 0);

  wallClock.set(LocalDateTime{2024, 4, 9, 0, 0, 1, 0});
  advanceMs(500);
  EXPECT_EQ(dates.La(),
            (std::array<std::u16string, 6>{u"09", u"04", u"2024", u"09", u"30", u"1445"}));
  EXPECT_EQ(dates.Image1Left(), -14790);
}

// The blink covers section 2, column 4 for every day and period, and one of those cells holds the
// blocked text, which must stay window text through every switch. At 1763 ms six switches have
// happened, and 1 ms later the seventh.
TEST_F(MainTickTest, ClassWeekBlinkSwitchesSevenTimesAndEndsInWindowText) {
  recountRequest.setFlag(false);
  ClassWeekBlink& blink = recount->classWeekBlink();
  std::array<grid::CellIndex, kClassBlinkCellCount> cells{};
  for (int day = 0; day < grid::kDayCount; ++day) {
    for (int period = 0; period < grid::kPeriodCount; ++period) {
      cells[static_cast<std::size_t>(day * grid::kPeriodCount + period)] =
          cellAt(day, period, 2, 4);
    }
  }
  blink.setClassBlinkCells(cells);
  grid.setLessonText(cellAt(1, 1, 2, 4), grid::kBlockedText);
  const auto color = [&blink](grid::CellIndex cell) { return blink.cellTextColor(cell); };
  scheduler.setInterval(TimerId::School1Timer25, kClassWeekBlinkStart);

  std::vector<grid::Color> seen;
  const ScopedConnection connection = blink.changed().connect([&](ClassWeekBlinkChange change) {
    if (change != ClassWeekBlinkChange::TextColors) return;
    seen.push_back(color(cellAt(0, 0, 2, 4)));
    EXPECT_EQ(color(cellAt(1, 1, 2, 4)), WindowTextColor);
  });
  advanceMs(1763);
  EXPECT_EQ(seen.size(), 6U);
  advanceMs(1);

  // The seventh switch is undone in the same tick: the blink ends in the
  // window-text colour.
  const grid::Color text = WindowTextColor;
  EXPECT_EQ(seen,
            (std::vector<grid::Color>{WhiteColor, text, WhiteColor, text, WhiteColor, text, text}));
  // The blink stops its own timer once it ends.
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer25), 0);
  for (const grid::CellIndex cell : blink.ClassBlinkCells()) {
    EXPECT_EQ(color(cell), WindowTextColor);
  }
}

}  // namespace
}  // namespace kelvane::mainwindow
