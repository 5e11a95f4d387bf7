/*
 * Tests the mapping between a field's stored text and the text shown in the fonts, where a stored
 * spelling of several units can show as one character. fontTextPieces gives the shown text and the
 * offsets where the pieces meet. shownField and storedField carry the caret and the selection
 * across, moving a place inside a spelling to a spelling edge. storeShownEdit turns an edited
 * shown field back into stored text, keeping the stored spellings the edit left alone, or refuses
 * a character it cannot store. In the field braces, the text is followed by caret, selection start
 * and selection length.
 */
#include "common/shown_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/font_text.h"
#include "text_field_printer.h"

namespace kelvane {
namespace {

TEST(FontTextPieces, LinesUpEverySpellingWithWhatItShows) {
  // "لاَ", a yeh before a blank, the blank, "وَ".
  const FontText font = fontTextPieces(u"\u0644\u0627\u064E\u064A \u0648\u064E");
  EXPECT_EQ(font.shown, u"\u06B5\u0627\u0649 \u06C6");
  // Each pair is a stored offset and a shown offset at a piece edge. Stored 0..3 shows as 0..2,
  // and all 7 stored units show as 5.
  const std::vector<FontTextBoundary> expected = {{0, 0}, {3, 2}, {4, 3}, {5, 4}, {7, 5}};
  EXPECT_EQ(font.boundaries, expected);
  // Empty text still has the single boundary at 0, 0.
  EXPECT_EQ(fontTextPieces(u"").boundaries, (std::vector<FontTextBoundary>{{0, 0}}));
}

// The case's description, the field as stored, and the field shownField must give for it.
struct PlaceCase {
  const char* what;
  TextFieldState stored;
  TextFieldState shown;
};

// Lets gtest print a case by its description.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.what; }

class ShownFieldTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ShownFieldTest, CarriesTheCaretAndSelectionToTheShownText) {
  EXPECT_EQ(shownField(GetParam().stored), GetParam().shown);
}

// In the third case, the stored selection 2..3 lies inside the two-unit spelling at 1..3. It grows
// to the whole spelling and shows as 1..2, while the caret at 2 moves to the spelling's end, shown
// 2.
INSTANTIATE_TEST_SUITE_P(Places, ShownFieldTest,
                         testing::Values(PlaceCase{"caret after a spelling",
                                                   {u"\u0648\u064E\u0628", 2, 2, 0},
                                                   {u"\u06C6\u0628", 1, 1, 0}},
                                         PlaceCase{"caret inside a spelling goes to its end",
                                                   {u"\u0648\u064E\u0628", 1, 1, 0},
                                                   {u"\u06C6\u0628", 1, 1, 0}},
                                         PlaceCase{"a selection grows to whole spellings",
                                                   {u"\u0628\u0648\u064E\u0628", 2, 2, 1},
                                                   {u"\u0628\u06C6\u0628", 2, 1, 1}},
                                         PlaceCase{"the completion after a caret",
                                                   {u"\u0638\u0627\u0644\u064E", 1, 1, 3},
                                                   {u"\u06A4\u0627\u06B5", 1, 1, 2}}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                           // The descriptions contain spaces, which gtest does not accept in test
                           // names, so cases are named by index.
                           return std::to_string(info.index);
                         });

TEST(StoredField, PutsTheShownCaretAndSelectionAtTheirStoredPlaces) {
  // "لاَب" shows as "ڵاب"; no stored place lies between its ڵ and its ا.
  const std::u16string stored = u"\u0644\u0627\u064E\u0628";
  // Shown places 1 and 2 both map to stored 3, the end of the three-unit spelling. The selection
  // 1..3 starts inside that spelling, so it widens to stored 0..4.
  EXPECT_EQ(storedField(stored, {u"\u06B5\u0627\u0628", 2, 2, 0}),
            (TextFieldState{stored, 3, 3, 0}));
  EXPECT_EQ(storedField(stored, {u"\u06B5\u0627\u0628", 1, 1, 0}),
            (TextFieldState{stored, 3, 3, 0}));
  EXPECT_EQ(storedField(stored, {u"\u06B5\u0627\u0628", 3, 1, 2}),
            (TextFieldState{stored, 4, 0, 4}));
}

// The text before the edit, the shown field after it, and the stored field storeShownEdit must
// return.
struct EditCase {
  const char* what;
  std::u16string stored;
  TextFieldState shownAfter;
  TextFieldState storedAfter;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.what; }

class StoreShownEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(StoreShownEditTest, KeepsWhatTheEditLeftAlone) {
  const EditCase& c = GetParam();
  // Only the text of the stored field is given; its other members keep their default values.
  const StoredEdit edit = storeShownEdit(TextFieldState{c.stored}, c.shownAfter);
  ASSERT_TRUE(edit.ok());
  EXPECT_EQ(edit.field, c.storedAfter);
}

// "ثةي ض": stored with the fonts' spellings of پ, ە, ى and چ.
const std::u16string kSpelled = u"\u062B\u0629\u064A \u0636";

// kSpelled shows as five characters whose forms differ from the stored units. An edit must keep
// the stored forms wherever the shown text is unchanged, as the first three cases check.
INSTANTIATE_TEST_SUITE_P(
    Edits, StoreShownEditTest,
    testing::Values(EditCase{"an unchanged text keeps every stored character",
                             kSpelled,
                             {u"\u067E\u06D5\u0649 \u0686", 5, 0, 5},
                             {kSpelled, 5, 0, 5}},
                    EditCase{"a letter added at the end",
                             kSpelled,
                             {u"\u067E\u06D5\u0649 \u0686x", 6, 6, 0},
                             {kSpelled + u"x", 6, 6, 0}},
                    EditCase{"a typed ڤ between the two first letters is stored as ظ",
                             kSpelled,
                             {u"\u067E\u06A4\u06D5\u0649 \u0686", 2, 2, 0},
                             {u"\u062B\u0638\u0629\u064A \u0636", 2, 2, 0}},
                    EditCase{"Backspace after ڵا takes only the alef",
                             u"\u0644\u0627\u064E",
                             {u"\u06B5", 1, 1, 0},
                             {u"\u0644\u064E", 2, 2, 0}},
                    EditCase{"a letter typed between ڵ and ا",
                             u"\u0644\u0627\u064E",
                             {u"\u06B5x\u0627", 2, 2, 0},
                             {u"\u0644\u064Ex\u0627", 3, 3, 0}},
                    EditCase{"a deleted ۆ takes its whole spelling",
                             u"\u0628\u0648\u064E\u0628",
                             {u"\u0628\u0628", 1, 1, 0},
                             {u"\u0628\u0628", 1, 1, 0}},
                    EditCase{"the same letter deleted from a double",
                             u"\u0629\u0629",
                             {u"\u06D5", 1, 1, 0},
                             {u"\u0629", 1, 1, 0}},
                    EditCase{"everything removed", kSpelled, {u"", 0, 0, 0}, {u"", 0, 0, 0}},
                    EditCase{"the caret after the tail",
                             u"\u0648\u064E\u0628",
                             {u"x\u06C6\u0628", 3, 3, 0},
                             {u"x\u0648\u064E\u0628", 4, 4, 0}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::to_string(info.index); });

// The field comes back exactly as stored, and refused names the unit that could not be stored.
TEST(StoreShownEdit, RefusesWhatCannotBeStoredAndKeepsTheField) {
  const TextFieldState stored{u"\u0629b", 1, 1, 0};
  const StoredEdit edit = storeShownEdit(stored, {u"\u06D5\u4E2Db", 2, 2, 0});
  EXPECT_EQ(edit.refused, u"\u4E2D");
  EXPECT_EQ(edit.field, stored);
}

}  // namespace
}  // namespace kelvane
