/*
 * Converts between UTF-16 text and UTF-8 bytes with one encoder and one decoder, each run either
 * strictly, where bad input becomes U+FFFD, or keeping bytes, where each byte of bad input travels
 * as an escaped lone low surrogate. The public functions only pick the mode; isUtf8 and
 * shownSystemBytes decode keeping bytes, then look for or replace the escaped units.
 */
#include "common/utf8.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A byte b that is no part of valid UTF-8 stands as U+DC00 + b (always U+DC80..U+DCFF).
constexpr char16_t kEscapedByte = 0xDC00;

bool isEscapedByte(char16_t unit) {
  return unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// With keepBytes, a lone U+DC80..U+DCFF gives back the byte it stands for.
std::string encode(std::u16string_view text, bool keepBytes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A high surrogate joins the next unit only when that unit is a low surrogate; e.g. D83D DE00
    // gives code point 0x1F600, written as four bytes.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (keepBytes && isEscapedByte(unit)) {
      out.push_back(static_cast<char>(unit - kEscapedByte));
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

// With keepBytes, each byte of a malformed sequence becomes U+DC00 + byte on its own.
std::u16string decode(std::string_view bytes, bool keepBytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1F;
      minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0F;
      minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07;
      minimum = 0x10000;
    }
    std::size_t used = 1;
    // Continuation bytes are taken only while they come, so a sequence cut short by the end or by
    // another lead stops early and fails used == length.
    while (length > 1 && used < length && i + used < bytes.size() &&
           isContinuation(static_cast<unsigned char>(bytes[i + used]))) {
      cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + used]) & 0x3F);
      ++used;
    }
    // The minimum rejects overlong forms, e.g. E0 80 80 gives 0, below 0x800; encoded surrogates
    // and values past U+10FFFF are rejected too.
    const bool valid = length != 0 && used == length && cp >= minimum && cp <= 0x10FFFF &&
                       !(cp >= 0xD800 && cp <= 0xDFFF);
    if (valid) {
      appendUtf16(out, cp);
      i += used;
    } else if (keepBytes) {
      out.push_back(static_cast<char16_t>(kEscapedByte + lead));
      ++i;
    } else {
      // Strictly, the lead and the continuations taken with it become a single U+FFFD.
      appendUtf16(out, kReplacement);
      i += used;
    }
  }
  return out;
}

}  // namespace

std::string toUtf8(std::u16string_view text) { return encode(text, false); }

std::u16string fromUtf8(std::string_view bytes) { return decode(bytes, false); }

std::u16string fromSystemBytes(std::string_view bytes) { return decode(bytes, true); }

std::string toSystemBytes(std::u16string_view text) { return encode(text, true); }

bool isUtf8(std::string_view bytes) {
  const std::u16string text = fromSystemBytes(bytes);
  return std::none_of(text.begin(), text.end(), isEscapedByte);
}

std::u16string shownSystemBytes(std::string_view bytes) {
  std::u16string shown = fromSystemBytes(bytes);
  for (char16_t& unit : shown) {
    if (isEscapedByte(unit)) {
      unit = static_cast<char16_t>(kReplacement);
    }
  }
  return shown;
}

}  // namespace kelvane
