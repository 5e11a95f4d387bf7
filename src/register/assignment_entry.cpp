/*
 * Checks, formats and stores one teacher assignment typed into the register form. The free
 * functions check the field texts in a fixed order, turn the ticked section boxes into a mask and
 * a bracketed class text, and find rows with the same subject and class. RegisterEntry holds the
 * name, subject and share field states, the selected and top rows, the focus request and the blink
 * state, and reports each change through m_changed with its EntryChange kind. Adding appends to
 * the register, recounts and writes the register file. Editing takes two EditAssignment presses:
 * the first loads the selected row, the second asks, checks and replaces it, then re-sorts. A
 * failed check shows a message, asks for focus and starts the Form2Timer3 blink, which Timer3 ends
 * after kBlinkTicks ticks.
 */
#include "register/assignment_entry.h"

#include <utility>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "common/timer_id.h"
#include "grid/cell_index.h"
#include "register/register_files.h"
#include "register/register_form.h"
#include "register/register_sort_keys.h"
#include "register/school_shape_source.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

constexpr std::u16string_view kErrorTitle = u" ..ههلَه..";
constexpr std::u16string_view kEmptyTotalTitle = u" ..ههلَه...";

// The fields are message, title, the field to focus, whether to select its text, and what blinks.
// Wrong numbers select the field's text; empty fields only take the focus.
constexpr CheckFailure kShareTooHigh{u" ..... ئهو ژمارهيه ههلَهيه نابيَ له [ 12 ] زياتر بيَ ",
                                     kErrorTitle, EntryField::Share, true, BlinkTarget::Share};
constexpr CheckFailure kNameEmpty{u"شويَى [ ناو ] بهتاله , ناويَك بنوسه ....", kErrorTitle,
                                  EntryField::Name, false, BlinkTarget::Name};
constexpr CheckFailure kSubjectEmpty{u"شويَنى [ وانه ] بهتالَه , ناوى وانه بنوسه ....", kErrorTitle,
                                     EntryField::Subject, false, BlinkTarget::Subject};
constexpr CheckFailure kShareZero{u".... ژمارهى [پشك]ى ماموستات نهنووسيوه , ژمارهكهى بنووسه",
                                  kErrorTitle, EntryField::Share, false, BlinkTarget::Share};
constexpr CheckFailure kTotalEmpty{u"تكايه [ ژمارهى گشتى وانهكان ]ى ههموو ماموستاكان بنووسه ....",
                                   kEmptyTotalTitle, EntryField::DeclaredTotal, false,
                                   BlinkTarget::DeclaredTotal};
constexpr CheckFailure kTotalTooLow{
    u" .....  ژمارهى [پشك]ى ههموو ماموستاكان ههلَهيه نابيَ له [ 36 ] كهمتر بيَ ", kErrorTitle,
    EntryField::DeclaredTotal, true, BlinkTarget::DeclaredTotal};
constexpr CheckFailure kNoClass{
    u"ههلَبژاردنى پوَلهكان ديارى نهكراوه     ,    تكايه پوَليَك له پوَلهكانى ماموستاكه ديارى بكه",
    kErrorTitle, EntryField::None, false, BlinkTarget::ClassFrame};

constexpr std::u16string_view kEditTitleTail = u"استكردنهوه";
constexpr std::u16string_view kEditQuestion = u"دهتهويَت رِاستكهيتهوه  ,    نــاو:";
constexpr std::u16string_view kEditQuestionSubject = u"  ,   بابهت:";

// Section letters of the class texts; the fifth is U+06BE, not the captions' هـ.
constexpr std::u16string_view kSectionLetters[grid::kSlotsPerColumn] = {
    u"أ", u"ب", u"ج", u"د", u"\u06BE", u"و", u"ز", u"س"};

// With ten ticks each caption look toggles an even number of times, but Timer3 resets the looks to
// their defaults after the last tick anyway.
constexpr int kBlinkInterval = 250;
constexpr int kBlinkTicks = 10;

// The class texts take a group whose text started with no digit for a
// secondary one.
bool writtenAsSecondary(grid::ClassGroup classGroup) {
  return !classGroup.digit() || classGroup.secondary();
}

