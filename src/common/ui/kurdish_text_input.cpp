#include "common/ui/kurdish_text_input.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/shown_field.h"
#include "common/text_input.h"
#include "common/ui/line_edit_state.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

// The keys a field hears as key presses: those that type a character (Backspace, Enter and
// the Ctrl letters included) and the editing shortcuts. Tab moves the focus; the moving
// keys and Delete type nothing.
bool isHeardKey(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
      key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
    return true;
  }
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
  return !key.text().isEmpty();
}

// The heard keys whose text the pipeline types; Backspace, Esc, Delete and the Ctrl letters
// stay with the line edit.
bool isTypedText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  if (text.isEmpty()) return false;
  return text != u"\b" && text != u"\t" && text != u"\x1b" && text.front() != QChar(0x7f);
}

bool isInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::FocusOut:
      return true;
    default:
      return false;
  }
}

}  // namespace

KurdishTextInput::KurdishTextInput(QLineEdit* field, KeyField kind, MessageBoxes& messageBoxes,
                                   std::optional<int> maxLength)
    : QObject(field),
      m_field(field),
      m_kind(kind),
      m_messageBoxes(messageBoxes),
      m_maxLength(maxLength) {
  m_stored = storedField(toU16(field->text()), fieldStateOf(*field));
  field->installEventFilter(this);
  connect(field, &QLineEdit::textChanged, this, [this] {
    if (!m_displaying) fieldTextChanged();
  });
  connect(field, &QLineEdit::cursorPositionChanged, this, [this] {
    if (!m_displaying) caretMoved();
  });
  connect(field, &QLineEdit::selectionChanged, this, [this] {
    if (!m_displaying) caretMoved();
  });
}

void KurdishTextInput::show(const TextFieldState& stored) {
  if (stored == m_stored && m_field->text() == toQString(shownField(stored).text)) return;
  m_stored = stored;
  display(shownField(stored), History::Restart);
}

bool KurdishTextInput::admits() { return !admitsEntry || admitsEntry(); }

bool KurdishTextInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_field) return false;
  // A key let through last time has had its edit by now.
  if (isInputEvent(event->type())) m_keyAdmitted = false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (input->commitString().isEmpty()) return false;
      const QString committed = input->commitString();
      // The line edit still shows the pre-edit text; the commit is ours.
      input->setCommitString(QString());
      enter({Way::Keys, toU16(committed), fieldStateOf(*m_field)});
      return false;
    }
    case QEvent::MouseButtonRelease:
      return middleButtonReleased(*static_cast<QMouseEvent*>(event));
    case QEvent::Drop:
      return dropped(*static_cast<QDropEvent*>(event));
    default:
      return false;
  }
}

bool KurdishTextInput::keyPressed(QKeyEvent& key) {
  if (!isHeardKey(key)) return false;
  if (!admits()) return true;
  if (key.matches(QKeySequence::Paste)) {
    enter({Way::Paste, toU16(QGuiApplication::clipboard()->text()), fieldStateOf(*m_field), true});
    return true;
  }
  if (isTypedText(key)) {
    enter({Way::Keys, toU16(key.text()), fieldStateOf(*m_field), true});
    return true;
  }
  m_keyAdmitted = true;
  return false;
}

bool KurdishTextInput::middleButtonReleased(const QMouseEvent& mouse) {
  if (mouse.button() != Qt::MiddleButton || m_field->isReadOnly()) return false;
  if (!m_field->rect().contains(mouse.position().toPoint())) return false;
  QString text;
  if (selectionText) {
    text = selectionText();
  } else if (QGuiApplication::clipboard()->supportsSelection()) {
    text = QGuiApplication::clipboard()->text(QClipboard::Selection);
  }
  // The press put the caret where the button went down; the text goes in there.
  TextFieldState shown = fieldStateOf(*m_field);
  shown.selectionStart = shown.caret;
  shown.selectionLength = 0;
  if (!text.isEmpty()) enter({Way::Paste, toU16(text), shown});
  return true;
}

