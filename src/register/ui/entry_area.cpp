/*
 * Builds and drives the register window's entry area: the name, subject, share and declared-total
 * fields with their captions, and the labels for the totals and for the captions set from the main
 * window. Key presses on the fields go through eventFilter: name and subject keys feed the
 * type-ahead, while share and declared-total keys are judged by the entry's digit rules. Edits
 * flow from the widgets into the entry or the teacher register, and the show methods copy state
 * back into the widgets. m_syncing marks those copies, so the signals they fire are not written
 * back into the entry.
 */
#include "register/ui/entry_area.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <iterator>
#include <utility>

#include "common/text_input.h"
#include "common/ui/kurdish_text_input.h"
#include "platform/qt_text.h"
#include "register/register_form.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "register/ui/widget_helpers.h"

namespace kelvane::reg::ui {
namespace {

// The days off's caption beside their number, as the options window names them.
constexpr std::u16string_view kDaysOffCaption = u"رِوَژى عطله";

bool isEnter(const QKeyEvent& key) {
  // Return is the main keyboard's key and Enter the keypad's; both count.
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

QLineEdit* digitField(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
  return field;
}

}  // namespace

std::optional<char16_t> ruleKeyOf(const QKeyEvent& key) {
  // Enter is mapped before the text check so it always gives '\r'; for example a key typing "7"
  // gives u'7', and an arrow key, whose text is empty, gives nullopt.
  if (isEnter(key)) return u'\r';
  if (key.key() == Qt::Key_Backspace) return u'\b';
  const QString text = key.text();
  if (text.isEmpty()) return std::nullopt;
  return text.front().unicode();
}

EntryArea::EntryArea(RegisterWindowModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
  MessageBoxes& boxes = m_model.messageBoxes();

  m_label23 = plainLabel(fontTextToQString(u"ناوى ماموستا"), this);
  m_text2 = new QLineEdit(this);
  m_text2->setObjectName(QStringLiteral("Text2"));
  // The name field's text is handled by KurdishTextInput, capped at kNameMaxLength, and Enter in
  // it adds the assignment just as the add button does.
  m_nameInput = new KurdishTextInput(m_text2, KeyField::TeacherName, boxes, kNameMaxLength);
  m_nameInput->onEnter = [this] { m_model.entry().AddAssignment(); };

  m_label26 = plainLabel(fontTextToQString(u"بابه ت"), this);
  m_text3 = new QComboBox(this);
  m_text3->setObjectName(QStringLiteral("Text3"));
  m_text3->setEditable(true);
  // NoInsert keeps Enter from adding the typed text to the list, so the list holds only the form's
  // subject list that showFields puts in.
  m_text3->setInsertPolicy(QComboBox::NoInsert);
  // The register's own type-ahead completes the subject; the combo box's completer would
  // put a list item's shown form in place of its stored spelling.
  m_text3->setCompleter(nullptr);
  m_subjectInput =
      new KurdishTextInput(m_text3->lineEdit(), KeyField::Subject, boxes, kSubjectMaxLength);
  m_subjectInput->onEnter = [this] { m_model.entry().AddAssignment(); };

  m_label28 = plainLabel(fontTextToQString(u"پشــك"), this);
  m_text4 = digitField(this, QStringLiteral("Text4"));
  m_label12 = plainLabel(fontTextToQString(u"ژمارهى پشكى ماموستاكان"), this);
  m_text5 = digitField(this, QStringLiteral("Text5"));
  // Installed after the key pipelines, so that they see each key first.
  for (QObject* field : {static_cast<QObject*>(m_text2), static_cast<QObject*>(m_text3->lineEdit()),
                         static_cast<QObject*>(m_text4), static_cast<QObject*>(m_text5)}) {
    // The subject's filter goes on the combo's line edit rather than the combo, because the keys
    // are delivered to the line edit.
    field->installEventFilter(this);
  }

  m_text6 = plainLabel(QString(), this, QStringLiteral("Text6"));
  m_text1 = plainLabel(QString(), this, QStringLiteral("Text1"));
  m_label17 = plainLabel(QString(), this, QStringLiteral("Label17"));
  m_label13 = plainLabel(QString(), this, QStringLiteral("Label13"));
  m_label73 =
      plainLabel(fontTextWithArabicLastWord(kDaysOffCaption), this, QStringLiteral("Label73"));
  m_label117 = plainLabel(QString(), this, QStringLiteral("Label117"));

  // Each caption at the right, its field or value beside it.
  auto* grid = new QGridLayout(this);
  const std::pair<QWidget*, QWidget*> rows[] = {
      {m_label23, m_text2},
      {m_label26, m_text3},
      {m_label28, m_text4},
      {m_label12, m_text5},
      {plainLabel(fontTextToQString(u"داخلكراو"), this), m_text6},
      {plainLabel(fontTextToQString(u"ماوه"), this), m_text1},
      {m_label17, m_label13},
      {m_label73, m_label117},
  };
  for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
    grid->addWidget(rows[row].first, row, 0);
    grid->addWidget(rows[row].second, row, 1);
  }
  // A number reads left to right, which would put it at the far side of its
  // column: it stands right beside its caption instead.
  for (QLabel* value : {m_text6, m_text1, m_label13, m_label117}) {
    // Without AlignAbsolute, AlignRight would be mirrored to the left in a right-to-left layout.
    value->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  }

