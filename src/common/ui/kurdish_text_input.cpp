#include "common/ui/kurdish_text_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/text_input.h"
#include "common/ui/line_edit_state.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

bool isTypedText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  if (text.isEmpty()) return false;
  // Enter is the one control key the fields decide about; Backspace, Tab and
  // the others stay with the line edit.
  return text != u"\b" && text != u"\t" && text != u"\x1b" && text.front() != QChar(0x7f);
}

}  // namespace

KurdishTextInput::KurdishTextInput(QLineEdit* field, KeyField kind, MessageBoxes& messageBoxes,
                                   std::optional<int> maxLength)
    : QObject(field),
      m_field(field),
      m_kind(kind),
      m_messageBoxes(messageBoxes),
      m_maxLength(maxLength) {
  field->installEventFilter(this);
  // Dropped and context-menu text would pass by the filter.
  field->setAcceptDrops(false);
  field->setContextMenuPolicy(Qt::NoContextMenu);
}

bool KurdishTextInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_field) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
      pasteIntoField(QGuiApplication::clipboard()->text());
      return true;
    }
    if (!isTypedText(*key)) return false;
    typeIntoField(key->text());
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (input->commitString().isEmpty()) return false;
    const QString committed = input->commitString();
    // The line edit still shows the pre-edit text; the commit is ours.
    input->setCommitString(QString());
    typeIntoField(committed);
    return false;
  }
  return false;
}

void KurdishTextInput::showRefused(const std::u16string& characters) {
  m_messageBoxes.UnicodeMessageBox(refusedCharactersMessage(characters),
                                   MessageStyleBase + message_style::kIconExclamation,
                                   kRefusedCharactersTitle);
}

void KurdishTextInput::typeIntoField(const QString& typed) {
  TextFieldState state = fieldStateOf(*m_field);
  const TypingOutcome outcome = typeText(state, toU16(typed), m_kind, m_maxLength);
  switch (outcome.result) {
    case TypingResult::Typed:
    case TypingResult::TooLong:
      applyFieldState(*m_field, state);
      break;
    case TypingResult::EnterPressed:
      applyFieldState(*m_field, state);
      if (onEnter) onEnter();
      break;
    case TypingResult::Refused:
      showRefused(outcome.refusedCharacters);
      break;
    case TypingResult::Nothing:
      break;
  }
}

void KurdishTextInput::pasteIntoField(const QString& text) {
  TextFieldState state = fieldStateOf(*m_field);
  const TypingOutcome outcome = pasteText(state, toU16(text), m_maxLength);
  if (outcome.result == TypingResult::Refused) {
    showRefused(outcome.refusedCharacters);
    return;
  }
  applyFieldState(*m_field, state);
}

}  // namespace kelvane
