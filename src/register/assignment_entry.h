#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/key_map.h"
#include "common/observer.h"
#include "grid/class_group.h"
#include "grid/colors.h"
#include "register/fwd.h"

// The register window's entry area: the checks a new or edited row must pass,
// the class texts built from the class boxes, the duplicate test, and the
// commands that add and edit rows.
namespace kelvane::reg {

inline constexpr int kMaxShare = 12;
inline constexpr int kMinDeclaredTotal = 36;
inline constexpr int kNameMaxLength = 24;
inline constexpr int kSubjectMaxLength = 19;

// The entry captions and the class-box frame that blink after a failed check.
enum class BlinkTarget {
  None = 0,
  Name = 1,
  Subject = 2,
  Share = 3,
  DeclaredTotal = 4,
  ClassFrame = 5
};

enum class EntryField { None, Name, Subject, Share, DeclaredTotal };

// What a failed check tells the user and where it sends them.
struct CheckFailure {
  std::u16string_view message;
  std::u16string_view title;
  EntryField focus = EntryField::None;  // None: the focus stays where it is
  bool selectAll = false;
  BlinkTarget blink = BlinkTarget::None;

  friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

struct EntryTexts {
  std::u16string_view name;
  std::u16string_view subject;
  std::u16string_view share;
  std::u16string_view declaredTotal;
};

// The seven checks in their order; the last one is that some class box is ticked.
std::optional<CheckFailure> checkEntry(const EntryTexts& texts, std::u16string_view classMask);

// Four passes, each dropping one leading and then one trailing blank.
std::u16string trimEntryText(std::u16string_view text);

// 72 characters "1"/"0", one per class box in ClassSlot order.
std::u16string ClassMask(const RegisterForm& form);
bool hasTickedClass(std::u16string_view classMask);

// The printable class-sections of a mask under a class group: per grade row
// with a ticked box its grade part ("  [g]", or " " U+200D "[g]" for the
// scientific rows of groups 8 and 9), then the row's section letters. A group
// whose text started with no digit is written like the secondary groups.
std::u16string ClassText(std::u16string_view classMask, grid::ClassGroup classGroup);

// "ئهدهبى" or "علمى" for a class text of grades 10 to 12, else empty.
std::u16string_view streamTag(std::u16string_view classText);

// The first row (other than exceptRow) teaching subject to the same
// class-sections, compared exactly.
std::optional<int> findDuplicate(const TeacherRegister& teacherRegister,
                                 std::u16string_view subject, std::u16string_view classText,
                                 int exceptRow = -1);

// The texts of the duplicate-entry box for a row, each with a blank either side.
struct DuplicateEntry {
  std::u16string teacher;
  std::u16string subject;
  std::u16string grade;    // the class text without its section letter
  std::u16string section;  // the section letter
  std::u16string share;
  std::u16string serial;
  std::u16string_view streamTag;

  friend bool operator==(const DuplicateEntry&, const DuplicateEntry&) = default;
};
DuplicateEntry duplicateEntryOf(const TeacherRegister& teacherRegister, int row);

inline constexpr grid::Color CyanColor = 0xFFFF00;

// Look of one blinking caption.
struct CaptionLook {
  grid::Color back = grid::Color{0x2B3033};  // RegisterDarkColor
  grid::Color fore = grid::Color{0xFFFFFF};
  friend bool operator==(const CaptionLook&, const CaptionLook&) = default;
};

enum class EntryChange {
  Fields,     // a field's text, caret or selection
  FieldLook,  // the cyan/white back colour of the three fields
  Selection,  // the selected register row
  Focus,      // a focus request
  Numbers,    // a class box was clicked: select the share and total texts (not the focus)
  Blink,      // caption looks or frame lines
};

// What the register window asks of others while it adds and edits rows.
struct EntryHooks {
  // Shows the duplicate-entry box for the row, modally, after a beep.
  std::function<void(const DuplicateEntry&)> showDuplicate;
  // Unticks the summary switch when it is ticked.
  std::function<void()> untickSummary;
  // The please-wait box P12.
  std::function<void(bool)> setPleaseWait;
};

// The entry fields, the selected row and the blinking captions of the register
// window, with AddAssignment and EditAssignment. Installs the handler of
// Form2Timer3 (the blink) and removes it when destroyed; everything it is
// given must outlive it.
class RegisterEntry {
 public:
  RegisterEntry(TeacherRegister& teacherRegister, RegisterForm& form, Scheduler& scheduler,
                MessageBoxes& messageBoxes, const Paths& paths, const SchoolShapeSource& shape,
                EntryHooks hooks);
  ~RegisterEntry();
  RegisterEntry(const RegisterEntry&) = delete;
  RegisterEntry& operator=(const RegisterEntry&) = delete;

