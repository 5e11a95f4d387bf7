#pragma once

namespace kelvane {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..30
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The arithmetic (tabular) Hijri date of a Gregorian date: 30-year cycles
// with the leap years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29, months of
// 30 and 29 days in turn, and 1 Muharram 1 on Friday 16 July 622 (Julian).
CalendarDate hijriFromGregorian(int year, int month, int day);

}  // namespace kelvane
