/*
 * Runs the about box on virtual time. openOver records the box's place after every Place change
 * while Form_Load and the clock play out, so each test reads the whole motion as a list of
 * rectangles. The box opens at the main window's bottom edge, rises in 240-twip steps to its stop,
 * then grows to full height and stops its timer.
 */
#include "mainwindow/about_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "common/scheduler.h"
#include "common/virtual_clock.h"

namespace kelvane::mainwindow {
namespace {

using namespace std::chrono_literals;

class AboutBoxTest : public ::testing::Test {
 protected:
  // The tops and heights after each tick until the timer stops.
  void openOver(const TwipsRect& mainWindow) {
    // Only Place changes enter ticks, one entry per move or growth step.
    const ScopedConnection connection = box.changed().connect([this](AboutBoxChange change) {
      if (change == AboutBoxChange::Place) ticks.push_back(box.place());
    });
    box.Form_Load(mainWindow);
    opened = box.place();
    // The whole rise and growth play out inside this call, bounded at 10 s of virtual time.
    clock.runUntilIdle(10s);
  }

  // Ticks before the first grown one are the rising steps; a box that never rose would give 0.
  int risingTicks() const {
    int count = 0;
    while (count < static_cast<int>(ticks.size()) &&
           ticks[static_cast<std::size_t>(count)].height == kForm5OpeningHeight)
      ++count;
    return count;
  }

  // Declared in build order: the scheduler needs the clock, and the box needs the scheduler.
  VirtualClock clock;
  Scheduler scheduler{clock};
  AboutBox box{scheduler};
  TwipsRect opened;
  std::vector<TwipsRect> ticks;
};

TEST_F(AboutBoxTest, OpensBelowTheMainWindowRisesThenGrowsToItsFullHeight) {
  // The main window's bottom edge, 1200 + 11520 = 12720, becomes the opening top.
  openOver({.left = 600, .top = 1200, .width = 20490, .height = 11520});

  EXPECT_EQ(opened, (TwipsRect{4400, 12720, kForm5Width, kForm5OpeningHeight}));
  EXPECT_EQ(box.riseStop(), 4200);
  // 12720 - 36 x 240 = 4080 is the first top not below 4200.
  ASSERT_EQ(risingTicks(), 36);
  EXPECT_EQ(ticks[35].top, 4080);
  EXPECT_EQ(ticks.size(), 36u + 31u);
  EXPECT_EQ(ticks.back(), (TwipsRect{4400, 4080, kForm5Width, kForm5Height}));
  // The 30th growth tick is 30 whole steps up; the 31st and last is full height.
  EXPECT_EQ(ticks[36 + 29].height, kForm5OpeningHeight + 30 * kForm5GrowStep);
  EXPECT_FALSE(scheduler.isRunning(TimerId::Form5Timer1));
  EXPECT_TRUE(box.shown());
}

TEST_F(AboutBoxTest, NearTheTopOfTheScreenTheRisingStopsAtTheFirstTickAtTheStop) {
  // A main window only a little taller than the stop: one step reaches it.
  openOver({.left = 0, .top = -300, .width = 20490, .height = 3100});

  // -300 + 3100 = 2800 is again the main window's bottom edge; one step gives 2800 - 240 = 2560.
  EXPECT_EQ(opened.top, 2800);
  ASSERT_EQ(risingTicks(), 1);
  EXPECT_EQ(ticks[0].top, 2560);
  EXPECT_EQ(ticks.back(), (TwipsRect{3800, 2560, kForm5Width, kForm5Height}));
  EXPECT_EQ(ticks.size(), 1u + 31u);
}

TEST_F(AboutBoxTest, ThePictureClosesTheBoxEvenWhileItMoves) {
  box.Form_Load({.left = 0, .top = 0, .width = 20490, .height = 11520});
  clock.advance(4ms);
  box.Image1MouseDown();
  EXPECT_FALSE(box.shown());
  EXPECT_FALSE(scheduler.isRunning(TimerId::Form5Timer1));
}

TEST_F(AboutBoxTest, TheAddressTakesItsHoverColourOverItselfAndGivesItBackOverThePicture) {
  box.Label1MouseMove();
  EXPECT_EQ(box.Label1ForeColor(), kForm5AddressHoverColor);
  box.Image1MouseMove();
  EXPECT_EQ(box.Label1ForeColor(), kForm5AddressColor);
}

}  // namespace
}  // namespace kelvane::mainwindow