  // The fields as the window shows them. The subject field's text is the
  // register form's subject text.
  const TextFieldState& name() const { return m_name; }
  const TextFieldState& subject() const { return m_subject; }
  const std::u16string& share() const { return m_share; }
  void setName(const TextFieldState& state);
  void setSubject(const TextFieldState& state);
  void setShare(std::u16string_view text);
  // A key pressed in the share field: every key, Enter included, first
  // unticks the class boxes; Enter then starts AddAssignment. True when the
  // field may take the key (a digit or Backspace), false when it is dropped.
  bool shareKeyAllowed(char16_t key);
  // A key pressed in the declared-total field (`Text5`), the quality list
  // (`Combo1`) or the announcement switch (`Check0`): Enter starts
  // AddAssignment and is dropped; they take digits and Backspace only.
  bool digitKeyAllowed(char16_t key);
  bool fieldsCyan() const { return m_fieldsCyan; }

  // Selected register row, -1 for none, and the first visible row.
  int selectedRow() const { return m_selectedRow; }
  int topRow() const { return m_topRow; }
  void selectRow(int row);
  void setTopRow(int row);

  // A mouse button pressed on the name, share or declared-total field
  // unticks the summary switch; released there, it focuses the field and
  // selects its whole text unless the field was the one clicked last
  // (`LastClickedField`), so that a second click places the caret.
  void fieldPressed(EntryField field);
  void fieldReleased(EntryField field);
  // The field the window should focus next, with its text selected or not;
  // the window reads it when it hears EntryChange::Focus.
  EntryField focusRequest() const { return m_focusRequest; }
  bool focusSelectAll() const { return m_focusSelectAll; }

  // Blinking captions (1..4 by BlinkTarget) and the class frame lines.
  const CaptionLook& captionLook(BlinkTarget target) const;
  bool frameLinesVisible() const { return m_frameLinesVisible; }
  BlinkTarget blinkTarget() const { return m_blinkTarget; }

  // Enter in a field or a click on the add button.
  void AddAssignment();
  // The edit button: the first press loads the selected row, the next
  // confirms and replaces it.
  void EditAssignment();
  // A double click on a register row.
  void loadRowForEditing(int row);
  // The clear-fields button.
  void clearFields();
  // A click on box k: a mouse leaves one box ticked, and the share and
  // declared-total texts are to be selected (EntryChange::Numbers).
  void classBoxClicked(int slot);
  // The space bar on a box toggles it alone.
  void classBoxToggled(int slot);

  // The grade part of class box row 0..8 under the school's class group, as
  // the class texts write it ("  [7]", " \u200D[10]").
  std::u16string gradeCaption(int row) const;

  // Delete, clear and close end the edit and whiten the fields.
  void resetAfterRemoval();
  void emptyFields();

  const Signal<EntryChange>& changed() const { return m_changed; }

 private:
  struct CheckedClasses {
    std::u16string mask;
    std::u16string text;
  };

  // Checks the fields and ticked boxes of a new row, or of an edit of
  // `exceptRow`; shows why they fail (a message or the duplicate box) and
  // then gives nothing.
  std::optional<CheckedClasses> checkFields(int exceptRow);
  void fail(const CheckFailure& failure);
  void requestFocus(EntryField field, bool selectAll);
  void setFieldsCyan(bool cyan);
  void Timer3();

  TeacherRegister& m_register;
  RegisterForm& m_form;
  Scheduler& m_scheduler;
  MessageBoxes& m_messageBoxes;
  const Paths& m_paths;
  const SchoolShapeSource& m_shape;
  EntryHooks m_hooks;

  TextFieldState m_name;
  TextFieldState m_subject;
  std::u16string m_share;
  bool m_fieldsCyan = false;
  int m_selectedRow = -1;
  int m_topRow = 0;
  // `LastClickedField`: None until a field is clicked, and after a row is
  // loaded by a double click on the register.
  EntryField m_lastClickedField = EntryField::None;
  EntryField m_focusRequest = EntryField::None;
  bool m_focusSelectAll = false;
  BlinkTarget m_blinkTarget = BlinkTarget::None;
  int m_blinkTickCount = 0;
  std::array<CaptionLook, 4> m_captionLooks{};
  bool m_frameLinesVisible = false;
  Signal<EntryChange> m_changed;
  ScopedConnection m_formConnection;
};

}  // namespace kelvane::reg
