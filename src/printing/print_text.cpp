/*
 * Two text helpers that return views into the caller's text, so that text must outlive each view.
 */
#include "printing/print_text.h"

namespace kelvane::printing {

std::u16string_view lastCharacters(std::u16string_view text, std::size_t count) {
  // Example: "ABCDEF" with count 4 gives "CDEF"; a count of 10 gives the whole text.
  return text.size() <= count ? text : text.substr(text.size() - count);
}

std::u16string_view trimmed(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  // Only the space character counts as a blank; an all-blank or empty text gives an empty view.
  if (first == std::u16string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(u' ');
  return text.substr(first, last - first + 1);
}

}  // namespace kelvane::printing
