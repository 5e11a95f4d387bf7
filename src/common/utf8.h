#pragma once

#include <string>
#include <string_view>

// UTF-8 is what file names, logs and the settings files use on Linux; the program's texts are
// UTF-16. Malformed input never fails: each bad sequence becomes U+FFFD.
namespace kelvane {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view bytes);

inline bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The system's names (file names, command lines) are byte strings that need not be UTF-8. They
// pass through text exactly: valid UTF-8 reads as its text, and each other byte b as the lone
// low surrogate U+DC00 + b (U+DC80..U+DCFF), which no valid UTF-8 gives; toSystemBytes gives the
// bytes back. A UTF-8 name reads as fromUtf8 reads it.
std::u16string fromSystemBytes(std::string_view bytes);
std::string toSystemBytes(std::u16string_view text);

// True when every byte is part of valid UTF-8 (the empty string too): the bytes read as text with
// no byte kept as it is.
bool isUtf8(std::string_view bytes);

// A name as the user is shown it: valid UTF-8 as its letters, every other byte as one U+FFFD, so
// that no byte is silently dropped.
std::u16string shownSystemBytes(std::string_view bytes);

}  // namespace kelvane
