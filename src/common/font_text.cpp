#include "common/font_text.h"

#include <array>

namespace kelvane {
namespace {

enum class Context {
  Anywhere,
  WordEnd,  // only where its word ends: at the end of the text or before a non-letter
};

struct Spelling {
  std::u16string_view stored;
  std::u16string_view shown;
  Context context = Context::Anywhere;
};

// Tried in this order at each position.
constexpr std::array<Spelling, 14> kSpellings = {{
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
    // A yeh that ends a word takes the dotless form, as Kurdish writes it, also before a
    // "/", a digit or a bracket. What follows it is its own piece, so a caret can stand
    // between the two.
    {u"\u064A", u"\u0649", Context::WordEnd},
    {u"\u0648\u064E", u"\u06C6"},
}};

// Arabic-script letters, their marks, the tatweel and the zero-width joiner carry a word
// on; anything else (a blank, "/", a digit, punctuation, the non-joiner) ends it.
bool continuesWord(char16_t c) {
  return (c >= u'\u0610' && c <= u'\u061A') || (c >= u'\u0620' && c <= u'\u065F') ||
         (c >= u'\u066E' && c <= u'\u06D3') || (c >= u'\u06D5' && c <= u'\u06DC') ||
         (c >= u'\u06DF' && c <= u'\u06E8') || (c >= u'\u06EA' && c <= u'\u06EF') ||
         (c >= u'\u06FA' && c <= u'\u06FC') || c == u'\u06FF' ||
         (c >= u'\u0750' && c <= u'\u077F') || (c >= u'\uFB50' && c <= u'\uFDFF') ||
         (c >= u'\uFE70' && c <= u'\uFEFC') || c == u'\u200D';
}

bool fits(const Spelling& spelling, std::u16string_view rest) {
  if (!rest.starts_with(spelling.stored)) return false;
  const std::u16string_view after = rest.substr(spelling.stored.size());
  switch (spelling.context) {
    case Context::Anywhere:
      return true;
    case Context::WordEnd:
      return after.empty() || !continuesWord(after.front());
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