// to_string gives only ASCII digits and '-', so widening one char per unit is exact.
std::u16string decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Only the first failure is returned, in this order. A share above kMaxShare is therefore reported
// even when the name and subject are still empty.
std::optional<CheckFailure> checkEntry(const EntryTexts& texts, std::u16string_view classMask) {
  const long long share = valueOfText(texts.share);
  const long long total = valueOfText(texts.declaredTotal);
  if (share > kMaxShare) return kShareTooHigh;
  if (texts.name.empty()) return kNameEmpty;
  if (texts.subject.empty()) return kSubjectEmpty;
  if (share == 0) return kShareZero;
  if (total == 0) return kTotalEmpty;
  if (total < kMinDeclaredTotal) return kTotalTooLow;
  if (!hasTickedClass(classMask)) return kNoClass;
  return std::nullopt;
}

// At most four spaces are taken from each end. For example, "     x" (five leading spaces) keeps
// one leading space.
std::u16string trimEntryText(std::u16string_view text) {
  std::u16string trimmed(text);
  for (int pass = 0; pass < 4; ++pass) {
    if (!trimmed.empty() && trimmed.front() == u' ') trimmed.erase(0, 1);
    if (!trimmed.empty() && trimmed.back() == u' ') trimmed.pop_back();
  }
  return trimmed;
}

// The mask has one character per slot, slot 1 first: '1' for a ticked box and '0' for an unticked
// one.
std::u16string ClassMask(const RegisterForm& form) {
  std::u16string mask;
  mask.reserve(grid::kClassSlotCount);
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    mask += form.classBox(grid::ClassSlot(k)).ticked ? u'1' : u'0';
  }
  return mask;
}

bool hasTickedClass(std::u16string_view classMask) {
  return classMask.find(u'1') != std::u16string_view::npos;
}

// For each grade row with a ticked section, this appends the bracketed grade number, then that
// row's letters in slot order. If the group is not secondary, row r reads r+1, so row 0 gives "
// [1]". If it is secondary, rows 0..5 read 7..12, while rows 6..8 read r+4 after a space and
// U+200D, so rows 3 and 6 both read [10] and differ only by the separator. Slots beyond the mask's
// length count as unticked.
std::u16string ClassText(std::u16string_view classMask, grid::ClassGroup classGroup) {
  const bool secondary = writtenAsSecondary(classGroup);
  const int offset = secondary ? 6 : 0;
  std::u16string text;
  for (int r = 0; r < grid::kColumnCount; ++r) {
    std::u16string letters;
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      const std::size_t k = static_cast<std::size_t>(grid::kSlotsPerColumn * r + s);
      if (k < classMask.size() && classMask[k] == u'1') letters += kSectionLetters[s];
    }
    if (letters.empty()) continue;
    if (r > 5 && secondary) {
      text += u" \u200D[" + decimal(offset + r - 2) + u"]";
    } else {
      text += u"  [" + decimal(offset + r + 1) + u"]";
    }
    text += letters;
  }
  return text;
}

// Only a trailing number above 9 gets a tag. The second character tells the two-space form from
// the space-plus-U+200D form, which picks the first track's tag or the second's.
std::u16string_view streamTag(std::u16string_view classText) {
  const std::u16string_view tail =
      classText.size() > 4 ? classText.substr(classText.size() - 4) : classText;
  if (valueOfText(tail) <= 9 || classText.size() < 2) return {};
  return classText[1] == u' ' ? std::u16string_view(u"ئهدهبى") : std::u16string_view(u"علمى");
}

// The subject and class text are compared joined together, so the first row whose joined text
// matches is returned. An exceptRow of -1 skips no row.
std::optional<int> findDuplicate(const TeacherRegister& teacherRegister,
                                 std::u16string_view subject, std::u16string_view classText,
                                 int exceptRow) {
  const std::u16string wanted = std::u16string(subject) + std::u16string(classText);
  for (int i = 0; i < teacherRegister.rowCount(); ++i) {
    if (i == exceptRow) continue;
    const AssignmentRow& row = teacherRegister.row(i);
    if (row.subject + row.classText == wanted) return i;
  }
  return std::nullopt;
}

