/*
 * Tests the rules for entering Kurdish text into fields whose stored text must fit code page 1256.
 * They cover how each Kurdish letter is spelled in stored text, how FontTextToUnicode reads it
 * back, and which characters are refused or stripped. They also check how typing, pasting and a
 * field's own edits change a TextFieldState. typeText and pasteText act on the stored state
 * directly. typeShown, pasteShown and editShown take the state the user sees and carry the change
 * over to the stored state. A parameterised table checks the key map for each KeyField kind,
 * Enter, separators and length limits.
 */
#include "common/text_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1256.h"
#include "common/font_text.h"
#include "text_field_printer.h"

namespace kelvane {
namespace {

constexpr std::u16string_view kHeh = u"\u0647";
constexpr std::u16string_view kNonJoiner = u"\u200C";

// One row pairs a typed letter with its stored spelling and with what FontTextToUnicode gives back
// for that spelling when it ends a word.
struct KurdishLetterCase {
  char16_t letter;
  std::u16string stored;
  std::u16string shown;  // what FontTextToUnicode makes of the stored text at the end of a word
};

// For each letter the spelling must encode in code page 1256, typing must insert exactly that
// spelling, and the shown form must follow. For example ڵ becomes lam plus fatha, so after ب the
// text is three units long and the caret is at 3.
TEST(KurdishSpelling, StoresEachLetterSoThatFontTextReadsItBack) {
  const std::vector<KurdishLetterCase> cases = {
      {u'\u06B5', u"\u0644\u064E", u"\u06B5"},  // ڵ
      {u'\u06C6', u"\u0648\u064E", u"\u06C6"},  // ۆ
      {u'\u0695', u"\u0631\u0650", u"\u0695"},  // ڕ
      {u'\u06CE', u"\u064A\u064E", u"\u06CE"},  // ێ
      {u'\u06A4', u"\u0638", u"\u06A4"},        // ڤ
      // The program writes the vowel ە as heh and a non-joiner, which the fonts draw as ە.
      {u'\u06D5', u"\u0647\u200C", u"\u0647\u200C"},
      // ی is stored as the Arabic yeh; at the end of a word it shows without dots.
      {u'\u06CC', u"\u064A", u"\u0649"},
  };
  for (const KurdishLetterCase& c : cases) {
    EXPECT_EQ(kurdishSpelling(c.letter), c.stored);
    EXPECT_TRUE(cp1256::encode(c.stored).ok());

    // The caret after ب makes the typed spelling land at the end of the word, the position that
    // `shown` describes.
    TextFieldState field{u"\u0628"};  // ب, so the letter is not alone
    field.caret = 1;
    EXPECT_EQ(typeText(field, std::u16string(1, c.letter), KeyField::Subject).result,
              TypingResult::Typed);
    EXPECT_EQ(field.text, u"\u0628" + c.stored);
    // The caret moves past the whole spelling, not just its first unit.
    EXPECT_EQ(field.caret, static_cast<int>(field.text.size()));
    EXPECT_EQ(FontTextToUnicode(field.text), u"\u0628" + c.shown);
  }
  // Characters with no Kurdish spelling give an empty result, and that includes the Arabic lam,
  // which is stored as itself.
  EXPECT_EQ(kurdishSpelling(u'A'), u"");
  EXPECT_EQ(kurdishSpelling(u'\u0644'), u"");
}

TEST(ToStoredText, KeepsSpellsOrRefuses) {
  // "ڕۆژی هەینی" (Friday) with a foreign ﻻ and ۇ, and ﻻ again.
  const StoredText stored =
      toStoredText(u"\u0695\u06C6\u0698\u06CC \u0647\u06D5\u06CC\u0646\u06CC\uFEFB\u06C7\uFEFB");
  // One character that cannot be stored makes the whole text fail.
  EXPECT_FALSE(stored.ok());
  // The refused list holds each refused character once, in order of first appearance. ﻻ occurs
  // twice in the input but is listed once, ahead of ۇ.
  EXPECT_EQ(stored.refused, u"\uFEFB\u06C7");

  const StoredText friday =
      toStoredText(u"\u0695\u06C6\u0698\u06CC \u0647\u06D5\u06CC\u0646\u06CC");
  ASSERT_TRUE(friday.ok());
  // Letter by letter: ڕ becomes reh and kasra, ۆ becomes waw and fatha, ژ stays, ی becomes yeh,
  // and ە becomes heh and a non-joiner.
  EXPECT_EQ(friday.text,
            u"\u0631\u0650\u0648\u064E\u0698\u064A \u0647\u0647\u200C\u064A\u0646\u064A");
  // Read back, each word-final yeh shows as the dotless form, while the heh and non-joiner stay as
  // stored.
  EXPECT_EQ(FontTextToUnicode(friday.text),
            u"\u0695\u06C6\u0698\u0649 \u0647\u0647\u200C\u064A\u0646\u0649");
}

TEST(TypedKurdishText, GivesBackEveryLetterAsTyped) {
  // "ڕۆژی هەینی" (Friday), each of its letters back in its own code point.
  const std::u16string typed = u"\u0695\u06C6\u0698\u06CC \u0647\u06D5\u06CC\u0646\u06CC";
  // typedKurdishText undoes toStoredText, so the round trip gives back the typed code points.
  EXPECT_EQ(typedKurdishText(toStoredText(typed).text), typed);
  // A heh without the non-joiner is the consonant and stays.
  EXPECT_EQ(typedKurdishText(u"\u0647\u0627"), u"\u0647\u0627");
}

TEST(ToStoredText, TakesTheDigitsOfArabicAndKurdishKeyboardsAsAsciiDigits) {
  // Both the Arabic-Indic digits and the Kurdish-keyboard digits become ASCII digits, and ASCII
  // digits pass through unchanged.
  const StoredText stored = toStoredText(u"\u0660\u0669 \u06F0\u06F9 57");
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored.text, u"09 09 57");
  EXPECT_EQ(asciiDigit(u'\u0663'), u'3');
  EXPECT_EQ(asciiDigit(u'\u06F7'), u'7');
  // asciiDigit returns a non-digit unchanged.
  EXPECT_EQ(asciiDigit(u'\u066A'), u'\u066A');  // the Arabic percent sign is no digit

