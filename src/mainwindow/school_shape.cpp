/*
 * Derives the section rows and the weekly lesson limit from the stored numbers through grid and
 * register helpers. Every setter passes its member, the new value, the shared change signal and
 * the matching SchoolShapeChange to assignAndNotify, so listeners learn which field changed.
 */
#include "mainwindow/school_shape.h"

#include "grid/grid_layout.h"

namespace kelvane::mainwindow {

int SchoolShape::sectionRows() const { return grid::sectionRowsFor(m_sectionsPerGrade); }

int SchoolShape::WeeklyLessonLimit() const {
  return reg::WeeklyLessonLimit(m_periodsPerDay, m_holidayCount);
}

void SchoolShape::setClassGroup(grid::ClassGroup classGroup) {
  assignAndNotify(m_classGroup, classGroup, m_changed, SchoolShapeChange::ClassGroup);
}

void SchoolShape::setSectionsPerGrade(int sections) {
  assignAndNotify(m_sectionsPerGrade, sections, m_changed, SchoolShapeChange::SectionsPerGrade);
}

void SchoolShape::setPeriodsPerDay(int periods) {
  assignAndNotify(m_periodsPerDay, periods, m_changed, SchoolShapeChange::PeriodsPerDay);
}

void SchoolShape::setDayOff(int day, bool off) {
  // day indexes the fixed-size days-off array without a check, so it must lie in
  // 0..kWeekDayCount-1.
  assignAndNotify(m_daysOff[static_cast<std::size_t>(day)], off, m_changed,
                  SchoolShapeChange::DaysOff);
}

void SchoolShape::setHolidayCount(int count) {
  assignAndNotify(m_holidayCount, count, m_changed, SchoolShapeChange::HolidayCount);
}

}  // namespace kelvane::mainwindow
