/*
 * Checks hijriFromGregorian against four fixed Gregorian dates, including the last day of one
 * Hijri year and the first day of the next.
 */
#include "common/hijri_date.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(HijriDateTest, ArithmeticCalendar) {
  EXPECT_EQ(hijriFromGregorian(2024, 3, 11), (CalendarDate{1445, 9, 1}));
  EXPECT_EQ(hijriFromGregorian(2023, 7, 19), (CalendarDate{1445, 1, 1}));
  EXPECT_EQ(hijriFromGregorian(2023, 7, 18), (CalendarDate{1444, 12, 29}));
  EXPECT_EQ(hijriFromGregorian(2000, 1, 1), (CalendarDate{1420, 9, 24}));
}

}  // namespace
}  // namespace kelvane
