#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/key_map.h"
#include "register/fwd.h"

// Completes what the user types into the register's name and subject fields.
namespace kelvane::reg {

// The one prefix completion may add.
inline constexpr std::u16string_view kArticle = u"ال";

// Completes field from the first item of source that begins with its text,
// or failing that, with the article in front, begins with it. The completed
// part ends up selected from the caret on. False when nothing fits (an empty
// field never completes).
bool completeText(TextFieldState& field, std::span<const std::u16string> source);

// Whether a key typed into a field starts a completion: any key the field
// does not drop, Enter included (Backspace never reaches here).
bool keyStartsTypeAhead(KeyField field, std::u16string_view typed);

// Form2.Timer8: one tick after a key, 2 ms for the name field (completed from
// the teacher column) and 10 ms for the subject field (from its drop-down
// list). Installs the timer's handler and removes it when destroyed.
class TypeAhead {
 public:
  static constexpr int kNameInterval = 2;
  static constexpr int kSubjectInterval = 10;

  TypeAhead(RegisterEntry& entry, const TeacherRegister& teacherRegister, const RegisterForm& form,
            Scheduler& scheduler);
  ~TypeAhead();
  TypeAhead(const TypeAhead&) = delete;
  TypeAhead& operator=(const TypeAhead&) = delete;

  // A key reached the field (before it takes effect).
  void keyTyped(KeyField field, std::u16string_view typed);
  void start(KeyField field);
  void tick();

 private:
  RegisterEntry& m_entry;
  const TeacherRegister& m_register;
  const RegisterForm& m_form;
  Scheduler& m_scheduler;
};

}  // namespace kelvane::reg
