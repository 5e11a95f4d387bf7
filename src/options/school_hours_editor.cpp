/*
 * Edits the six rows of school-hours captions that SchoolOptions holds, and refreshes the main
 * window's `TimeSchool` label for a row after each caption write. A click on a cell makes it the
 * spinner target of its group (AM/PM, minute, hour). A spinner step changes that cell in the
 * clicked row and in every later row. Every row's minutes and hours for that group are then
 * wrapped back into range and padded to two digits. All writes go through setCaption, so an empty
 * caption becomes its default before the row is shown.
 */
#include "options/school_hours_editor.h"

#include <cassert>
#include <cstddef>

#include "common/text_value.h"
#include "options/main_window_link.h"

namespace kelvane::options {
namespace {

constexpr std::size_t kFromGroup = 0;
constexpr std::size_t kToGroup = 1;
constexpr long long kLastMinute = 59;
constexpr long long kFirstHour = 1;
constexpr long long kLastHour = 12;

std::size_t groupIndex(HoursGroup group) {
  return group == HoursGroup::From ? kFromGroup : kToGroup;
}

int firstCellOf(HoursGroup group) { return group == HoursGroup::From ? FromAmPm : ToAmPm; }

bool isMinute(int cell) { return cell == FromMinute || cell == ToMinute; }

}  // namespace

std::u16string schoolHoursRowText(const SchoolHoursRow& row) {
  return row[ToHour] + u":" + row[ToMinute] + u" " + row[ToAmPm] + u"  -  " + row[FromHour] + u":" +
         row[FromMinute] + u" " + row[FromAmPm];
}

// Cells 0..2 belong to the from-group and cells 3..5 to the to-group.
HoursGroup groupOf(int cell) { return cell < ToAmPm ? HoursGroup::From : HoursGroup::To; }

SchoolHoursEditor::SchoolHoursEditor(SchoolOptions& options, MainWindowLink& link)
    : m_options(options), m_link(link) {
  // Every row starts with both hour cells as targets, so the spinners step hours until a cell is
  // clicked.
  for (auto& row : m_targets) row = {FromHour, ToHour};
}

int SchoolHoursEditor::spinnerTarget(int row, HoursGroup group) const {
  return m_targets[static_cast<std::size_t>(row)][groupIndex(group)];
}

bool SchoolHoursEditor::isSpinnerTarget(int row, int cell) const {
  return spinnerTarget(row, groupOf(cell)) == cell;
}

void SchoolHoursEditor::T_Click(int row, int cell) {
  assert(row >= 0 && row < kSchoolHoursRowCount && cell >= 0 && cell < kSchoolHoursFieldCount);
  int& target = m_targets[static_cast<std::size_t>(row)][groupIndex(groupOf(cell))];
  // Clicking the current target again notifies no one, so listeners hear only of real changes.
  if (target == cell) return;
  target = cell;
  m_targetsChanged.notify(row);
}

void SchoolHoursEditor::setCaption(int row, int cell, std::u16string_view caption) {
  m_options.setSchoolHoursCaption(row, cell, caption);
  captionChanged(row, cell);
}

void SchoolHoursEditor::captionsChanged() {
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) captionChanged(row, cell);
  }
}

void SchoolHoursEditor::captionChanged(int row, int cell) {
  // This writes straight to the options rather than through setCaption, which would run this
  // handling again.
  if (m_options.schoolHoursRow(row)[static_cast<std::size_t>(cell)].empty()) {
    m_options.setSchoolHoursCaption(row, cell,
                                    defaultSchoolHoursRow()[static_cast<std::size_t>(cell)]);
  }
  m_link.setTimeSchool(row, schoolHoursRowText(m_options.schoolHoursRow(row)));
}

void SchoolHoursEditor::VScroll_Change(int row, HoursGroup group, int value) {
  // A return to SpinnerRest after a step falls out here, so one arrow press steps only once.
  if (value != kSpinnerStepForward && value != kSpinnerStepBack) return;
  const bool forward = value == kSpinnerStepForward;
  const int cell = spinnerTarget(row, group);
  std::u16string stepped;
  // The AM/PM cell is set, not toggled: forward always gives PM and back always gives AM.
  if (cell == firstCellOf(group)) {
    stepped = forward ? u"PM" : u"AM";
  } else {
    const long long number =
        valueOfText(m_options.schoolHoursRow(row)[static_cast<std::size_t>(cell)]);
    // For example, a minute of "09" stepped forward gives 10, which is written as "10".
    stepped = decimalText(forward ? number + 1 : number - 1);
  }
  // Later rows follow the step; earlier rows keep their captions.
  for (int later = row; later < kSchoolHoursRowCount; ++later) setCaption(later, cell, stepped);

  // The From group gives minute 1 and hour 2, and the To group gives 4 and 5, as in
  // SchoolHoursCell.
  const int minute = firstCellOf(group) + 1;
  const int hour = minute + 1;
  for (int any = 0; any < kSchoolHoursRowCount; ++any) {
    keepInRange(any, minute);
    keepInRange(any, hour);
  }
}

// Minutes and hours wrap on their own: 59 + 1 gives 00 without touching the
// hour, 12 + 1 gives 01 without touching AM or PM.
void SchoolHoursEditor::keepInRange(int row, int cell) {
  const std::u16string& caption = m_options.schoolHoursRow(row)[static_cast<std::size_t>(cell)];
  const long long number = valueOfText(caption);
  if (isMinute(cell)) {
    // For example, 59 + 1 = 60 becomes "00", an hour of 13 becomes "01", and an hour of 0 becomes
    // "12".
    if (number > kLastMinute) setCaption(row, cell, u"00");
    if (number < 0) setCaption(row, cell, u"59");
  } else {
    if (number < kFirstHour) setCaption(row, cell, u"12");
    if (number > kLastHour) setCaption(row, cell, u"01");
  }
  const std::u16string& kept = m_options.schoolHoursRow(row)[static_cast<std::size_t>(cell)];
  // This reads the caption again because the writes above may have replaced it, then pads a single
  // digit, so "7" becomes "07".
  if (kept.size() == 1) setCaption(row, cell, u"0" + kept);
}

}  // namespace kelvane::options
