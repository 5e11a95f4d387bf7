/*
 * Completes the teacher-name and subject fields one timer tick after a key. keyTyped checks
 * whether the field would take the key, and start arms Form2Timer8 with an interval that marks the
 * field. tick reads that interval back, stops the timer and completes from the register's teacher
 * column or the form's subject list. A completion longer than the field's limit is dropped,
 * leaving the field as it was.
 */
#include "register/type_ahead.h"

#include <vector>

#include "common/scheduler.h"
#include "common/text_input.h"
#include "common/timer_id.h"
#include "register/assignment_entry.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::reg {

bool completeText(TextFieldState& field, std::span<const std::u16string> source) {
  if (field.text.empty()) return false;
  const std::u16string typed = field.text;
  for (int pass = 0; pass < 2; ++pass) {
    const std::u16string_view prefix = pass == 0 ? std::u16string_view() : kArticle;
    // On the article pass, the first two typed characters stand for the article and only the rest
    // is matched. Example: three typed characters compare the article plus each item's first
    // character.
    const std::size_t skip = pass == 1 && typed.size() > 2 ? 2 : 0;
    const int caret = field.caret;
    for (const std::u16string& item : source) {
      const std::size_t take = typed.size() - skip;
      if (take > item.size()) continue;
      if (typed != std::u16string(prefix) + item.substr(0, take)) continue;
      field.text = std::u16string(prefix) + item;
      field.caret = caret;
      // With text "Sam" and caret 3, completing to "Samir" selects from 3 with length 2.
      field.selectionStart = caret;
      field.selectionLength = static_cast<int>(field.text.size()) - caret;
      return true;
    }
  }
  return false;
}

bool keyStartsTypeAhead(KeyField field, std::u16string_view typed) {
  if (typed.empty() || typed == u"\b") return false;
  TextFieldState scratch;
  // The key is tried on an empty scratch field, so the real field is untouched by the check.
  const TypingOutcome outcome = typeText(scratch, typed, field);
  return outcome.result == TypingResult::Typed || outcome.result == TypingResult::EnterPressed;
}

TypeAhead::TypeAhead(RegisterEntry& entry, const TeacherRegister& teacherRegister,
                     const RegisterForm& form, Scheduler& scheduler)
    : m_entry(entry), m_register(teacherRegister), m_form(form), m_scheduler(scheduler) {
  m_scheduler.setHandler(TimerId::Form2Timer8, [this] { tick(); });
}

TypeAhead::~TypeAhead() { m_scheduler.setHandler(TimerId::Form2Timer8, {}); }

void TypeAhead::keyTyped(KeyField field, std::u16string_view typed) {
  if (keyStartsTypeAhead(field, typed)) start(field);
}

void TypeAhead::start(KeyField field) {
  m_scheduler.setInterval(TimerId::Form2Timer8,
                          field == KeyField::TeacherName ? kNameInterval : kSubjectInterval);
}

void TypeAhead::tick() {
  // The interval is the only record of which field armed the timer, so it must be read before it
  // is zeroed.
  const bool nameField = m_scheduler.interval(TimerId::Form2Timer8) == kNameInterval;
  m_scheduler.setInterval(TimerId::Form2Timer8, 0);
  if (nameField) {
    std::vector<std::u16string> teachers;
    teachers.reserve(static_cast<std::size_t>(m_register.rowCount()));
    for (int i = 0; i < m_register.rowCount(); ++i) teachers.push_back(m_register.row(i).teacher);
    TextFieldState field = m_entry.name();
    // A completion past the length limit goes back to the text before the key.
    if (completeText(field, teachers) && static_cast<int>(field.text.size()) <= kNameMaxLength) {
      m_entry.setName(field);
    }
  } else {
    TextFieldState field = m_entry.subject();
    if (completeText(field, m_form.subjectList()) &&
        static_cast<int>(field.text.size()) <= kSubjectMaxLength) {
      m_entry.setSubject(field);
    }
  }
}

}  // namespace kelvane::reg