DuplicateEntry duplicateEntryOf(const TeacherRegister& teacherRegister, int row) {
  const AssignmentRow& r = teacherRegister.row(row);
  const auto padded = [](std::u16string_view text) { return u" " + std::u16string(text) + u" "; };
  const std::u16string_view classText = r.classText;
  // The class text is split at its last character: the section letter after the grade part. A text
  // holding several grades is still split only there.
  const std::u16string_view grade =
      classText.empty() ? classText : classText.substr(0, classText.size() - 1);
  const std::u16string_view section =
      classText.empty() ? classText : classText.substr(grade.size());
  DuplicateEntry entry{padded(r.teacher),
                       padded(r.subject),
                       padded(grade),
                       padded(section),
                       padded(r.shareText),
                       padded(decimal(teacherRegister.serial(row))),
                       {}};
  // The tag reads the grade part's own last characters; the stream comes from the class text.
  if (valueOfText(entry.grade.size() > 4
                      ? std::u16string_view(entry.grade).substr(entry.grade.size() - 4)
                      : std::u16string_view(entry.grade)) > 9 &&
      classText.size() > 1) {
    entry.streamTag =
        classText[1] == u' ' ? std::u16string_view(u"ئهدهبى") : std::u16string_view(u"علمى");
  }
  return entry;
}

RegisterEntry::RegisterEntry(TeacherRegister& teacherRegister, RegisterForm& form,
                             Scheduler& scheduler, MessageBoxes& messageBoxes, const Paths& paths,
                             const SchoolShapeSource& shape, EntryHooks hooks)
    : m_register(teacherRegister),
      m_form(form),
      m_scheduler(scheduler),
      m_messageBoxes(messageBoxes),
      m_paths(paths),
      m_shape(shape),
      m_hooks(std::move(hooks)) {
  // Seeds the held subject so the form's first SubjectText change is compared against its current
  // text.
  m_subject.text = m_form.subjectText();
  m_formConnection = m_form.changed().connect([this](FormChange change) {
    // The form's text differs only when it was changed from outside. setSubject writes m_subject
    // before calling setSubjectText, so its own write finds the texts equal and is not echoed.
    if (change == FormChange::SubjectText && m_form.subjectText() != m_subject.text) {
      m_subject =
          TextFieldState{m_form.subjectText(), static_cast<int>(m_form.subjectText().size()), 0, 0};
      m_changed.notify(EntryChange::Fields);
    }
  });
  // The destructor clears this handler, so the timer can never call Timer3 on a destroyed entry.
  m_scheduler.setHandler(TimerId::Form2Timer3, [this] { Timer3(); });
}

RegisterEntry::~RegisterEntry() { m_scheduler.setHandler(TimerId::Form2Timer3, {}); }

void RegisterEntry::setFieldsCyan(bool cyan) {
  if (m_fieldsCyan == cyan) return;
  m_fieldsCyan = cyan;
  m_changed.notify(EntryChange::FieldLook);
}

void RegisterEntry::setName(const TextFieldState& state) {
  // This is measured before the assignment. Only a text change, not a change to the other state
  // values, re-evaluates the cyan look, which holds while a row is loaded for editing.
  const bool textChanged = state.text != m_name.text;
  if (state == m_name) return;
  m_name = state;
  m_changed.notify(EntryChange::Fields);
  if (textChanged) setFieldsCyan(m_form.editRowIndex() != RegisterForm::kNoEditRow);
}

void RegisterEntry::setSubject(const TextFieldState& state) {
  const bool textChanged = state.text != m_subject.text;
  if (state == m_subject) return;
  m_subject = state;
  m_form.setSubjectText(state.text);
  m_changed.notify(EntryChange::Fields);
  if (textChanged) setFieldsCyan(m_form.editRowIndex() != RegisterForm::kNoEditRow);
}

void RegisterEntry::setShare(std::u16string_view text) {
  if (text == m_share) return;
  m_share = text;
  m_changed.notify(EntryChange::Fields);
  setFieldsCyan(m_form.editRowIndex() != RegisterForm::kNoEditRow);
}

bool RegisterEntry::shareKeyAllowed(char16_t key) {
  // Every key pressed in the share field unticks all class boxes first, Enter included.
  for (int k = 1; k <= grid::kClassSlotCount; ++k)
    m_form.setClassBoxTicked(grid::ClassSlot(k), false);
  // Enter adds the assignment and returns false, so the key is not typed. Otherwise only digits
  // and backspace pass.
  if (key == u'\r') {
    AddAssignment();
    return false;
  }
  return (key >= u'0' && key <= u'9') || key == u'\b';
}

