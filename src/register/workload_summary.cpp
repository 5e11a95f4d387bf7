/*
 * Computes the register's weekly workload: each class slot's total of shares over the rows that
 * teach it and each teacher's total, kept as class total labels and sorted teacher lines.
 * WorkloadSummary holds these with the summary and locate switches and the selected line, and
 * reports each change through m_changed by kind. run computes them when the switch is set or
 * refresh is asked for; the showArrange and showPrinted operations overwrite the same labels and
 * lines with figures handed in. LocateTeacher maps the selected line back to a register row
 * through m_entry.
 */
#include "register/workload_summary.h"

#include <algorithm>
#include <utility>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "register/assignment_entry.h"
#include "register/register_form.h"
#include "register/register_sort_keys.h"
#include "register/school_shape_source.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

constexpr int kPumpPasses = 10;

std::u16string decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Folds only ASCII A to Z; every other letter compares exactly.
char16_t foldCase(char16_t ch) { return ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch; }

bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  if (prefix.size() > text.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char16_t a, char16_t b) { return foldCase(a) == foldCase(b); });
}

}  // namespace

std::array<int, grid::kClassSlotCount> ClassWeekTotals(const TeacherRegister& teacherRegister) {
  std::array<int, grid::kClassSlotCount> totals{};
  for (int i = 0; i < teacherRegister.rowCount(); ++i) {
    const AssignmentRow& row = teacherRegister.row(i);
    const int share = static_cast<int>(row.share());
    for (int k = 1; k <= grid::kClassSlotCount; ++k) {
      // A row adds its whole share to every slot it teaches: share 3 over slots 1 and 5 adds 3 to
      // totals[0] and totals[4].
      if (row.teaches(grid::ClassSlot(k))) totals[static_cast<std::size_t>(k - 1)] += share;
    }
  }
  return totals;
}

std::vector<TeacherTotal> TeacherTotals(const TeacherRegister& teacherRegister, int limit) {
  std::vector<TeacherTotal> totals;
  for (int i = 0; i < teacherRegister.rowCount(); ++i) {
    const AssignmentRow& row = teacherRegister.row(i);
    // Linear search keeps teachers in order of first appearance and matches names exactly.
    auto found = std::find_if(totals.begin(), totals.end(),
                              [&](const TeacherTotal& t) { return t.name == row.teacher; });
    if (found == totals.end())
      found = totals.insert(totals.end(), TeacherTotal{row.teacher, 0, false});
    found->total += static_cast<int>(row.share());
  }
  // Over the limit only when strictly greater: with limit 24, a total of 25 is marked and 24 is
  // not.
  for (TeacherTotal& total : totals) total.overLimit = total.total > limit;
  return totals;
}

std::u16string teacherTotalLine(const TeacherTotal& total) {
  std::u16string line = u"  ";
  // Pads totals under 10 to two digits, so total 7 with name N gives "  07      N", and text order
  // over the lines follows the total for totals 0 to 99.
  if (total.total < 10) line += u"0";
  line += decimal(total.total) + u"      " + total.name;
  if (total.overLimit) line += kOverLimitMark;
  return line;
}

std::u16string teacherOfLine(std::u16string_view line) {
  // Two blanks, the total's digits, six blanks.
  std::size_t start = 2;
  while (start < line.size() && line[start] != u' ') ++start;
  // For "  07      N" the scan stops at the blank at index 4, and six more blanks put the name at
  // index 10.
  start = std::min(line.size(), start + 6);
  std::u16string_view name = line.substr(start);
  if (name.size() >= kOverLimitMark.size() &&
      name.substr(name.size() - kOverLimitMark.size()) == kOverLimitMark) {
    name.remove_suffix(kOverLimitMark.size());
  }
  return std::u16string(name);
}

WorkloadSummary::WorkloadSummary(TeacherRegister& teacherRegister, RegisterForm& form,
                                 Scheduler& scheduler, const SchoolShapeSource& shape)
    : m_register(teacherRegister), m_form(form), m_scheduler(scheduler), m_shape(shape) {}

void WorkloadSummary::setSwitch(bool ticked) {
  if (ticked == m_ticked) return;
  m_ticked = ticked;
  m_changed.notify(SummaryChange::Switch);
  run(true);
}

void WorkloadSummary::Label10_Click() { setSwitch(!m_ticked); }

void WorkloadSummary::refresh() { run(false); }

void WorkloadSummary::clearTeacherLines() {
  m_teacherLines.clear();
  m_selectedLine = -1;
  m_changed.notify(SummaryChange::Panels);
}

