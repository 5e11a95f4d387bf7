/*
 * Decides where text may be cut without splitting a letter. staysWithLetterBefore tests one UTF-16
 * unit against fixed ranges of marks, joiners and selectors, and wholeLettersLength moves a cut
 * back over those units.
 */
#include "common/letters.h"

#include <algorithm>

#include "common/utf8.h"

namespace kelvane {

bool staysWithLetterBefore(char16_t unit) {
  struct Range {
    char16_t first, last;
  };
  static constexpr Range kRanges[] = {
      {0x0300, 0x036F}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
      {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED},
      {0x08D3, 0x08E1}, {0x08E3, 0x08FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
      {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
  };
  for (const Range& range : kRanges) {
    if (unit >= range.first && unit <= range.last) return true;
  }
  return false;
}

std::size_t wholeLettersLength(std::u16string_view text, std::size_t length) {
  length = std::min(length, text.size());
  // Steps back while the unit at the cut belongs to the one before it or ends a surrogate pair. A
  // cut at 0 or at the end of the text is kept, so "ب" plus a fatha cut at 1 gives 0.
  while (length > 0 && length < text.size() &&
         ((isHighSurrogate(text[length - 1]) && isLowSurrogate(text[length])) ||
          staysWithLetterBefore(text[length]))) {
    --length;
  }
  return length;
}

}  // namespace kelvane