  TextFieldState telephone{u"0750"};
  telephone.caret = 4;
  // Typing goes through the same digit mapping, so ١ and ۲ append "12" at the caret.
  EXPECT_EQ(typeText(telephone, u"\u0661\u06F2", KeyField::Subject).result, TypingResult::Typed);
  EXPECT_EQ(telephone.text, u"075012");
}

TEST(FieldFilter, RefusesTheCharactersThatWouldBreakADocument) {
  EXPECT_TRUE(isRefusedInField(u'\u200D'));
  EXPECT_TRUE(isRefusedInField(u'\r'));
  EXPECT_TRUE(isRefusedInField(u'\n'));
  // The non-joiner must stay allowed, because it is half of the stored spelling of ە.
  EXPECT_FALSE(isRefusedInField(u'\u200C'));
  EXPECT_FALSE(isRefusedInField(u'!'));
}

// stripFieldText removes the separator "!@#$%^&*", carriage returns, line feeds and joiners. It
// repeats until no separator remains, so a removal that closes up a new separator also clears that
// one. An incomplete separator such as "!@#$%^&" after heh and a non-joiner is kept.
TEST(FieldFilter, StripsSeparatorsAndLineBreaks) {
  struct Case {
    std::u16string text;
    std::u16string stripped;
  };
  const std::vector<Case> cases = {
      {u"a!@#$%^&*b", u"ab"},
      {u"a\r\nb\u200Dc", u"abc"},
      {u"\u0647\u200C!@#$%^&", u"\u0647\u200C!@#$%^&"},
      // Removing the inner separator forms an outer one.
      {u"!@#$!@#$%^&*%^&*x", u"x"},
      // So does removing a line break or a joiner.
      {u"!@#$\r\n%^&\u200D*x", u"x"},
      {u"!@#$%^&*!@#$%^&*", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stripFieldText(c.text), c.stripped);
  }
}

// The table's texts are views, so that it needs no strings built at run time
// (g++ 12 at -O3 warns falsely about such strings in a long table).
struct FieldCase {
  std::u16string_view text;
  int caret = 0;
  int selectionStart = 0;
  int selectionLength = 0;

