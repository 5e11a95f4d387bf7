/*
 * Checks the progress form Form0 and the elapsed-time text. Covered are bar width and caption from
 * a percentage caption, gauge image positions, the countdown's status layout, a letter
 * substitution in the clash line, and change notifications. Each test calls Form_Load before
 * setting anything.
 */
#include "generation/form0.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvane::generation {
namespace {

struct BarCase {
  std::u16string caption;
  int width;
  std::u16string shown;
};

class Form0BarTest : public ::testing::TestWithParam<BarCase> {};

// Width is 15 plus 280 for each full six percent. For 57 % that is 9 steps, 15 + 2520 = 2535, and
// for 100 % it is 16 steps, 4495. Above 100 both the width and the caption stop at 100%.
TEST_P(Form0BarTest, TheBarGrowsEverySixPercent) {
  Form0 form0;
  form0.Form_Load();
  form0.setL1(u"x");
  form0.setL1(GetParam().caption);
  EXPECT_EQ(form0.barWidth(), GetParam().width);
  EXPECT_EQ(form0.L1(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Captions, Form0BarTest,
                         ::testing::Values(BarCase{u"0%", 15, u"0%"}, BarCase{u"6 %", 295, u"6 %"},
                                           BarCase{u"57 %", 2535, u"57 %"},
                                           BarCase{u"100 %", 4495, u"100 %"},
                                           BarCase{u"101", 4495, u"100%"},
                                           // Capped as the caption is, not clipped by the frame.
                                           BarCase{u"107 %", 4495, u"100%"},
                                           BarCase{u"133 %", 4495, u"100%"}));

struct ElapsedCase {
  double from;
  double to;
  std::u16string text;
};

class ElapsedTimeTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTimeTest, RoundsToTheNearestSecondAndWrapsAtMidnight) {
  EXPECT_EQ(elapsedTimeText(GetParam().from, GetParam().to), GetParam().text);
}

// 158.5 − 100 = 58.5 shows as 58, while 3599.6 rounds up to the hour. A start ten seconds before
// midnight and an end at 20 give 30 seconds, and 86399.6 rounds to a full day, shown as zero.
INSTANTIATE_TEST_SUITE_P(Spans, ElapsedTimeTest,
                         ::testing::Values(ElapsedCase{100, 100 + 3599.3, u"00:59:59"},
                                           ElapsedCase{100, 100 + 3599.6, u"01:00:00"},
                                           ElapsedCase{100, 158.5, u"00:00:58"},
                                           ElapsedCase{23 * 3600 + 59 * 60 + 50, 20, u"00:00:30"},
                                           ElapsedCase{0, 86399.6, u"00:00:00"}));

TEST(Form0Test, TheGaugesFollowTheirPercentages) {
  Form0 form0;
  form0.Form_Load();
  EXPECT_FALSE(form0.orderGaugeVisible());
  EXPECT_FALSE(form0.fillGaugeVisible());
  form0.setLabel2(u"50 %");
  // Both gauge images move up as their percentage grows. At 120 % Image1 stops at 0, while Image2
  // goes on to -132.
  EXPECT_EQ(form0.Image1Top(), 330);
  form0.setLabel2(u"120 %");
  EXPECT_EQ(form0.Image1Top(), 0);
  form0.setLabel1(u"05 %");
  EXPECT_EQ(form0.Image2Top(), 627);
  form0.setLabel1(u"120 %");
  EXPECT_EQ(form0.Image2Top(), -132);
}

TEST(Form0Test, TheCountdownPicksTheLayout) {
  Form0 form0;
  form0.Form_Load();
  form0.setL6(u"03", true);
  EXPECT_FALSE(form0.statusLayout().animationShown);
  EXPECT_EQ(form0.statusLayout().height, 1590);
  EXPECT_EQ(form0.statusLayout().frameHeight, 1650);
  form0.setL6(u"00", true);
  EXPECT_FALSE(form0.statusLayout().animationShown);
  // The animation layout appears only when the countdown reaches 00 with false; with true, even 00
  // keeps the taller layout.
  form0.setL6(u"01", false);
  form0.setL6(u"00", false);
  EXPECT_TRUE(form0.statusLayout().animationShown);
  EXPECT_EQ(form0.statusLayout().top, 1530);
  EXPECT_EQ(form0.statusLayout().height, 810);
  EXPECT_EQ(form0.Picture3BackColor(), kCountdownPanelColor);
}

TEST(Form0Test, TheClashLineSpellsWawWithFatha) {
  Form0 form0;
  form0.Form_Load();
  form0.setL8(u"day:   پؤلى1-هؤبهى أ");
  EXPECT_EQ(form0.L8(), u"day:   پوَلى1-هوَبهى أ");
}

TEST(Form0Test, ChangesAreHeardOnlyWhenSomethingChanged) {
  Form0 form0;
  form0.Form_Load();
  int heard = 0;
  const ScopedConnection connection = form0.changed().connect([&](Form0Change) { ++heard; });
  form0.setL7(u"a");
  // Setting the same text again, and calling setElapsedVisible(false) right after Form_Load, are
  // not heard, so the count stays at one.
  form0.setL7(u"a");
  form0.setElapsedVisible(false);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace kelvane::generation
