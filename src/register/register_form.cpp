/*
 * Holds the register window's state other than the register itself, and reports each real change
 * through changed(), tagged with the matching FormChange. The setters compare before storing, so
 * an unchanged value sends nothing. The constructor subscribes to the register's changes and ends
 * a pending edit whenever the rows change, because an edit names its row by position. The
 * ScopedConnection ties that subscription to the form's lifetime.
 */
#include "register/register_form.h"

#include <cassert>
#include <utility>

#include "register/teacher_register.h"

namespace kelvane::reg {

RegisterForm::RegisterForm(const TeacherRegister& teacherRegister)
    : m_registerConnection(teacherRegister.changed().connect([this](RegisterChange change) {
        // Register changes other than Rows leave the edit running.
        if (change == RegisterChange::Rows) cancelEdit();
      })) {}

template <typename Field, typename Value>
void RegisterForm::assign(Field& field, const Value& value, FormChange change) {
  // Ticking an already ticked box, for example, sends no notification.
  if (field == value) return;
  field = value;
  m_changed.notify(change);
}

const ClassBox& RegisterForm::classBox(grid::ClassSlot slot) const {
  return m_classBoxes[static_cast<std::size_t>(slot.itemIndex())];
}

ClassBox& RegisterForm::mutableClassBox(grid::ClassSlot slot) {
  return m_classBoxes[static_cast<std::size_t>(slot.itemIndex())];
}

void RegisterForm::setClassBoxTicked(grid::ClassSlot slot, bool ticked) {
  assign(mutableClassBox(slot).ticked, ticked, FormChange::ClassBoxes);
}

void RegisterForm::setClassBoxColors(grid::ClassSlot slot, grid::Color back, grid::Color fore) {
  // Both colours are set on a copy and assigned as one box, so the pair sends one notification, or
  // none when neither changes.
  ClassBox box = classBox(slot);
  box.backColor = back;
  box.foreColor = fore;
  assign(mutableClassBox(slot), box, FormChange::ClassBoxes);
}

void RegisterForm::setClassBoxVisible(grid::ClassSlot slot, bool visible) {
  assign(mutableClassBox(slot).visible, visible, FormChange::ClassBoxes);
}

void RegisterForm::ResetClassBoxes() {
  bool changed = false;
  for (ClassBox& box : m_classBoxes) {
    // Visibility is taken from the box itself, so a reset never shows or hides one.
    const ClassBox reset{false, RegisterDarkColor, WhiteColor, box.visible};
    changed = changed || box != reset;
    box = reset;
  }
  // At most one notification for the whole loop, however many boxes changed.
  if (changed) m_changed.notify(FormChange::ClassBoxes);
}

void RegisterForm::setEnteredTotalBackColor(grid::Color color) {
  assign(m_enteredTotalBackColor, color, FormChange::EnteredTotalColor);
}

void RegisterForm::setNextSerial(int serial) {
  assign(m_nextSerial, serial, FormChange::NextSerial);
}

void RegisterForm::setEditRowIndex(int index) {
  // Rows are 0 or greater; kNoEditRow (-1) is the only lower value allowed.
  assert(index >= kNoEditRow);
  assign(m_editRowIndex, index, FormChange::EditRow);
}

void RegisterForm::tickSortOption(SortOption option) {
  assign(m_sortOption, option, FormChange::SortOption);
  // The please-wait box is raised even when Option1 was already ticked.
  if (option == SortOption::Option1) setPleaseWaitVisible(true);
}

void RegisterForm::setPleaseWaitVisible(bool visible) {
  assign(m_pleaseWaitVisible, visible, FormChange::PleaseWait);
}

void RegisterForm::pointerMoved() { setPleaseWaitVisible(false); }

void RegisterForm::setColumnsVisible(bool visible) {
  assign(m_columnsVisible, visible, FormChange::Columns);
}

void RegisterForm::setEnabled(bool enabled) { assign(m_enabled, enabled, FormChange::Enabled); }

void RegisterForm::setSubjectText(std::u16string_view text) {
  // Compared as a view before copying, so an unchanged text allocates nothing.
  if (m_subjectText == text) return;
  m_subjectText = text;
  m_changed.notify(FormChange::SubjectText);
}

void RegisterForm::setSubjectList(std::vector<std::u16string> subjects) {
  // The list is taken by value and moved in only when it differs.
  if (m_subjectList == subjects) return;
  m_subjectList = std::move(subjects);
  m_changed.notify(FormChange::SubjectList);
}

void RegisterForm::setRegisterFileNumber(int number) {
  // Same 1..5 range that registerFileNumberSetting clamps to.
  assert(number >= 1 && number <= 5);
  assign(m_registerFileNumber, number, FormChange::RegisterFileNumber);
}

void RegisterForm::setSnapshotFileNumber(int number) {
  assert(number >= 0 && number <= 4);
  assign(m_snapshotFileNumber, number, FormChange::SnapshotFileNumber);
}

}  // namespace kelvane::reg