  // Copies the view into an owned string. The fields go in TextFieldState order: text, caret,
  // selection start, selection length.
  TextFieldState state() const {
    return {std::u16string(text), caret, selectionStart, selectionLength};
  }
};

struct OutcomeCase {
  TypingResult result = TypingResult::Nothing;
  std::u16string_view refusedCharacters;
};

// One row names the field kind, the state before, the typed text, an optional length limit, the
// expected state after and the expected outcome.
struct TypingCase {
  const char* what;
  KeyField kind;
  FieldCase before;
  std::u16string_view typed;
  std::optional<int> maxLength;
  FieldCase after;
  OutcomeCase outcome;
};

// Makes failure output print the row's description instead of its bytes. The test names themselves
// come from the row index, given at the end of the instantiation.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.what; }

class TypeTextTest : public testing::TestWithParam<TypingCase> {};

TEST_P(TypeTextTest, TypesIntoTheField) {
  const TypingCase& c = GetParam();
  TextFieldState field = c.before.state();
  // typeText edits the field in place and returns what happened. The full state, caret and
  // selection included, is compared below.
  const TypingOutcome outcome = typeText(field, c.typed, c.kind, c.maxLength);
  EXPECT_EQ(outcome.result, c.outcome.result);
  EXPECT_EQ(outcome.refusedCharacters, c.outcome.refusedCharacters);
  EXPECT_EQ(field, c.after.state());
}

constexpr auto kGrid = KeyField::GridCell;
constexpr auto kName = KeyField::TeacherName;
constexpr auto kSubject = KeyField::Subject;
constexpr auto kHeading = KeyField::HeadingField;
// Outcomes with an empty refused list, for rows that refuse nothing.
constexpr OutcomeCase kTyped{TypingResult::Typed, {}};
constexpr OutcomeCase kNothing{TypingResult::Nothing, {}};
constexpr OutcomeCase kEnter{TypingResult::EnterPressed, {}};
constexpr OutcomeCase kTooLong{TypingResult::TooLong, {}};

// Worked rows: "ABCD" with selection start 1 and length 2 has BC replaced by x, giving "AxD" with
// the caret at 2. "x!@#$^&*y" with the caret at 5 gets % and completes a separator, which is
// stripped, leaving "xy" with the caret at 1. A limit of 4 admits "abcd". A TooLong row keeps the
// text and puts the caret at its end. In a grid cell Enter gives Nothing, but in the other kinds
// it gives EnterPressed. One refused character drops the whole input, so the field stays "AB".
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeTextTest,
    testing::Values(
        TypingCase{"plain letter at the caret",
                   kGrid,
                   {u"AB", 1, 1, 0},
                   u"\u0633",
                   {},
                   {u"A\u0633B", 2, 2, 0},
                   kTyped},
        TypingCase{"letter over the selection",
                   kSubject,
                   {u"ABCD", 1, 1, 2},
                   u"x",
                   {},
                   {u"AxD", 2, 2, 0},
                   kTyped},
        TypingCase{"key 146 in a cell",
                   kGrid,
                   {u"AB", 1, 1, 0},
                   u"\u2019",
                   {},
                   {u"A\u0647\u200CB", 3, 3, 0},
                   kTyped},
        TypingCase{"key 146 in the name field",
                   kName,
                   {u"AB", 1, 1, 0},
                   u"\u2019",
                   {},
                   {u"A\u0647\u200CB", 3, 3, 0},
                   kTyped},
        TypingCase{"key 146 over the selection",
                   kHeading,
                   {u"ABCD", 3, 1, 2},
                   u"\u2019",
                   {},
                   {u"A\u0647\u200CD", 3, 3, 0},
                   kTyped},
        TypingCase{"question mark gives teh with a ring",
                   kGrid,
                   {},
                   u"\u061F",
                   {},
                   {u"\u0679", 1, 1, 0},
                   kTyped},
        TypingCase{"quote gives gaf, also in the name field",
                   kName,
                   {},
                   u"\"",
                   {},
                   {u"\u06AF", 1, 1, 0},
                   kTyped},
        TypingCase{"shadda gives zheh", kSubject, {}, u"\u0651", {}, {u"\u0698", 1, 1, 0}, kTyped},
        TypingCase{"brace gives ddal in the name field",
                   kName,
                   {},
                   u"{",
                   {},
                   {u"\u0688", 1, 1, 0},
                   kTyped},
        TypingCase{
            "brace stays in the subject field", kSubject, {}, u"{", {}, {u"{", 1, 1, 0}, kTyped},
        TypingCase{"punctuation is dropped in the name field",
                   kName,
                   {u"A", 1, 1, 0},
                   u"!",
                   {},
                   {u"A", 1, 1, 0},
                   kNothing},
        TypingCase{"slash is dropped in the name field",
                   kName,
                   {u"A", 1, 1, 0},
                   u"/",
                   {},
                   {u"A", 1, 1, 0},
                   kNothing},
        TypingCase{"punctuation is typed in the subject field",
                   kSubject,
                   {u"A", 1, 1, 0},
                   u"!",
                   {},
                   {u"A!", 2, 2, 0},
                   kTyped},
        TypingCase{"Enter adds the row from the name field",
                   kName,
                   {u"AB", 1, 1, 0},
                   u"\r",
                   {},
                   {u"AB", 1, 1, 0},
                   kEnter},
        TypingCase{"Enter adds the row from the subject field",
                   kSubject,
                   {u"AB", 1, 1, 0},
                   u"\r",
                   {},
                   {u"AB", 1, 1, 0},
                   kEnter},
        TypingCase{"Enter does nothing in a heading",
                   kHeading,
                   {u"AB", 1, 1, 0},
                   u"\r",
                   {},
                   {u"AB", 1, 1, 0},
                   kEnter},
        TypingCase{"Enter never breaks a cell's line",
                   kGrid,
                   {u"AB", 1, 1, 0},
                   u"\r",
                   {},
                   {u"AB", 1, 1, 0},
                   kNothing},
        TypingCase{
            "line feed is refused", kGrid, {u"AB", 1, 1, 0}, u"\n", {}, {u"AB", 1, 1, 0}, kNothing},
        TypingCase{"zero-width joiner is refused",
                   kSubject,
                   {u"AB", 1, 1, 0},
                   u"\u200D",
                   {},
                   {u"AB", 1, 1, 0},
                   kNothing},
        TypingCase{"Backspace is left to the field",
                   kSubject,
                   {u"AB", 1, 1, 0},
                   u"\b",
                   {},
                   {u"AB", 1, 1, 0},
                   kNothing},
        TypingCase{"non-joiner is typed",
                   kSubject,
                   {u"\u0647", 1, 1, 0},
                   u"\u200C",
                   {},
                   {u"\u0647\u200C", 2, 2, 0},
                   kTyped},
        TypingCase{"separator formed at the caret is stripped",
                   kSubject,
                   {u"x!@#$^&*y", 5, 5, 0},
                   u"%",
                   {},
                   {u"xy", 1, 1, 0},
                   kTyped},
        TypingCase{"separator completed at the end is stripped",
                   kHeading,
                   {u"a!@#$%^&", 8, 8, 0},
                   u"*",
                   {},
                   {u"a", 1, 1, 0},
                   kTyped},
        TypingCase{"a text at the limit is kept",
                   kSubject,
                   {u"abc", 3, 3, 0},
                   u"d",
                   4,
                   {u"abcd", 4, 4, 0},
                   kTyped},
        TypingCase{"a text beyond the limit goes back",
                   kName,
                   {u"abcd", 1, 1, 0},
                   u"e",
                   4,
                   {u"abcd", 4, 4, 0},
                   kTooLong},
        TypingCase{"key 146 counts both characters",
                   kSubject,
                   {u"abc", 3, 3, 0},
                   u"\u2019",
                   4,
                   {u"abc", 3, 3, 0},
                   kTooLong},
        TypingCase{"a Kurdish letter counts its spelling",
                   kSubject,
                   {u"abc", 3, 3, 0},
                   u"\u06B5",
                   4,
                   {u"abc", 3, 3, 0},
                   kTooLong},
        TypingCase{"input-method commit of several characters",
                   kName,
                   {u"x", 0, 0, 0},
                   u"\u06B5\u0627\u2019",
                   {},
                   {u"\u0644\u064E\u0627\u0647\u200Cx", 5, 5, 0},
                   kTyped},
        TypingCase{"refused characters leave the field alone",
                   kGrid,
                   {u"AB", 1, 1, 0},
                   u"\u0633\u4E2D\U0001F600\u4E2D",
                   {},
                   {u"AB", 1, 1, 0},
                   {TypingResult::Refused, u"\u4E2D\U0001F600"}}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::to_string(info.index); });

