#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// Where a key press lands; the fields differ in a few substitutions and in what Enter does.
enum class KeyField {
  GridCell,      // the timetable's cells: the plain key map
  TeacherName,   // the register's name field: also 123 -> 143; Enter starts adding the row
  Subject,       // the register's subject field: Enter starts adding the row
  HeadingField,  // the options window's heading fields: Enter does nothing
};

// Key codes are code page 1256 codes, as the field would receive them.
inline constexpr unsigned char kEnterKey = 13;
// Typed after the "ه" that key 146 puts into the field.
inline constexpr unsigned char kNonJoinerKey = 157;

struct KeyMapping {
  unsigned char key = 0;  // what the field takes; 0 when the key is refused or swallowed
  bool enterSwallowed = false;
  bool insertsHeh = false;  // apply insertHeh to the field before it takes key
};

// Lets an Arabic keyboard layout type the Kurdish letters: keys that such a layout has
// but Kurdish does not need (؟, the short-vowel marks, ") give the letters ٹ پ ژ چ گ,
// and ’ gives the vowel ە, which the program writes as "ه" followed by a zero-width
// non-joiner.
KeyMapping KurdishKeyMap(unsigned char key, KeyField field);

// A single-line text field as the key handlers see it; positions count UTF-16 characters.
// selectionLength 0 means no selection, and then the caret is where typing goes.
struct TextFieldState {
  std::u16string text;
  int caret = 0;
  int selectionStart = 0;
  int selectionLength = 0;

  bool operator==(const TextFieldState&) const = default;
};

// Replaces the selection by text, or inserts text at the caret, and leaves the caret after it
// with nothing selected. Out-of-range positions are clamped to the text.
void replaceSelection(TextFieldState& field, std::u16string_view text);

// The edit of key 146: "ه" replaces the selection or goes in at the caret.
void insertHeh(TextFieldState& field);

}  // namespace kelvane
