#include "common/font_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane {
namespace {

struct FontTextCase {
  std::u16string stored;
  std::u16string shown;
};

class FontTextToUnicodeTest : public testing::TestWithParam<FontTextCase> {};

TEST_P(FontTextToUnicodeTest, ShowsTheKurdishLetters) {
  EXPECT_EQ(FontTextToUnicode(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    EachSpelling, FontTextToUnicodeTest,
    testing::Values(FontTextCase{u"\u0629", u"\u06D5"},
                    FontTextCase{u"\u0644\u0627\u064E", u"\u06B5\u0627"},
                    FontTextCase{u"\u0644\u064E", u"\u06B5"}, FontTextCase{u"\u0636", u"\u0686"},
                    FontTextCase{u"\u062B", u"\u067E"}, FontTextCase{u"\u0630", u"\u0698"},
                    FontTextCase{u"\u0637", u"\u06AF"}, FontTextCase{u"\u0688", u"\u0695"},
                    FontTextCase{u"\u0638", u"\u06A4"}, FontTextCase{u"\u0631\u0650", u"\u0695"},
                    FontTextCase{u"\u064A\u064E", u"\u06CE"},
                    FontTextCase{u"\u0649\u064E", u"\u06CE"}, FontTextCase{u"\u064A ", u"\u0649 "},
                    FontTextCase{u"\u064A", u"\u0649"}, FontTextCase{u"\u0648\u064E", u"\u06C6"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, FontTextToUnicodeTest,
    testing::Values(
        FontTextCase{u"", u""},
        // "ثة": پ then ە
        FontTextCase{u"\u062B\u0629", u"\u067E\u06D5"},
        // Only the last yeh of the text loses its dots.
        FontTextCase{u"\u064A\u064A", u"\u064A\u0649"},
        // A yeh before a blank, in the middle of a text and at the end.
        FontTextCase{u"\u0628\u064A \u0628\u064A", u"\u0628\u0649 \u0628\u0649"},
        // "لاَ" wins over "لَ": the fatha belongs to the lam, not the alef.
        FontTextCase{u"\u0644\u0627\u064E\u0644\u0627", u"\u06B5\u0627\u0644\u0627"},
        // Lone marks and the letters without a spelling stay as they are.
        FontTextCase{u"\u064E\u0644\u0631\u0648\u0647\u200C",
                     u"\u064E\u0644\u0631\u0648\u0647\u200C"},
        // "رِوَژى هـهينى" as the options window stores Friday's name.
        FontTextCase{u"\u0631\u0650\u0648\u064E\u0698\u0649 \u0647\u0640\u0647\u064A\u0646\u0649",
                     u"\u0695\u06C6\u0698\u0649 \u0647\u0640\u0647\u064A\u0646\u0649"},
        // "ههلَه", the title of the program's error messages.
        FontTextCase{u"\u0647\u0647\u0644\u064E\u0647", u"\u0647\u0647\u06B5\u0647"}));

// A yeh ends its word, and so loses its dots, before anything that is not a letter: the
// "/" of a table cell's "subject/teacher", a digit, a bracket, punctuation, the non-joiner.
INSTANTIATE_TEST_SUITE_P(WordEnds, FontTextToUnicodeTest,
                         testing::Values(
                             // "كوردي/سارا" as a cell of the day tables prints it.
                             FontTextCase{
                                 u"\u0643\u0648\u0631\u062F\u064A/\u0633\u0627\u0631\u0627",
                                 u"\u0643\u0648\u0631\u062F\u0649/\u0633\u0627\u0631\u0627"},
                             FontTextCase{u"\u0628\u064A 7", u"\u0628\u0649 7"},
                             FontTextCase{u"\u0628\u064A7", u"\u0628\u06497"},
                             FontTextCase{u"\u0628\u064A\u0661", u"\u0628\u0649\u0661"},
                             FontTextCase{u"[\u0628\u064A]", u"[\u0628\u0649]"},
                             FontTextCase{u"\u0628\u064A\u060C", u"\u0628\u0649\u060C"},
                             FontTextCase{u"\u0628\u064A.", u"\u0628\u0649."},
                             FontTextCase{u"\u0628\u064A\u200C", u"\u0628\u0649\u200C"},
                             // Inside a word the yeh keeps its dots: before a letter, a mark, the
                             // tatweel or the joiner; "يَ" is still ێ.
                             FontTextCase{u"\u0628\u064A\u0646", u"\u0628\u064A\u0646"},
                             FontTextCase{u"\u0628\u064A\u0650", u"\u0628\u064A\u0650"},
                             FontTextCase{u"\u0628\u064A\u0640", u"\u0628\u064A\u0640"},
                             FontTextCase{u"\u0628\u064A\u200D", u"\u0628\u064A\u200D"},
                             FontTextCase{u"\u0628\u064A\u064E/", u"\u0628\u06CE/"}));

}  // namespace
}  // namespace kelvane
