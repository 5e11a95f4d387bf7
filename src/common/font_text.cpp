#include "common/font_text.h"

#include <array>

namespace kelvane {
namespace {

struct Spelling {
  std::u16string_view stored;
  std::u16string_view shown;
  bool onlyAtEnd = false;
};

// Tried in this order at each position.
constexpr std::array<Spelling, 15> kSpellings = {{
    {u"\u0629", u"\u06D5"},
    {u"\u0644\u0627\u064E", u"\u06B5\u0627"},
    {u"\u0644\u064E", u"\u06B5"},
    {u"\u0636", u"\u0686"},
    {u"\u062B", u"\u067E"},
    {u"\u0630", u"\u0698"},
    {u"\u0637", u"\u06AF"},
    {u"\u0688", u"\u0695"},
    {u"\u0638", u"\u06A4"},
    {u"\u0631\u0650", u"\u0695"},
    {u"\u064A\u064E", u"\u06CE"},
    {u"\u0649\u064E", u"\u06CE"},
    // A yeh that ends a word takes the dotless form, as Kurdish writes it.
    {u"\u064A ", u"\u0649 "},
    {u"\u064A", u"\u0649", true},
    {u"\u0648\u064E", u"\u06C6"},
}};

}  // namespace

std::u16string FontTextToUnicode(std::u16string_view text) {
  std::u16string shown;
  shown.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::u16string_view rest = text.substr(i);
    const Spelling* match = nullptr;
    for (const Spelling& spelling : kSpellings) {
      if (rest.starts_with(spelling.stored) &&
          (!spelling.onlyAtEnd || rest.size() == spelling.stored.size())) {
        match = &spelling;
        break;
      }
    }
    if (match != nullptr) {
      shown += match->shown;
      i += match->stored.size();
    } else {
      shown += text[i++];
    }
  }
  return shown;
}

}  // namespace kelvane
