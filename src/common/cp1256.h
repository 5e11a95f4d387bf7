#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

// Windows code page 1256, the encoding of every text the program stores. In memory texts are
// UTF-16; all 256 characters of the code page lie in the Basic Multilingual Plane.
namespace kelvane::cp1256 {

// Every byte stands for exactly one character; the page has no undefined bytes.
char16_t decodeByte(unsigned char byte);
std::u16string decode(std::string_view bytes);

// The byte for ch, or nothing when the code page lacks ch.
std::optional<unsigned char> encodeChar(char16_t ch);
inline bool contains(char16_t ch) { return encodeChar(ch).has_value(); }

// The characters of text that the code page lacks, each once, in order of first appearance.
// A surrogate pair counts as one character and stays whole.
std::u16string missingCharacters(std::u16string_view text);

// The bytes of text. When the code page lacks any character, the error names every such
// character (as U+XXXX, in order of first appearance): nothing is ever replaced by '?'.
Result<std::string> encode(std::u16string_view text);

}  // namespace kelvane::cp1256