  connect(m_nameInput, &KurdishTextInput::edited, this, &EntryArea::readName);
  connect(m_subjectInput, &KurdishTextInput::edited, this, &EntryArea::readSubject);
  connect(m_text3, &QComboBox::activated, this, &EntryArea::subjectChosen);
  // textChanged also fires for showFields' setText, so the m_syncing check keeps that copy from
  // being written back as a new share.
  connect(m_text4, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!m_syncing) m_model.entry().setShare(toU16(text));
  });
  // textEdited fires only for user edits, so showTotals' setText on this field is never written
  // back and needs no m_syncing check.
  connect(m_text5, &QLineEdit::textEdited, this, [this](const QString& text) {
    m_model.teacherRegister().setDeclaredTotalText(toU16(text));
  });
}

bool EntryArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // A key press is answered entirely by filterKey; any other event goes to filterMouse, which
    // never consumes, and then to the base filter.
    return filterKey(watched, static_cast<const QKeyEvent&>(*event));
  }
  filterMouse(watched, *event);
  return QWidget::eventFilter(watched, event);
}

bool EntryArea::filterKey(QObject* watched, const QKeyEvent& key) {
  if (watched == m_text2 || watched == m_text3->lineEdit()) {
    const KeyField field = watched == m_text2 ? KeyField::TeacherName : KeyField::Subject;
    // The type-ahead gets the key's text, with Enter sent as "\r"; returning false lets the key go
    // on to the field.
    m_model.typeAhead().keyTyped(field, toU16(isEnter(key) ? QStringLiteral("\r") : key.text()));
    // A key in the subject field also selects any text in the name field.
    if (field == KeyField::Subject && !m_text2->text().isEmpty()) m_text2->selectAll();
    return false;
  }
  const std::optional<char16_t> code = ruleKeyOf(key);
  // A key with no character, such as an arrow, reaches the field untouched.
  if (!code) return false;
  RegisterEntry& entry = m_model.entry();
  // A digit of an Arabic or Kurdish keyboard goes in as the ASCII digit.
  const char16_t digit = asciiDigit(*code);
  const bool allowed =
      watched == m_text4 ? entry.shareKeyAllowed(digit) : entry.digitKeyAllowed(digit);
  // An allowed key that asciiDigit changed is inserted as the ASCII digit and consumed, since the
  // validator takes only [0-9]. An allowed key that was unchanged passes on (false), and a refused
  // key is consumed (true).
  if (allowed && digit != *code) {
    static_cast<QLineEdit*>(watched)->insert(QString(QChar(digit)));
    return true;
  }
  return !allowed;
}

// The name, share and declared-total fields: a press unticks the summary,
// a release focuses the field and, on a first click, selects its text. The
// release is passed on once the field has handled it, so that its own
// handling (which may drop a selection) comes first.
void EntryArea::filterMouse(QObject* watched, const QEvent& event) {
  EntryField field = EntryField::None;
  if (watched == m_text2) field = EntryField::Name;
  if (watched == m_text4) field = EntryField::Share;
  if (watched == m_text5) field = EntryField::DeclaredTotal;
  if (field == EntryField::None) return;
  const bool left =
      (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease) &&
      static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
  // Only the left button's press and release count; a double click or any other event is ignored
  // here.
  if (!left) return;
  if (event.type() == QEvent::MouseButtonPress) {
    m_model.entry().fieldPressed(field);
  } else {
    // The call is posted with this as context, so it is dropped if the area is destroyed before
    // the event loop runs it.
    QTimer::singleShot(0, this, [this, field] { m_model.entry().fieldReleased(field); });
  }
}

// The list shows the subjects' shown forms; the field takes the stored one.
void EntryArea::subjectChosen(int index) {
  const std::vector<std::u16string>& subjects = m_model.form().subjectList();
  // An index outside the subject list sets no subject, but the summary is still unticked.
  if (index >= 0 && index < static_cast<int>(subjects.size())) {
    const std::u16string& subject = subjects[static_cast<std::size_t>(index)];
    const int end = static_cast<int>(subject.size());
    // The stored spelling is passed with its length for both middle values and 0 for the last.
    m_model.entry().setSubject({subject, end, end, 0});
  }
  m_model.summary().untick();
}

