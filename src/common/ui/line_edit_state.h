#pragma once

#include "common/key_map.h"

class QLineEdit;

namespace kelvane {

// A line edit's text, caret and selection as the core's field state.
TextFieldState fieldStateOf(const QLineEdit& field);

// Writes a field state into a line edit: its text, then its selection or else
// its caret.
void applyFieldState(QLineEdit& field, const TextFieldState& state);

}  // namespace kelvane
