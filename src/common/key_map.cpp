/*
 * Maps code page 1256 key codes to what a text field takes, and edits a field's text the way a key
 * press does. KurdishKeyMap only describes the result, and the caller applies it; when insertsHeh
 * is set, the caller first runs insertHeh and then types the returned key.
 */
#include "common/key_map.h"

#include <algorithm>

namespace kelvane {

KeyMapping KurdishKeyMap(unsigned char key, KeyField field) {
  KeyMapping mapping;
  mapping.key = key;
  switch (key) {
    case 191:             // ؟
      mapping.key = 138;  // ٹ
      break;
    case 245:             // damma
      mapping.key = 129;  // پ
      break;
    case 248:             // shadda
      mapping.key = 142;  // ژ
      break;
    case 240:             // fathatan
      mapping.key = 141;  // چ
      break;
    case 34:              // "
      mapping.key = 144;  // گ
      break;
    case 146:  // ’
      mapping.key = kNonJoinerKey;
      mapping.insertsHeh = true;
      break;
    case 123:  // {
      if (field == KeyField::TeacherName) {
        mapping.key = 143;  // ڈ, which the fonts draw as ڕ
      }
      break;
    case kEnterKey:
      // Grid cells take Enter as a key. The other fields get key 0 with enterSwallowed set, so
      // nothing is typed and the caller decides what Enter does.
      if (field != KeyField::GridCell) {
        mapping.key = 0;
        mapping.enterSwallowed = true;
      }
      break;
    default:
      break;
  }
  return mapping;
}

void replaceSelection(TextFieldState& field, std::u16string_view text) {
  const int size = static_cast<int>(field.text.size());
  int start = std::clamp(field.caret, 0, size);
  int length = 0;
  // With no selection, the text goes in at the clamped caret and replaces nothing. Otherwise the
  // clamped selection is replaced: with 5 units of text, selectionStart 3 and selectionLength 9,
  // the length becomes 2.
  if (field.selectionLength > 0) {
    start = std::clamp(field.selectionStart, 0, size);
    length = std::min(field.selectionLength, size - start);
  }
  field.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  field.caret = start + static_cast<int>(text.size());
  field.selectionStart = field.caret;
  field.selectionLength = 0;
}

void insertHeh(TextFieldState& field) { replaceSelection(field, u"\u0647"); }

}  // namespace kelvane
