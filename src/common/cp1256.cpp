/*
 * Converts between UTF-16 text and code page 1256 with one 128-entry table for bytes 0x80..0xFF;
 * lower bytes map to the same code unit. Decoding indexes the table directly. Encoding
 * binary-searches a reverse table that is sorted at compile time. When a character is missing,
 * encode stops and builds an error naming every missing character once, with a surrogate pair
 * counted as one code point.
 */
#include "common/cp1256.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "common/utf8.h"

namespace kelvane::cp1256 {
namespace {

// Bytes 0x00..0x7F are ASCII; this is the upper half.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 0x88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 0x98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // 0xB8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // 0xC0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // 0xC8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // 0xD0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // 0xD8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // 0xE0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // 0xE8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // 0xF0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // 0xF8
};

using ReverseEntry = std::pair<char16_t, unsigned char>;

// Pairs each table character with its byte and sorts by character, so encodeChar can binary-search
// it.
constexpr std::array<ReverseEntry, 128> makeReverse() {
  std::array<ReverseEntry, 128> reverse{};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    reverse[i] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::sort(reverse.begin(), reverse.end());
  return reverse;
}

constexpr std::array<ReverseEntry, 128> kReverse = makeReverse();

// The code point starting at text[i] and the number of UTF-16 units it takes. A lone
// surrogate stands for itself.
std::pair<char32_t, std::size_t> codePointAt(std::u16string_view text, std::size_t i) {
  // Example: D83D DE00 gives high 0x3D and low 0x200, so 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
    const char32_t high = text[i] - 0xD800;
    const char32_t low = text[i + 1] - 0xDC00;
    return {0x10000 + (high << 10) + low, 2};
  }
  // A unit from the Basic Multilingual Plane, or a lone surrogate, is one code point of one unit.
  return {text[i], 1};
}

std::string describe(std::u16string_view missing) {
  std::string message = "text holds characters outside code page 1256:";
  for (std::size_t i = 0; i < missing.size();) {
    const auto [codePoint, length] = codePointAt(missing, i);
    char buffer[16];
    // %04X pads to four hex digits, so code points above 0xFFFF print longer, for example U+1F600.
    std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(codePoint));
    message += buffer;
    i += length;
  }
  return message;
}

}  // namespace

char16_t decodeByte(unsigned char byte) {
  // Bytes from 0x80 up index the table at byte minus 0x80.
  return byte < 0x80 ? static_cast<char16_t>(byte) : kUpperHalf[byte - 0x80];
}

std::u16string decode(std::string_view bytes) {
  // Exactly one UTF-16 unit per byte, so the result has the input's length.
  std::u16string text(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(),
                 [](char byte) { return decodeByte(static_cast<unsigned char>(byte)); });
  return text;
}

std::optional<unsigned char> encodeChar(char16_t ch) {
  // ASCII maps to the same byte without searching.
  if (ch < 0x80) {
    return static_cast<unsigned char>(ch);
  }
  const auto it =
      std::lower_bound(kReverse.begin(), kReverse.end(), ch,
                       [](const ReverseEntry& entry, char16_t c) { return entry.first < c; });
  // The search lands either past the end or on a larger character when ch is not in the table.
  if (it == kReverse.end() || it->first != ch) {
    return std::nullopt;
  }
  return it->second;
}

std::u16string missingCharacters(std::u16string_view text) {
  std::u16string missing;
  std::vector<char32_t> seen;
  for (std::size_t i = 0; i < text.size();) {
    const auto [codePoint, length] = codePointAt(text, i);
    // Only single units are checked against the code page; a surrogate pair is always missing. The
    // linear search of seen keeps repeats out.
    if (!(length == 1 && contains(text[i])) &&
        std::find(seen.begin(), seen.end(), codePoint) == seen.end()) {
      seen.push_back(codePoint);
      missing.append(text.substr(i, length));
    }
    i += length;
  }
  return missing;
}

Result<std::string> encode(std::u16string_view text) {
  std::string bytes;
  // Every encodable unit yields exactly one byte, so the text's length is the final size.
  bytes.reserve(text.size());
  for (char16_t ch : text) {
    const std::optional<unsigned char> byte = encodeChar(ch);
    if (!byte) {
      // The first miss triggers a full rescan, so the error names every missing character, not
      // just this one.
      return Error{describe(missingCharacters(text))};
    }
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace kelvane::cp1256
