#pragma once

#include <ostream>

#include "common/key_map.h"
#include "common/utf8.h"

namespace kelvane {

// Readable failures for tests that compare whole fields.
inline void PrintTo(const TextFieldState& field, std::ostream* out) {
  *out << '"' << toUtf8(field.text) << "\" caret " << field.caret << " selection "
       << field.selectionStart << '+' << field.selectionLength;
}

}  // namespace kelvane
