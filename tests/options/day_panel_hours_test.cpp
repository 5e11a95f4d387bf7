#include "options/day_panel_hours.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "common/utf8.h"
#include "options/options_window_model.h"
#include "options_window_fixture.h"

namespace kelvane::options {
namespace {

using testing::OptionsWindowTest;

// Every set of one to six days off, as a bit mask of Friday..Thursday.
std::vector<int> everySetOfDaysOff() {
  std::vector<int> sets;
  for (int mask = 1; mask < (1 << kWeekDayCount) - 1; ++mask) sets.push_back(mask);
  return sets;
}

class DayPanelHoursTest : public OptionsWindowTest, public ::testing::WithParamInterface<int> {};

// The hours over a panel belong to the weekday the options window heads it
// with, whichever days are off.
TEST_P(DayPanelHoursTest, EachPanelShowsTheHoursOfTheDayItIsHeadedWith) {
  const int mask = GetParam();
  rig.load();
  DaysOff daysOff{};
  for (int day = 0; day < kWeekDayCount; ++day) {
    daysOff[static_cast<std::size_t>(day)] = ((mask >> day) & 1) != 0;
  }
  const int count = std::popcount(static_cast<unsigned>(mask));
  for (int day = 1; day < kWeekDayCount; ++day) {
    if (!daysOff[static_cast<std::size_t>(day)]) continue;
    // Six days without Friday: Friday goes first, so that no tick is a seventh.
    if (count == 6 && !daysOff[0] && rig.link.label36 == u"6") rig.window.setDayOff(0, false);
    rig.window.setDayOff(day, true);
  }
  if (!daysOff[0]) rig.window.setDayOff(0, false);
  ASSERT_EQ(rig.link.label36, decimalText(std::popcount(static_cast<unsigned>(mask))));

  const int workingDays = kWeekDayCount - std::popcount(static_cast<unsigned>(mask));
  for (int panel = 0; panel < kSchoolHoursRowCount; ++panel) {
    const std::optional<int> weekDay = weekDayOfDayPanel(daysOff, panel);
    const std::optional<int> row = schoolHoursRowOfDayPanel(daysOff, panel);
    if (panel < kSchoolHoursRowCount - workingDays) {
      EXPECT_FALSE(weekDay) << panel;
      EXPECT_FALSE(row) << panel;
      continue;
    }
    ASSERT_TRUE(weekDay) << panel;
    EXPECT_FALSE(daysOff[static_cast<std::size_t>(*weekDay)]) << panel;
    EXPECT_EQ(toUtf8(rig.link.lab[static_cast<std::size_t>(panel)]),
              toUtf8(kDayHeaderNames[static_cast<std::size_t>(*weekDay)]))
        << panel;
    // Row 0 is Saturday's; Friday has no row.
    if (*weekDay == 0) {
      EXPECT_FALSE(row) << panel;
    } else {
      EXPECT_EQ(row, *weekDay - 1) << panel;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySet, DayPanelHoursTest, ::testing::ValuesIn(everySetOfDaysOff()));

TEST(DayPanelHours, FridayAndWednesdayOffLeaveTuesdayAndThursdayTheirOwnHours) {
  const DaysOff daysOff = {true, false, false, false, false, true, false};
  EXPECT_EQ(schoolHoursRowOfDayPanel(daysOff, 5), 5);  // Thursday
  EXPECT_EQ(schoolHoursRowOfDayPanel(daysOff, 4), 3);  // Tuesday
  EXPECT_EQ(schoolHoursRowOfDayPanel(daysOff, 1), 0);  // Saturday
  EXPECT_EQ(schoolHoursRowOfDayPanel(daysOff, 0), std::nullopt);
}

}  // namespace
}  // namespace kelvane::options
