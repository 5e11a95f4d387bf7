/*
 * Fits a name into the byte budget of one file name. fileNameStem measures the ending in UTF-8,
 * then takes whole letters — a surrogate pair plus the characters that stay with it — for as long
 * as they fit. proposedFileStem first turns a stored name into typed letters and replaces "/" with
 * "-".
 */
#include "common/file_name.h"

#include <algorithm>

#include "common/letters.h"
#include "common/text_input.h"
#include "common/utf8.h"

namespace kelvane {

std::u16string fileNameStem(std::u16string_view name, std::u16string_view ending) {
  const std::size_t endingBytes = toUtf8(ending).size();
  // An ending that fills the budget on its own leaves no room, and the stem is empty.
  if (endingBytes >= kFileNameMaxBytes) return {};
  const std::size_t room = kFileNameMaxBytes - endingBytes;
  std::size_t taken = 0;
  std::size_t bytes = 0;
  while (taken < name.size()) {
    std::size_t end = taken + 1;
    if (isHighSurrogate(name[taken]) && end < name.size() && isLowSurrogate(name[end])) ++end;
    while (end < name.size() && staysWithLetterBefore(name[end])) ++end;
    const std::size_t letterBytes = toUtf8(name.substr(taken, end - taken)).size();
    // Example: ".KUQ" takes 4 bytes, leaving 251; at 2 bytes per Arabic letter, 125 letters fit
    // and the 126th would need 252.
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