bool KurdishTextInput::dropped(QDropEvent& drop) {
  if (m_field->isReadOnly() || !drop.mimeData()->hasText()) return false;
  drop.setDropAction(Qt::CopyAction);
  drop.accept();
  // Ends the line edit's own drop feedback, which its drop handler would have ended.
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(m_field, &leave);
  TextFieldState shown = fieldStateOf(*m_field);
  shown.caret = m_field->cursorPositionAt(drop.position().toPoint());
  shown.selectionStart = shown.caret;
  shown.selectionLength = 0;
  enter({Way::Paste, toU16(drop.mimeData()->text()), shown});
  return true;
}

void KurdishTextInput::fieldTextChanged() {
  const bool asked = std::exchange(m_keyAdmitted, false);
  enter({Way::FieldEdit, {}, fieldStateOf(*m_field), asked});
}

void KurdishTextInput::caretMoved() {
  // While the text differs from the stored one, its change is still on its way.
  if (m_field->text() != fontTextToQString(m_stored.text)) return;
  TextFieldState moved = storedField(m_stored.text, fieldStateOf(*m_field));
  if (moved == m_stored) return;
  m_stored = std::move(moved);
  emit edited();
}

void KurdishTextInput::enter(const Entry& entry) {
  if (!entry.askedAlready) {
    // An edit the line edit made already is taken back while it is asked about.
    if (entry.way == Way::FieldEdit) display(shownField(m_stored), History::Restart);
    if (!admits()) return;
  }
  TextFieldState stored = m_stored;
  TypingOutcome outcome;
  switch (entry.way) {
    case Way::Keys:
      outcome = typeShown(stored, entry.shown, entry.text, m_kind, m_maxLength);
      break;
    case Way::Paste:
      outcome = pasteShown(stored, entry.shown, entry.text, m_maxLength);
      break;
    case Way::FieldEdit:
      outcome = editShown(stored, entry.shown, m_maxLength);
      break;
  }
  if (outcome.result == TypingResult::Refused) {
    display(shownField(m_stored), History::Restart);
    showRefused(outcome.refusedCharacters);
    return;
  }
  const bool changed = stored != m_stored;
  m_stored = std::move(stored);
  display(shownField(m_stored), History::Keep);
  if (changed) emit edited();
  if (outcome.result == TypingResult::EnterPressed && onEnter) onEnter();
}

void KurdishTextInput::display(const TextFieldState& shown, History history) {
  m_displaying = true;
  const QString current = m_field->text();
  const QString target = toQString(shown.text);
  if (current != target) {
    if (history == History::Restart) {
      m_field->setText(target);
    } else {
      // Only the changed stretch is replaced, as one step the field can undo.
      qsizetype prefix = 0;
      while (prefix < current.size() && prefix < target.size() &&
             current[prefix] == target[prefix]) {
        ++prefix;
      }
      qsizetype suffix = 0;
      while (suffix < current.size() - prefix && suffix < target.size() - prefix &&
             current[current.size() - 1 - suffix] == target[target.size() - 1 - suffix]) {
        ++suffix;
      }
      m_field->setSelection(static_cast<int>(prefix),
                            static_cast<int>(current.size() - prefix - suffix));
      m_field->insert(target.mid(prefix, target.size() - prefix - suffix));
    }
  }
  if (shown.selectionLength > 0) {
    m_field->setSelection(shown.selectionStart, shown.selectionLength);
  } else {
    m_field->setCursorPosition(shown.caret);
  }
  m_displaying = false;
}

void KurdishTextInput::showRefused(const std::u16string& characters) {
  m_messageBoxes.UnicodeMessageBox(refusedCharactersMessage(characters),
                                   MessageStyleBase + message_style::kIconExclamation,
                                   kRefusedCharactersTitle);
}

}  // namespace kelvane
