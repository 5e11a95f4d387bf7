/*
 * Builds a made-up school as a timetable document: options are set from the plan, each
 * class-section's weekly periods are split into subject shares, and one register row is added for
 * each subject and class-section. Rows go subject by subject, with classes in grade-then-section
 * order, numbered from 1. The declared total is one class-section's periods times the number of
 * class-sections.
 */
#include "school_generator.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "common/text_value.h"
#include "grid/cell_index.h"
#include "grid/class_group.h"
#include "register/assignment_entry.h"

namespace kelvane::tools {
namespace {

// Shares of one class-section's subjects that add up to total: a few large
// subjects, then smaller ones (42 periods give 6, 5, 5, 5, 4, 4, 4, 3, 3, 3).
std::vector<int> subjectShares(int total) {
  // After the pattern, shares of 1 follow. The last share is clipped to what is left, and a total
  // of zero or less gives no shares.
  constexpr int kPattern[] = {6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2};
  std::vector<int> shares;
  int left = total;
  for (std::size_t k = 0; left > 0; ++k) {
    const int share = std::min(left, k < std::size(kPattern) ? kPattern[k] : 1);
    shares.push_back(share);
    left -= share;
  }
  return shares;
}

}  // namespace

options::TimetableDocument generateSchool(const SchoolPlan& plan) {
  options::TimetableDocument document = options::emptyTimetableDocument();
  document.cellTexts.assign(grid::kCellCount, u"");
  options::SchoolOptionValues& values = document.options;
  values.comboIndex(options::OptionCombo::ClassGroup) = 0;
  // 3 periods a day map to index 0, and 7 map to index 4.
  values.comboIndex(options::OptionCombo::PeriodsPerDay) = plan.periodsPerDay - 3;
  values.comboIndex(options::OptionCombo::SectionsPerGrade) = plan.sections - 1;
  values.holidayDays = {0, 0, 0, 0, 0, 0, 0};
  for (int day = 0; day < plan.daysOff; ++day) {
    // The first day off is index 0, and later ones fill from the last index backwards.
    values.holidayDays[static_cast<std::size_t>(day == 0 ? 0 : options::kWeekDayCount - day)] = 1;
  }
  const grid::ClassGroup classGroup =
      grid::ClassGroup::fromText(options::comboItems(options::OptionCombo::ClassGroup)[0]);

  const int week = plan.periodsPerDay * (7 - plan.daysOff);
  // 7 periods a day and one day off give 42; with sixthFree, 42 - 7 = 35.
  const int classTotal = plan.sixthFree ? week - week / 6 : week;
  const std::vector<int> shares = subjectShares(classTotal);
  std::vector<std::pair<int, int>> classes;  // grade column, section
  for (int grade = 0; grade < plan.grades; ++grade) {
    for (int section = 0; section < plan.sections; ++section) classes.emplace_back(grade, section);
  }
  int serial = 0;
  for (std::size_t subject = 0; subject < shares.size(); ++subject) {
    const int share = shares[subject];
    // A load of 24 and a share of 6 give each teacher 4 class-sections, so class k goes to teacher
    // k/4 + 1.
    const int perTeacher = std::max(1, plan.teacherLoad / share);
    for (std::size_t k = 0; k < classes.size(); ++k) {
      const auto [grade, section] = classes[k];
      // A single '1' marks this row's class slot.
      std::u16string mask(grid::kClassSlotCount, u'0');
      mask[static_cast<std::size_t>(
          grid::ClassSlot(grid::GradeColumn(grade), section).itemIndex())] = u'1';
      reg::AssignmentRow row;
      row.teacher = u"ماموستا " + decimalText(static_cast<long long>(subject + 1)) + u"-" +
                    decimalText(static_cast<long long>(k) / perTeacher + 1);
      row.subject = u"بابهت " + decimalText(static_cast<long long>(subject + 1));
      row.shareText = decimalText(share);
      row.classText = reg::ClassText(mask, classGroup);
      row.classMask = mask;
      document.rows.push_back({++serial, std::move(row)});
    }
  }
  document.declaredTotal =
      decimalText(static_cast<long long>(classTotal) * static_cast<long long>(classes.size()));
  return document;
}

}  // namespace kelvane::tools
