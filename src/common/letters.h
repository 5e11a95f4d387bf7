#pragma once

#include <cstddef>
#include <string_view>

namespace kelvane {

// A character that belongs to the letter before it: a combining mark (the Arabic vowel signs
// among them, which the stored texts use to spell ڵ, ۆ, ڕ and ێ), a zero-width joiner or
// non-joiner, a variation selector.
bool staysWithLetterBefore(char16_t unit);

// The longest beginning of text of at most `length` units that ends between whole letters:
// never inside a surrogate pair, nor between a letter and the marks and joiners that go with it.
std::size_t wholeLettersLength(std::u16string_view text, std::size_t length);

}  // namespace kelvane