bool RegisterEntry::digitKeyAllowed(char16_t key) {
  if (key == u'\r') {
    AddAssignment();
    return false;
  }
  return (key >= u'0' && key <= u'9') || key == u'\b';
}

void RegisterEntry::fieldPressed(EntryField) {
  if (m_hooks.untickSummary) m_hooks.untickSummary();
}

void RegisterEntry::fieldReleased(EntryField field) {
  // The first release on a field selects all of its text; a repeated release on the same field
  // does not.
  const bool firstClick = field != m_lastClickedField;
  m_lastClickedField = field;
  requestFocus(field, firstClick);
}

void RegisterEntry::selectRow(int row) {
  // Any row outside 0..rowCount-1 becomes -1, meaning no selection.
  if (row < -1 || row >= m_register.rowCount()) row = -1;
  if (row == m_selectedRow) return;
  m_selectedRow = row;
  m_changed.notify(EntryChange::Selection);
}

void RegisterEntry::setTopRow(int row) {
  if (row < 0) row = 0;
  if (row == m_topRow) return;
  m_topRow = row;
  m_changed.notify(EntryChange::Selection);
}

void RegisterEntry::requestFocus(EntryField field, bool selectAll) {
  // Each call notifies at once, so two calls in a row (as in AddAssignment) reach the view in
  // order, and the later one is the one that stays.
  m_focusRequest = field;
  m_focusSelectAll = selectAll;
  m_changed.notify(EntryChange::Focus);
}

const CaptionLook& RegisterEntry::captionLook(BlinkTarget target) const {
  // BlinkTarget values 1..4 map to looks 0..3. Any other target reads look 0.
  const int index = static_cast<int>(target) - 1;
  return m_captionLooks[static_cast<std::size_t>(index >= 0 && index < 4 ? index : 0)];
}

void RegisterEntry::fail(const CheckFailure& failure) {
  m_messageBoxes.UnicodeMessageBox(failure.message, MessageStyleBase + message_style::kOk,
                                   failure.title);
  if (failure.focus != EntryField::None) requestFocus(failure.focus, failure.selectAll);
  m_blinkTarget = failure.blink;
  // The frame lines are shown at once, so the first tick hides them and the blink starts visible.
  if (failure.blink == BlinkTarget::ClassFrame && !m_frameLinesVisible) {
    m_frameLinesVisible = true;
    m_changed.notify(EntryChange::Blink);
  }
  m_scheduler.setInterval(TimerId::Form2Timer3, kBlinkInterval);
}

void RegisterEntry::Timer3() {
  // Targets 1..4 swap the background and text colours of their caption look. ClassFrame toggles
  // the frame lines instead.
  const int target = static_cast<int>(m_blinkTarget);
  if (target >= 1 && target <= 4) {
    CaptionLook& look = m_captionLooks[static_cast<std::size_t>(target - 1)];
    look.back = look.back == RegisterDarkColor ? WhiteColor : RegisterDarkColor;
    look.fore = look.fore == WhiteColor ? RegisterDarkColor : WhiteColor;
  } else if (m_blinkTarget == BlinkTarget::ClassFrame) {
    m_frameLinesVisible = !m_frameLinesVisible;
  }
  // After kBlinkTicks ticks every look goes back to its default, the lines are hidden and the
  // timer interval is set to 0. m_blinkTarget keeps its value.
  if (++m_blinkTickCount >= kBlinkTicks) {
    m_blinkTickCount = 0;
    m_frameLinesVisible = false;
    m_captionLooks.fill(CaptionLook{});
    m_scheduler.setInterval(TimerId::Form2Timer3, 0);
  }
  m_changed.notify(EntryChange::Blink);
}

