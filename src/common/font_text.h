#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// The shipped fonts draw some Arabic letters as Kurdish letters, so the program's stored
// texts spell ڵ as "لَ", ڕ as "رِ", ێ as "يَ" and so on. This gives the text with the
// real Kurdish letters, for showing it in any other font. At each position the first
// matching spelling wins, so "لاَ" reads as ڵ followed by ا, not as ل followed by "اَ".
std::u16string FontTextToUnicode(std::u16string_view text);

// A place where a stored text and its shown form line up: the stored characters before
// `stored` show as the shown characters before `shown`.
struct FontTextBoundary {
  int stored = 0;
  int shown = 0;

  bool operator==(const FontTextBoundary&) const = default;
};

// FontTextToUnicode's result with the places where its pieces meet, first {0, 0} and last
// {stored length, shown length}. Every spelling is one piece; "لاَ" is the one piece that
// shows as two characters, so no boundary falls between its ڵ and its ا.
struct FontText {
  std::u16string shown;
  std::vector<FontTextBoundary> boundaries;
};
FontText fontTextPieces(std::u16string_view text);

}  // namespace kelvane