TEST(PasteText, StoresStripsAndLimitsWithoutTheKeyMap) {
  TextFieldState field{u"AB", 1, 1, 0};
  // Pasting skips the key map: ؟ and " stay as they are, while ڵ is still spelled lam and fatha.
  // CR LF and the separator are stripped, so "؟\"لَx" goes in at 1 and the caret ends at 6.
  EXPECT_EQ(pasteText(field, u"\u061F\"\u06B5\r\n!@#$%^&*x").result, TypingResult::Typed);
  EXPECT_EQ(field, (TextFieldState{u"A\u061F\"\u0644\u064ExB", 6, 6, 0}));

  // 7 units plus "yz" makes 9, which is over the limit of 8. The text stays and the caret goes to
  // its end at 7.
  EXPECT_EQ(pasteText(field, u"yz", 8).result, TypingResult::TooLong);
  EXPECT_EQ(field, (TextFieldState{u"A\u061F\"\u0644\u064ExB", 7, 7, 0}));

  const TypingOutcome refused = pasteText(field, u"\u06C7");
  EXPECT_EQ(refused, (TypingOutcome{TypingResult::Refused, u"\u06C7"}));
  EXPECT_EQ(field.text, u"A\u061F\"\u0644\u064ExB");
}

// "ثة" as stored; the field shows "پە".
const TextFieldState kStoredPe{u"\u062B\u0629", 2, 2, 0};
// Both states are two units long, so the caret at 2 sits at the end of either one.
const TextFieldState kShownPe{u"\u067E\u06D5", 2, 2, 0};

