/*
 * Converts a Gregorian date to the tabular Hijri date by way of the Julian day number: the days
 * since the Hijri epoch are split into 30-year cycles, and then into year, month and day by
 * integer arithmetic.
 */
#include "common/hijri_date.h"

namespace kelvane {
namespace {

constexpr long kHijriEpochDayNumber = 1948440;

long julianDayNumber(int year, int month, int day) {
  // a is 1 for January and February, so they count as months 10 and 11 of the year before; month 1
  // gives m = 10.
  const long a = (14 - month) / 12;
  const long y = year + 4800 - a;
  const long m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

}  // namespace

CalendarDate hijriFromGregorian(int year, int month, int day) {
  long l = julianDayNumber(year, month, day) - kHijriEpochDayNumber + 10632;
  const long n = (l - 1) / 10631;
  l = l - 10631 * n + 354;
  const long j = ((10985 - l) / 5316) * ((50 * l) / 17719) + (l / 5670) * ((43 * l) / 15238);
  l = l - ((30 - j) / 15) * ((17719 * j) / 50) - (j / 16) * ((15238 * j) / 43) + 29;
  const long hijriMonth = (24 * l) / 709;
  const long hijriDay = l - (709 * hijriMonth) / 24;
  const long hijriYear = 30 * n + j - 30;
  return {static_cast<int>(hijriYear), static_cast<int>(hijriMonth), static_cast<int>(hijriDay)};
}

}  // namespace kelvane
