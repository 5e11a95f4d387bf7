#include "common/file_name.h"

#include <algorithm>

#include "common/text_input.h"
#include "common/utf8.h"

namespace kelvane {
namespace {

// A character that belongs to the letter before it: a combining mark (the Arabic vowel signs
// among them), a zero-width joiner or non-joiner, a variation selector.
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

}  // namespace

std::u16string fileNameStem(std::u16string_view name, std::u16string_view ending) {
  const std::size_t endingBytes = toUtf8(ending).size();
  if (endingBytes >= kFileNameMaxBytes) return {};
  const std::size_t room = kFileNameMaxBytes - endingBytes;
  std::size_t taken = 0;
  std::size_t bytes = 0;
  while (taken < name.size()) {
    std::size_t end = taken + 1;
    if (isHighSurrogate(name[taken]) && end < name.size() && isLowSurrogate(name[end])) ++end;
    while (end < name.size() && staysWithLetterBefore(name[end])) ++end;
    const std::size_t letterBytes = toUtf8(name.substr(taken, end - taken)).size();
    if (bytes + letterBytes > room) break;
    bytes += letterBytes;
    taken = end;
  }
  return std::u16string(name.substr(0, taken));
}

std::u16string proposedFileStem(std::u16string_view stored, std::u16string_view ending) {
  std::u16string name = typedKurdishText(stored);
  std::replace(name.begin(), name.end(), u'/', u'-');
  return fileNameStem(name, ending);
}

}  // namespace kelvane