TEST(TypeShown, TypesWhereTheUserSeesTheCaretAndKeepsTheRest) {
  TextFieldState stored = kStoredPe;
  TextFieldState shown = kShownPe;
  // The caret and selection start go between پ and ە, and typing lands between ث and ة in the
  // stored text.
  shown.caret = shown.selectionStart = 1;
  EXPECT_EQ(typeShown(stored, shown, u"\u06A4\"", KeyField::GridCell).result, TypingResult::Typed);
  // ڤ is stored as ظ, the key " gives گ, and ث and ة keep their spellings.
  EXPECT_EQ(stored, (TextFieldState{u"\u062B\u0638\u06AF\u0629", 3, 3, 0}));

  stored = kStoredPe;
  // ڵ is spelled in two units, and 2 + 2 = 4 exceeds the limit of 3.
  EXPECT_EQ(typeShown(stored, kShownPe, u"\u06B5", KeyField::Subject, 3).result,
            TypingResult::TooLong);
  EXPECT_EQ(stored.text, kStoredPe.text);

  stored = kStoredPe;
  // Enter is reported while the stored state stays the same.
  EXPECT_EQ(typeShown(stored, kShownPe, u"\r", KeyField::TeacherName).result,
            TypingResult::EnterPressed);
  EXPECT_EQ(stored, kStoredPe);
}

TEST(PasteShown, StoresStripsAndRefusesLikePasteText) {
  TextFieldState stored = kStoredPe;
  // What a middle click once put into a cell: a letter, ڤ and a joiner.
  EXPECT_EQ(pasteShown(stored, kShownPe, u"X\u06A4\u200D").result, TypingResult::Typed);
  // The text is inserted at the shown caret 2, so it lands at stored position 2. The joiner is
  // stripped, ڤ becomes ظ, and the caret ends at 4.
  EXPECT_EQ(stored, (TextFieldState{u"\u062B\u0629X\u0638", 4, 4, 0}));

  TextFieldState refused = kStoredPe;
  EXPECT_EQ(pasteShown(refused, kShownPe, u"\u06C7"),
            (TypingOutcome{TypingResult::Refused, u"\u06C7"}));
  EXPECT_EQ(refused, kStoredPe);

  TextFieldState separator = kStoredPe;
  // A paste that strips to nothing still reports Typed and leaves the text as it was.
  EXPECT_EQ(pasteShown(separator, kShownPe, u"!@#$%^&*").result, TypingResult::Typed);
  EXPECT_EQ(separator.text, kStoredPe.text);
}

TEST(EditShown, BringsTheFieldsOwnEditBack) {
  TextFieldState stored = kStoredPe;
  // The field deleted ە from its shown text, and the matching stored ة goes with it.
  EXPECT_EQ(editShown(stored, {u"\u067E", 1, 1, 0}).result, TypingResult::Typed);
  EXPECT_EQ(stored, (TextFieldState{u"\u062B", 1, 1, 0}));

  // Only the caret moved: the stored text stays as it was.
  stored = kStoredPe;
  EXPECT_EQ(editShown(stored, {u"\u067E\u06D5", 0, 0, 0}).result, TypingResult::Nothing);
  // The caret is copied over while the text is kept.
  EXPECT_EQ(stored, (TextFieldState{kStoredPe.text, 0, 0, 0}));

  stored = kStoredPe;
  // The added ب makes three units, which is over the limit of 2, so the stored text stays.
  EXPECT_EQ(editShown(stored, {u"\u067E\u06D5\u0628", 3, 3, 0}, 2).result, TypingResult::TooLong);
  EXPECT_EQ(stored.text, kStoredPe.text);
}

}  // namespace
}  // namespace kelvane
