#pragma once

#include <string>
#include <string_view>

// Small text helpers the page layouts share.
namespace kelvane::printing {

// The last `count` characters of the text, or all of it when shorter.
std::u16string_view lastCharacters(std::u16string_view text, std::size_t count);

// The text without its leading and trailing blanks.
std::u16string_view trimmed(std::u16string_view text);

}  // namespace kelvane::printing
