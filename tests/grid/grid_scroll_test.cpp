/*
 * Tests GridScroll, which changes the layout's vertical scroll value from keys, drags and direct
 * sets, keeps it within 0 to Max, and places the day panels whenever the value changes. The
 * fixture counts DayPanels notifications. It drives the scheduler with a virtual clock, so timers
 * fire only when the test advances the clock. The number of days off is read through a callback
 * each time the days are placed.
 */
#include "grid/grid_scroll.h"

#include <gtest/gtest.h>

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "grid/grid_layout.h"

namespace kelvane::grid {
namespace {

// Three sections of all nine grades, one day off: Max 1971, LargeChange 246.
class GridScrollTest : public ::testing::Test {
 protected:
  GridScrollTest() {
    m_layout.setSectionRows(3);
    // applyScrollTable needs the section rows set first, or it leaves the bar as designed.
    m_layout.applyScrollTable(1);
    m_connection = m_layout.changed().connect([this](GridLayoutChange change) {
      if (change == GridLayoutChange::DayPanels) ++placements;
    });
  }

  VirtualClock m_clock;
  Scheduler m_scheduler{m_clock};
  GridLayout m_layout;
  int holidayCount = 1;
  // Members are built in declaration order, so the layout, the scheduler and holidayCount already
  // exist when the scroll takes them.
  GridScroll m_scroll{m_layout, m_scheduler, [this] { return holidayCount; }};
  int placements = 0;
  ScopedConnection m_connection;
};

struct KeyCase {
  const char* name;
  int keyCode;
  int before;
  int after;
};

class KeyScrollTest : public GridScrollTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyScrollTest, KeysScrollAndNeverReachTheCell) {
  const KeyCase& c = GetParam();
  m_scroll.setValue(c.before);
  placements = 0;

  // KeyDown returns 0 for every key, so no key reaches the cell.
  EXPECT_EQ(m_scroll.KeyDown(c.keyCode), 0);
  EXPECT_EQ(m_layout.VScroll1().value, c.after);
  // Change, and so the placing of the day panels, only on a real change.
  EXPECT_EQ(placements, c.after != c.before ? 1 : 0);
  // With one day off, day 0 sits at the scroll offset alone. For example, value 346 gives -15224 +
  // 49.
  EXPECT_EQ(m_layout.dayPanelTop(0), static_cast<float>(-44.0 * c.after + c.after / 7));
}

// Up and Down move by 1, and PageUp and PageDown by the LargeChange of 246, clamped to 0 and 1971.
// For example, 1800 + 246 = 2046 stops at 1971.
INSTANTIATE_TEST_SUITE_P(
    KeyDownTable, KeyScrollTest,
    ::testing::Values(KeyCase{"DownSteps", kKeyDown, 10, 11},
                      KeyCase{"DownAtMaxStays", kKeyDown, 1971, 1971},
                      KeyCase{"UpSteps", kKeyUp, 10, 9}, KeyCase{"UpAtZeroStays", kKeyUp, 0, 0},
                      KeyCase{"PageDownSteps", kKeyPageDown, 100, 346},
                      KeyCase{"PageDownReachingMaxExactly", kKeyPageDown, 1725, 1971},
                      KeyCase{"PageDownWithinAPageOfMaxGoesToMax", kKeyPageDown, 1800, 1971},
                      KeyCase{"PageUpSteps", kKeyPageUp, 500, 254},
                      KeyCase{"PageUpFromOnePageGoesToZero", kKeyPageUp, 246, 0},
                      KeyCase{"PageUpBelowAPageGoesToZero", kKeyPageUp, 245, 0},
                      KeyCase{"OtherKeysAreSwallowed", 65, 300, 300},
                      KeyCase{"EnterIsSwallowed", 13, 300, 300}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Scroll places the days at once and starts School1Timer6 at 1 ms. The handler set here places
// them again and stops the timer.
TEST_F(GridScrollTest, DraggingPlacesTheDaysAtOnceAndOnceMoreAMillisecondLater) {
  m_scheduler.setHandler(TimerId::School1Timer6, [this] {
    m_scroll.PlaceDayPanels();
    m_scheduler.setInterval(TimerId::School1Timer6, 0);
  });
  m_scroll.Scroll(700);
  EXPECT_EQ(m_layout.VScroll1().value, 700);
  EXPECT_EQ(placements, 1);
  EXPECT_EQ(m_scheduler.interval(TimerId::School1Timer6), 1);
  m_clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(placements, 2);
  EXPECT_EQ(m_scheduler.interval(TimerId::School1Timer6), 0);
}

TEST_F(GridScrollTest, TheValueStaysOnTheBar) {
  // setValue clamps to 0 to 1971 and returns whether the stored value changed, so setting the
  // current value returns false.
  EXPECT_TRUE(m_scroll.setValue(5000));
  EXPECT_EQ(m_layout.VScroll1().value, 1971);
  EXPECT_FALSE(m_scroll.setValue(1971));
  EXPECT_TRUE(m_scroll.setValue(-3));
  EXPECT_EQ(m_layout.VScroll1().value, 0);
}

TEST_F(GridScrollTest, DaysOffAreReadWhenTheDaysArePlaced) {
  holidayCount = 3;
  m_layout.applyScrollTable(holidayCount);
  // With value 7 the offset is -308 + 7/7 = -307.
  m_scroll.setValue(7);
  // Two days lifted by the base and one more by the offset.
  EXPECT_EQ(m_layout.dayPanelTop(2), static_cast<float>(-44.0 * 7 + 1));
}

TEST_F(GridScrollTest, AValueShowingAPointOfTheSheet) {
  EXPECT_EQ(m_scroll.valueShowing(0), 0);
  EXPECT_EQ(m_scroll.valueShowing(-500), 0);
  EXPECT_EQ(m_scroll.valueShowing(kTwipsPerScrollUnit * 42), 42);
  // The point is divided by kTwipsPerScrollUnit and clamped to 0 to Max.
  EXPECT_EQ(m_scroll.valueShowing(1e9), 1971);
}

}  // namespace
}  // namespace kelvane::grid
