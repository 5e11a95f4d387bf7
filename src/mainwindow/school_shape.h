#pragma once

#include <array>

#include "common/observer.h"
#include "grid/class_group.h"
#include "register/school_shape_source.h"

namespace kelvane::mainwindow {

using reg::kWeekDayCount;

enum class SchoolShapeChange {
  ClassGroup,
  SectionsPerGrade,
  PeriodsPerDay,
  DaysOff,
  HolidayCount,
};

// The school's shape: its class group, sections per grade, periods per day
// and days off, as numbers. The option mirrors' handlers compute it once from
// the texts the options window writes into them; every other reader (the
// grid layout, the recount, the register window, later the arrangement and
// the print jobs) takes it from here and never reads a mirror's text. Owned
// once by the main window; listeners hear of each real change.
class SchoolShape final : public reg::SchoolShapeSource {
 public:
  SchoolShape() = default;
  SchoolShape(const SchoolShape&) = delete;
  SchoolShape& operator=(const SchoolShape&) = delete;

  grid::ClassGroup classGroup() const override { return m_classGroup; }
  // `ClassGroupRows`: whether the school uses grade row 0..8.
  bool gradeRowInUse(int gradeRow) const { return m_classGroup.hasGradeRow(gradeRow); }
  int sectionsPerGrade() const override { return m_sectionsPerGrade; }
  // `SectionRows`: rows of section panels per day.
  int sectionRows() const;
  int periodsPerDay() const { return m_periodsPerDay; }
  // `Chk`(day): whether the day is off, day 0 = Friday.
  bool dayOff(int day) const { return m_daysOff[static_cast<std::size_t>(day)]; }
  const std::array<bool, kWeekDayCount>& daysOff() const { return m_daysOff; }
  int HolidayCount() const { return m_holidayCount; }
  int WeeklyLessonLimit() const override;

  void setClassGroup(grid::ClassGroup classGroup);
  void setSectionsPerGrade(int sections);
  void setPeriodsPerDay(int periods);
  void setDayOff(int day, bool off);
  void setHolidayCount(int count);

  const Signal<SchoolShapeChange>& changed() const { return m_changed; }

 private:
  grid::ClassGroup m_classGroup;
  int m_sectionsPerGrade = 0;
  int m_periodsPerDay = 0;
  std::array<bool, kWeekDayCount> m_daysOff{};
  int m_holidayCount = 0;
  Signal<SchoolShapeChange> m_changed;
};

}  // namespace kelvane::mainwindow