void EntryArea::readName() {
  // m_syncing is set while showFields writes the name in, so that write is not read back into the
  // entry.
  if (!m_syncing) m_model.entry().setName(m_nameInput->stored());
}

void EntryArea::readSubject() {
  if (!m_syncing) m_model.entry().setSubject(m_subjectInput->stored());
}

void EntryArea::showFields() {
  m_syncing = true;
  const RegisterEntry& entry = m_model.entry();
  m_nameInput->show(entry.name());
  const std::vector<std::u16string>& subjects = m_model.form().subjectList();
  // The list is rebuilt only when its item count differs from the subject list's size, and the
  // subject is written after the rebuild so the field ends up showing the entry's subject.
  if (m_text3->count() != static_cast<int>(subjects.size())) {
    m_text3->clear();
    for (const std::u16string& subject : subjects) {
      m_text3->addItem(fontTextToQString(subject));
    }
  }
  m_subjectInput->show(entry.subject());
  // The text is compared first, so an unchanged share keeps its caret and selection.
  if (m_text4->text() != toQString(entry.share())) m_text4->setText(toQString(entry.share()));
  m_syncing = false;
}

void EntryArea::showFieldLook() {
  // Only the name, subject and share fields take the cyan or white back; the declared total keeps
  // its own look.
  const QString style = m_model.entry().fieldsCyan() ? QStringLiteral("background: cyan;")
                                                     : QStringLiteral("background: white;");
  m_text2->setStyleSheet(style);
  m_text3->setStyleSheet(style);
  m_text4->setStyleSheet(style);
}

void EntryArea::showFocus() {
  QLineEdit* field = nullptr;
  switch (m_model.entry().focusRequest()) {
    case EntryField::Name:
      field = m_text2;
      break;
    case EntryField::Subject:
      field = m_text3->lineEdit();
      break;
    case EntryField::Share:
      field = m_text4;
      break;
    case EntryField::DeclaredTotal:
      field = m_text5;
      break;
    case EntryField::None:
      // With no focus request, the focus stays where it is.
      return;
  }
  field->setFocus();
  if (m_model.entry().focusSelectAll()) field->selectAll();
}

void EntryArea::showNumbersSelected() {
  for (QLineEdit* field : {m_text4, m_text5}) {
    // An empty field is left as it is.
    if (!field->text().isEmpty()) field->selectAll();
  }
}

void EntryArea::showBlinkingCaptions() {
  const RegisterEntry& entry = m_model.entry();
  const std::pair<QLabel*, BlinkTarget> captions[] = {{m_label23, BlinkTarget::Name},
                                                      {m_label26, BlinkTarget::Subject},
                                                      {m_label28, BlinkTarget::Share},
                                                      {m_label12, BlinkTarget::DeclaredTotal}};
  for (const auto& [label, target] : captions) {
    const CaptionLook& look = entry.captionLook(target);
    // All four captions are restyled on each call, each from its own blink target's colours.
    label->setStyleSheet(colorStyle(look.back, look.fore));
  }
}

void EntryArea::showTotals() {
  const TeacherRegister& reg = m_model.teacherRegister();
  const QString declared = toQString(reg.declaredTotalText());
  if (m_text5->text() != declared) {
    const int caret = m_text5->cursorPosition();
    m_text5->setText(declared);
    // The caret is kept but clamped to the new text: a caret at 4 in "1234" ends at 2 after the
    // text becomes "12".
    m_text5->setCursorPosition(std::min(caret, static_cast<int>(declared.size())));
  }
  m_text6->setText(fontTextToQString(reg.enteredTotalText()));
  m_text1->setText(fontTextToQString(reg.remainingTotalText()));
}

void EntryArea::showEnteredTotalColor() {
  // Black text on the form's entered-total back colour.
  m_text6->setStyleSheet(colorStyle(m_model.form().enteredTotalBackColor(), 0x000000));
}

void EntryArea::showCaptions() {
  const RegisterWindowCaptions& captions = m_model.captions();
  m_label13->setText(fontTextToQString(captions.Label13));
  m_label17->setText(fontTextToQString(captions.Label17));
  m_label117->setText(fontTextToQString(captions.Label117));
  m_label117->setToolTip(fontTextToQString(captions.Label117ToolTip));
  // Only Label117 and Label73 get tooltips; Label73's text is set once in the constructor.
  m_label73->setToolTip(fontTextToQString(captions.Label73ToolTip));
}

}  // namespace kelvane::reg::ui
