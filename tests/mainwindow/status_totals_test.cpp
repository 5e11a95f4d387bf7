/*
 * Checks how StatusTotals turns lesson counts into its captions, the lessons-left figure and the
 * row list's colour, and which change notices it sends while doing so.
 */
#include "mainwindow/status_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane::mainwindow {
namespace {

struct LessonsLeftCase {
  const char* name;
  long long lessonsLeft;
  std::vector<int> remaining;
  std::u16string_view label48;
  grid::Color rowListColor;
};

class LessonsLeftTest : public ::testing::TestWithParam<LessonsLeftCase> {};

TEST_P(LessonsLeftTest, Label48ColoursTheRowList) {
  const LessonsLeftCase& c = GetParam();
  StatusTotals status;
  std::vector<std::u16string> written;
  // Records the label at each LessonsLeft notice; the connection lasts only for this scope.
  const ScopedConnection connection = status.changed().connect([&](StatusChange change) {
    if (change == StatusChange::LessonsLeft) written.push_back(status.Label48());
  });
  status.showLessonsLeft(c.lessonsLeft, c.remaining);
  EXPECT_EQ(status.Label48(), c.label48);
  EXPECT_EQ(status.rowListColor(), c.rowListColor);
  // Emptied and written again: the same number is written once more.
  status.showLessonsLeft(c.lessonsLeft, c.remaining);
  const std::u16string label48(c.label48);
  // Expected order: the first write, the emptying, then the same number again.
  EXPECT_EQ(written, (std::vector<std::u16string>{label48, u"", label48}));
}

// In these cases the list turns yellow only when nothing is left and no row still has lessons
// left; a negative total keeps the pale colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonsLeftTest,
    ::testing::Values(
        LessonsLeftCase{"RowsWithLessonsLeftKeepThePaleColour", 0, {0, 1, 0}, u"0", 0xD7FFF7},
        LessonsLeftCase{"EverythingPlacedTurnsTheListYellow", 0, {0, -10, 0}, u"0", 0xC0FFFF},
        LessonsLeftCase{"TooManyPlacedKeepsThePaleColour", -2, {0}, u"-2", 0xD7FFF7}),
    [](const ::testing::TestParamInfo<LessonsLeftCase>& info) { return info.param.name; });

TEST(StatusTotalsTest, TheCountsGiveTheTotalsAndTheirCaptions) {
  StatusTotals status;
  // Before any counts are set there is no lessons-left figure.
  EXPECT_EQ(status.lessonsLeft(), std::nullopt);
  // Worked numbers: placed 2 + 3 = 5, and the total "20" minus 5 leaves 15.
  status.setCounts({0, 2, 3}, u"20", std::vector<int>{1, 0});
  EXPECT_EQ(status.PlacedTotal(), 5);
  EXPECT_EQ(status.placedCount(0), 2);
  EXPECT_EQ(status.placedCount(1), 3);
  EXPECT_EQ(status.placedCount(2), 0);
  EXPECT_EQ(status.Label21(), u"5");
  EXPECT_EQ(status.Label32(), totalsLine(u"20", 5));
  EXPECT_EQ(status.lessonsLeft(), 15);
  EXPECT_EQ(status.Label48(), u"15");
}

}  // namespace
}  // namespace kelvane::mainwindow
