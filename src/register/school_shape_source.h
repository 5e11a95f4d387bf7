#pragma once

#include "grid/class_group.h"

namespace kelvane::reg {

// The days of a week, the days off among them.
inline constexpr int kWeekDayCount = 7;

// PeriodsPerDay x (7 - HolidayCount): the most lessons a teacher or a
// class-section can have in a week.
constexpr int WeeklyLessonLimit(int periodsPerDay, int holidayCount) {
  return periodsPerDay * (kWeekDayCount - holidayCount);
}

// What the register window reads of the school's shape. The main window keeps
// the shape, computed once from its option mirrors, and implements this.
class SchoolShapeSource {
 public:
  virtual ~SchoolShapeSource() = default;
  virtual grid::ClassGroup classGroup() const = 0;
  // SectionsPerGrade, the number at the start of the sections text.
  virtual int sectionsPerGrade() const = 0;
  // `WeeklyLessonLimit` of the school's periods per day and days off.
  virtual int WeeklyLessonLimit() const = 0;
};

}  // namespace kelvane::reg