void WorkloadSummary::run(bool paced) {
  m_form.setColumnsVisible(true);
  m_teacherLines.clear();
  m_selectedLine = -1;
  // Unticked, the lines and count are emptied but the class total labels keep whatever they last
  // showed.
  if (!m_ticked) {
    m_teacherCount.clear();
    m_form.setColumnsVisible(true);
    if (paced) m_form.setEnabled(true);
    m_changed.notify(SummaryChange::Panels);
    return;
  }
  // Paced runs disable the form and hide its columns, then pump the scheduler so those changes are
  // drawn before the long work begins.
  if (paced) {
    m_form.setEnabled(false);
    m_form.setColumnsVisible(false);
    m_scheduler.pump(kPumpPasses);
  }
  const int limit = m_shape.WeeklyLessonLimit();
  const std::array<int, grid::kClassSlotCount> totals = ClassWeekTotals(m_register);
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const grid::ClassSlot slot(k);
    ClassTotalLabel& label = m_classTotals[static_cast<std::size_t>(slot.itemIndex())];
    const int total = totals[static_cast<std::size_t>(slot.itemIndex())];
    // Letters of a slot whose class box is hidden take the letter background colour as their own
    // colour, so they disappear.
    label.visible = m_form.classBox(slot).visible;
    label.letterForeColor = label.visible ? grid::Color{0xFFFFFF} : SectionLetterBackColor;
    // A label no row touches keeps "00".
    label.text = total == 0 ? std::u16string(u"00") : decimal(total);
    // Compared against the school's weekly lesson limit: over it is OverLimitColor, equal or under
    // is WithinLimitColor.
    label.backColor = total > limit ? OverLimitColor : WithinLimitColor;
  }
  if (paced) {
    m_register.RegisterExchangeSort(nameShareSubjectKey, [this] { m_scheduler.pump(kPumpPasses); });
  } else {
    m_register.RegisterExchangeSort(nameShareSubjectKey);
  }
  const std::vector<TeacherTotal> teachers = TeacherTotals(m_register, limit);
  for (const TeacherTotal& teacher : teachers) m_teacherLines.push_back(teacherTotalLine(teacher));
  std::sort(m_teacherLines.begin(), m_teacherLines.end());
  m_teacherCount = decimal(static_cast<long long>(teachers.size()));
  m_form.setPleaseWaitVisible(false);
  m_form.setColumnsVisible(true);
  if (paced) m_form.setEnabled(true);
  m_changed.notify(SummaryChange::Panels);
}

void WorkloadSummary::setClassTotalBackColors(
    const std::array<grid::Color, grid::kClassSlotCount>& colors) {
  bool changed = false;
  for (std::size_t k = 0; k < colors.size(); ++k) {
    // Every colour is stored even after a difference is found; the notice goes out only if one of
    // them changed, and its kind lets the view repaint colours alone.
    changed = changed || m_classTotals[k].backColor != colors[k];
    m_classTotals[k].backColor = colors[k];
  }
  if (changed) m_changed.notify(SummaryChange::ClassTotalColors);
}

void WorkloadSummary::showArrangeClassTotals(const std::array<int, grid::kClassSlotCount>& totals) {
  for (std::size_t k = 0; k < totals.size(); ++k) {
    ClassTotalLabel& label = m_classTotals[k];
    label.text = totals[k] == 0 ? std::u16string(u"00") : decimal(totals[k]);
    // Uses kArrangeClassTotalMark rather than the school limit, and leaves visibility and letter
    // colours as run set them.
    label.backColor = totals[k] > kArrangeClassTotalMark ? OverLimitColor : ArrangeWithinColor;
  }
  m_changed.notify(SummaryChange::Panels);
}

void WorkloadSummary::showPrintedClassTotals(
    const std::array<std::u16string, grid::kClassSlotCount>& captions) {
  for (std::size_t k = 0; k < captions.size(); ++k) m_classTotals[k].text = captions[k];
  m_changed.notify(SummaryChange::Panels);
}

void WorkloadSummary::showArrangeTeacherLines(std::vector<std::u16string> lines) {
  std::sort(lines.begin(), lines.end());
  m_teacherLines = std::move(lines);
  m_selectedLine = -1;
  m_changed.notify(SummaryChange::Panels);
}

void WorkloadSummary::setLocateTicked(bool ticked) {
  if (ticked == m_locateTicked) return;
  m_locateTicked = ticked;
  m_changed.notify(SummaryChange::Switch);
  if (ticked) LocateTeacher();
}

void WorkloadSummary::lineClicked(int line) {
  m_selectedLine = line >= 0 && line < static_cast<int>(m_teacherLines.size()) ? line : -1;
  m_changed.notify(SummaryChange::Panels);
  if (m_locateTicked) LocateTeacher();
}

void WorkloadSummary::LocateTeacher() {
  if (!m_entry || m_selectedLine < 0) return;
  const std::u16string name =
      teacherOfLine(m_teacherLines[static_cast<std::size_t>(m_selectedLine)]);
  int found = -1;
  // An exact name match wins; only when none exists does the second pass take the first row whose
  // name starts with the line's name, ignoring ASCII case.
  for (int i = 0; i < m_register.rowCount() && found < 0; ++i) {
    if (m_register.row(i).teacher == name) found = i;
  }
  for (int i = 0; i < m_register.rowCount() && found < 0; ++i) {
    if (startsWithIgnoringCase(m_register.row(i).teacher, name)) found = i;
  }
  // With no match, -1 goes to selectRow as is and the top row is left unchanged.
  m_entry->selectRow(found);
  if (found >= 0) m_entry->setTopRow(found);
}

}  // namespace kelvane::reg
