#include "common/font_text.h"

#include <array>

namespace kelvane {
namespace {

enum class Context {
  Anywhere,
  BeforeBlank,  // only when a blank follows
  AtEnd,        // only as the last character of the text
};

struct Spelling {
  std::u16string_view stored;
  std::u16string_view shown;
  Context context = Context::Anywhere;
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
    // A yeh that ends a word takes the dotless form, as Kurdish writes it. The blank after
    // it is its own piece, so a caret can stand between the two.
    {u"\u064A", u"\u0649", Context::BeforeBlank},
    {u"\u064A", u"\u0649", Context::AtEnd},
    {u"\u0648\u064E", u"\u06C6"},
}};

bool fits(const Spelling& spelling, std::u16string_view rest) {
  if (!rest.starts_with(spelling.stored)) return false;
  const std::u16string_view after = rest.substr(spelling.stored.size());
  switch (spelling.context) {
    case Context::Anywhere:
      return true;
    case Context::BeforeBlank:
      return after.starts_with(u' ');
    case Context::AtEnd:
      return after.empty();
  }
  return false;
}

// Walks text piece by piece; boundaries, when given, receives where the pieces meet.
std::u16string walk(std::u16string_view text, std::vector<FontTextBoundary>* boundaries) {
  std::u16string shown;
  shown.reserve(text.size());
  if (boundaries) boundaries->push_back({0, 0});
  std::size_t i = 0;
  while (i < text.size()) {
    const std::u16string_view rest = text.substr(i);
    const Spelling* match = nullptr;
    for (const Spelling& spelling : kSpellings) {
      if (fits(spelling, rest)) {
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
    if (boundaries) {
      boundaries->push_back({static_cast<int>(i), static_cast<int>(shown.size())});
    }
  }
  return shown;
}

}  // namespace

std::u16string FontTextToUnicode(std::u16string_view text) { return walk(text, nullptr); }

FontText fontTextPieces(std::u16string_view text) {
  FontText result;
  result.boundaries.reserve(text.size() + 1);
  result.shown = walk(text, &result.boundaries);
  return result;
}

}  // namespace kelvane
