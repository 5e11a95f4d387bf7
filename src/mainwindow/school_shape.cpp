#include "mainwindow/school_shape.h"

#include "grid/grid_layout.h"

namespace kelvane::mainwindow {

int WeeklyLessonLimit(int periodsPerDay, int holidayCount) {
  return periodsPerDay * (kWeekDayCount - holidayCount);
}

int SchoolShape::sectionRows() const { return grid::sectionRowsFor(m_sectionsPerGrade); }

int SchoolShape::WeeklyLessonLimit() const {
  return mainwindow::WeeklyLessonLimit(m_periodsPerDay, m_holidayCount);
}

template <typename T>
void SchoolShape::set(T& field, T value, SchoolShapeChange change) {
  if (field == value) return;
  field = value;
  m_changed.notify(change);
}

void SchoolShape::setClassGroup(grid::ClassGroup classGroup) {
  set(m_classGroup, classGroup, SchoolShapeChange::ClassGroup);
}

void SchoolShape::setSectionsPerGrade(int sections) {
  set(m_sectionsPerGrade, sections, SchoolShapeChange::SectionsPerGrade);
}

void SchoolShape::setPeriodsPerDay(int periods) {
  set(m_periodsPerDay, periods, SchoolShapeChange::PeriodsPerDay);
}

void SchoolShape::setDayOff(int day, bool off) {
  set(m_daysOff[static_cast<std::size_t>(day)], off, SchoolShapeChange::DaysOff);
}

void SchoolShape::setHolidayCount(int count) {
  set(m_holidayCount, count, SchoolShapeChange::HolidayCount);
}

}  // namespace kelvane::mainwindow