std::optional<RegisterEntry::CheckedClasses> RegisterEntry::checkFields(int exceptRow) {
  const std::u16string mask = ClassMask(m_form);
  if (auto failure = checkEntry(
          {m_name.text, m_subject.text, m_share, m_register.declaredTotalText()}, mask)) {
    fail(*failure);
    return std::nullopt;
  }
  std::u16string classText = ClassText(mask, m_shape.classGroup());
  // A duplicate goes only to the showDuplicate hook: no message box, focus request or blink from
  // here.
  if (auto duplicate = findDuplicate(m_register, m_subject.text, classText, exceptRow)) {
    if (m_hooks.showDuplicate) m_hooks.showDuplicate(duplicateEntryOf(m_register, *duplicate));
    return std::nullopt;
  }
  return CheckedClasses{mask, std::move(classText)};
}

void RegisterEntry::AddAssignment() {
  // The trimmed texts are written back through the setters, so the view shows them before the
  // checks run.
  if (m_hooks.untickSummary) m_hooks.untickSummary();
  TextFieldState name = m_name;
  name.text = trimEntryText(name.text);
  TextFieldState subject = m_subject;
  subject.text = trimEntryText(subject.text);
  setName(name);
  setSubject(subject);

  // -1 excludes no row from the duplicate search.
  const std::optional<CheckedClasses> classes = checkFields(-1);
  if (!classes) return;

  // Set to count + 1 before the append, so with 4 rows the new row's serial is 5.
  m_form.setNextSerial(m_register.rowCount() + 1);
  m_register.appendRow({m_name.text, m_subject.text, m_share, classes->text, classes->mask});
  m_form.ResetClassBoxes();
  m_register.RecountEnteredTotal();
  // A write that fails is skipped: the register itself is complete.
  (void)WriteRegisterFile(m_register, m_paths, m_form.registerFileNumber());
  setFieldsCyan(false);
  // The appended row is the last one, so the new entry ends up selected.
  selectRow(m_register.rowCount() - 1);
  // Subject, then Name: the name field ends up focused with its text selected.
  requestFocus(EntryField::Subject, true);
  requestFocus(EntryField::Name, true);
  // Any loaded edit row is dropped, so the next press of the edit command loads a row again
  // instead of replacing one.
  m_form.cancelEdit();
}

void RegisterEntry::loadRowForEditing(int row) {
  if (row < 0 || row >= m_register.rowCount()) return;
  m_form.setEditRowIndex(row);
  const AssignmentRow& r = m_register.row(row);
  const AssignmentRow copy = r;
  setName({copy.teacher, static_cast<int>(copy.teacher.size()), 0, 0});
  setSubject({copy.subject, static_cast<int>(copy.subject.size()), 0, 0});
  setShare(copy.shareText);
  if (m_hooks.untickSummary) m_hooks.untickSummary();
  // A register column was clicked last: the next click into a field selects it.
  m_lastClickedField = EntryField::None;
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const grid::ClassSlot slot(k);
    const bool ticked = copy.teaches(slot);
    m_form.setClassBoxTicked(slot, ticked);
    if (ticked) {
      // Taught slots are drawn cyan with black text, the others dark with white text.
      m_form.setClassBoxColors(slot, CyanColor, 0x000000);
    } else {
      m_form.setClassBoxColors(slot, RegisterDarkColor, WhiteColor);
    }
  }
  setFieldsCyan(true);
}

