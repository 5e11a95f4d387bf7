/*
 * Copies a line edit's text, caret and selection to and from the core's field state, converting
 * between Qt strings and UTF-16 text.
 */
#include "common/ui/line_edit_state.h"

#include <QLineEdit>

#include "platform/qt_text.h"

namespace kelvane {

TextFieldState fieldStateOf(const QLineEdit& field) {
  TextFieldState state;
  state.text = toU16(field.text());
  state.caret = field.cursorPosition();
  if (field.hasSelectedText()) {
    state.selectionStart = field.selectionStart();
    // The length is taken from the selected text itself, in UTF-16 units.
    state.selectionLength = static_cast<int>(field.selectedText().size());
  }
  return state;
}

void applyFieldState(QLineEdit& field, const TextFieldState& state) {
  field.setText(toQString(state.text));
  if (state.selectionLength > 0) {
    field.setSelection(state.selectionStart, state.selectionLength);
  } else {
    field.setCursorPosition(state.caret);
  }
}

}  // namespace kelvane
