#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// The shipped fonts draw some Arabic letters as Kurdish letters, so the program's stored
// texts spell ڵ as "لَ", ڕ as "رِ", ێ as "يَ" and so on. This gives the text with the
// real Kurdish letters, for showing it in any other font. At each position the first
// matching spelling wins, so "لاَ" reads as ڵ followed by ا, not as ل followed by "اَ".
std::u16string FontTextToUnicode(std::u16string_view text);

}  // namespace kelvane