void RegisterEntry::EditAssignment() {
  // Kept so the subject field shows this text again once the row is stored, ready for the next
  // entry.
  const std::u16string subjectBefore = m_subject.text;
  if (m_hooks.untickSummary) m_hooks.untickSummary();
  if (m_selectedRow < 0) return;
  if (m_hooks.setPleaseWait) m_hooks.setPleaseWait(true);

  const int editRow = m_form.editRowIndex();
  // An edit index past the end of the register counts as no edit, so this press loads the selected
  // row again.
  if (editRow == RegisterForm::kNoEditRow || editRow >= m_register.rowCount()) {
    // The loading press.
    const AssignmentRow row = m_register.row(m_selectedRow);
    m_form.setEditRowIndex(m_selectedRow);
    if (m_hooks.setPleaseWait) m_hooks.setPleaseWait(false);
    setName({row.teacher, static_cast<int>(row.teacher.size()), 0, 0});
    setSubject({row.subject, static_cast<int>(row.subject.size()), 0, 0});
    setShare(row.shareText);
    setFieldsCyan(true);
    for (int k = 1; k <= grid::kClassSlotCount; ++k) {
      m_form.setClassBoxTicked(grid::ClassSlot(k), row.teaches(grid::ClassSlot(k)));
    }
    return;
  }

  const AssignmentRow stored = m_register.row(editRow);
  const std::u16string question = std::u16string(kEditQuestion) + stored.teacher +
                                  std::u16string(kEditQuestionSubject) + stored.subject;
  const std::u16string title = u"\u0695" + std::u16string(kEditTitleTail);
  // Any answer but Yes leaves the fields loaded and the edit pending.
  if (m_messageBoxes.UnicodeMessageBox(question, MessageStyleBase + message_style::kYesNo, title) !=
      message_result::kYes) {
    if (m_hooks.setPleaseWait) m_hooks.setPleaseWait(false);
    return;
  }

  const std::optional<CheckedClasses> classes = checkFields(editRow);
  if (!classes) return;

  // The edited row was named by position before anything moved; removing it
  // ends the edit, so it is read first.
  const AssignmentRow edited{m_name.text, m_subject.text, m_share, classes->text, classes->mask};
  m_form.setNextSerial(m_register.rowCount());  // N + 1, N counted without the row
  m_register.replaceRowAtEnd(editRow, edited);
  // The register is re-sorted by the key for the form's current sort option, so the edited row can
  // move.
  m_register.RegisterExchangeSort(editSortKey(m_form.sortOption()));
  m_register.RecountEnteredTotal();
  m_form.ResetClassBoxes();
  setFieldsCyan(false);
  m_form.cancelEdit();

  // The edited row stays selected at its sorted place.
  int newPlace = -1;
  // The first row equal to the edited one becomes the selection, or -1 if none matches.
  for (int i = 0; i < m_register.rowCount() && newPlace < 0; ++i) {
    if (m_register.row(i) == edited) newPlace = i;
  }
  // -2 lies outside selectRow's range, so the next call always differs and notifies, even when the
  // row stays in the same place.
  m_selectedRow = -2;  // always report the selection
  selectRow(newPlace);

  // The name is kept and the share is emptied; the subject goes back to what the field held before
  // this press.
  setSubject({subjectBefore, static_cast<int>(subjectBefore.size()), 0, 0});
  setShare(u"");
  requestFocus(EntryField::Subject, true);
  requestFocus(EntryField::Name, true);
  if (m_hooks.setPleaseWait) m_hooks.setPleaseWait(false);
}

void RegisterEntry::clearFields() {
  // The order is: end any edit, untick the boxes, empty the three fields, untick the summary, then
  // recount the register's total.
  m_form.cancelEdit();
  m_form.ResetClassBoxes();
  emptyFields();
  if (m_hooks.untickSummary) m_hooks.untickSummary();
  m_register.RecountEnteredTotal();
}

void RegisterEntry::emptyFields() {
  setName({});
  setSubject({});
  setShare(u"");
}

// The field texts stay as they are; only the boxes, the cyan look and the edit row are cleared.
void RegisterEntry::resetAfterRemoval() {
  m_form.ResetClassBoxes();
  setFieldsCyan(false);
  m_form.cancelEdit();
}

// Ticks only the row's first section and drops the single-unit letter. For a group that is not
// secondary, row 0 gives "  [1]أ", then "  [1]". row must lie within 0..kColumnCount-1.
std::u16string RegisterEntry::gradeCaption(int row) const {
  std::u16string mask(grid::kClassSlotCount, u'0');
  mask[static_cast<std::size_t>(grid::kSlotsPerColumn * row)] = u'1';
  std::u16string text = ClassText(mask, m_shape.classGroup());
  text.pop_back();  // the section letter
  return text;
}

void RegisterEntry::classBoxClicked(int slot) {
  // Only the clicked 1-based slot stays ticked. A slot outside 1..kClassSlotCount leaves every box
  // unticked.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    m_form.setClassBoxTicked(grid::ClassSlot(k), k == slot);
  }
  m_changed.notify(EntryChange::Numbers);
}

void RegisterEntry::classBoxToggled(int slot) {
  const grid::ClassSlot box(slot);
  // Flips one box and leaves the others as they were. Unlike classBoxClicked, this sends no
  // Numbers notification.
  m_form.setClassBoxTicked(box, !m_form.classBox(box).ticked);
}

}  // namespace kelvane::reg
