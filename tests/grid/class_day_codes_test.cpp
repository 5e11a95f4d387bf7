/*
 * Checks the class-day code lists that BuildClassDayCodes builds, each holding one item per class
 * slot. An item with cells starts with seven four-digit cell indices, one per period, followed by
 * its name; placeholder slots have no codes. A list's day is its number modulo the day count. The
 * last test checks how the class word is spelled for font captions and for Unicode text.
 */
#include "grid/class_day_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::grid {
namespace {

class ClassDayCodesTest : public ::testing::Test {
 protected:
  const ClassDayCodes m_codes = BuildClassDayCodes();
};

TEST_F(ClassDayCodesTest, EveryListHoldsSeventyTwoItems) {
  for (int list = 0; list < kClassDayCodeListCount; ++list) {
    EXPECT_EQ(m_codes.list(list).size(), 72u) << list;
  }
}

TEST_F(ClassDayCodesTest, KnownItems) {
  struct Case {
    int list;
    int item;
    std::u16string_view expected;
    bool wholeItem;  // else the item ends with `expected`
  };
  // Lists 0 and 6 both fall on day 0 and so carry the same codes, 0000 to 0324 in steps of 54;
  // only the grade number in the name differs.
  const std::vector<Case> cases = {
      {0, 0, u"0000005401080162021602700324پؤلى1-هؤبهى أ", true},
      {6, 0, u"0000005401080162021602700324پؤلى7-هؤبهى أ", true},
      {6, 24, u"پؤلى10 ئهدبى -هؤبهى أ", false},
      {6, 48, u"پؤلى10 علمى -هؤبهى أ", false},
      {0, 6, u"زپؤلى1-هؤبهى و", true},
      {0, 7, u"سپؤلى1-هؤبهى و", true},
      {11, 71, u"سپؤلى12 علمى -هؤبهى و", true},
      {5, 36, u"پؤلى5-هؤبهى \u0647\u0640", false},
      {5, 71, u"سپؤلى9-هؤبهى و", true},
  };
  for (const Case& c : cases) {
    const std::u16string& item = m_codes.list(c.list)[static_cast<std::size_t>(c.item)];
    if (c.wholeItem) {
      EXPECT_EQ(item, c.expected) << "L2(" << c.list << ") item " << c.item;
    } else {
      EXPECT_TRUE(item.ends_with(c.expected)) << "L2(" << c.list << ") item " << c.item;
    }
  }
}

TEST_F(ClassDayCodesTest, OnlyPlaceholderSlotsAreShortEnoughToSkip) {
  for (int list = 0; list < kClassDayCodeListCount; ++list) {
    for (int index = 0; index < kClassSlotCount; ++index) {
      const std::u16string& item = m_codes.list(list)[static_cast<std::size_t>(index)];
      // Slots 6 and 7 of each column, where index % 8 is 6 or 7, are placeholders. They must be
      // shorter than 29 characters, which is the 28 code digits plus at least one name letter, and
      // hasClassDayCells must agree.
      const bool placeholder = index % 8 >= 6;
      EXPECT_EQ(item.size() < 29, placeholder) << "L2(" << list << ") item " << index;
      EXPECT_EQ(hasClassDayCells(item), !placeholder) << "L2(" << list << ") item " << index;
    }
  }
  EXPECT_LT(m_codes.list(5)[71].size(), 29u);
}

// Every code is four digits, the largest 2267, and the seven codes of an item are
// the class-day of the item's column, slot and day.
TEST_F(ClassDayCodesTest, CodesListTheClassDayOfTheirItem) {
  int largest = -1;
  for (int list = 0; list < kClassDayCodeListCount; ++list) {
    const int day = list % kDayCount;
    for (int index = 0; index < kClassSlotCount; ++index) {
      // ClassSlot values start at 1, so item index 69 is slot value 70: column 8, slot 5.
      const ClassSlot slot(index + 1);
      if (!slot.hasCells()) continue;
      const std::u16string& item = m_codes.list(list)[static_cast<std::size_t>(index)];
      for (char16_t c : std::u16string_view(item).substr(0, kClassDayCodeLength)) {
        ASSERT_TRUE(c >= u'0' && c <= u'9') << "L2(" << list << ") item " << index;
      }
      // The character right after the codes must not be a digit, so the code block ends exactly at
      // kClassDayCodeLength.
      ASSERT_FALSE(item[kClassDayCodeLength] >= u'0' && item[kClassDayCodeLength] <= u'9');
      const ClassDay classDay(day, slot.slot(), slot.column());
      for (int period = 0; period < kPeriodCount; ++period) {
        const CellIndex cell = classDayItemCell(item, period);
        EXPECT_EQ(cell, classDay.cell(period)) << "L2(" << list << ") item " << index;
        largest = std::max(largest, cell.value());
      }
    }
  }
  EXPECT_EQ(largest, 2267);
  // List 5, item 69 is day 5, slot 5, column 8: 5 × 378 + 5 × 9 + 8 = 1943, then 54 more for each
  // period up to 2267.
  EXPECT_TRUE(m_codes.list(5)[69].starts_with(u"1943199720512105215922132267"));
}

TEST_F(ClassDayCodesTest, NameIsTheItemWithoutItsCodes) {
  // Day 0 under secondary naming, column 6, slot 0 is item index 6 × 8 + 0 = 48 of list 6.
  const std::u16string& item =
      m_codes.item(0, GradeNaming::Secondary, ClassSlot(GradeColumn(6), 0));
  EXPECT_EQ(item, m_codes.list(6)[48]);
  EXPECT_EQ(classDayItemName(item), u"پؤلى10 علمى -هؤبهى أ");
}

// A caption drawn through the letter-shape conversion and a message box spell
// the class word's letter each its own way; nothing else of the text changes.
TEST(ClassWordSpellingTest, EachShownPlaceHasItsSpelling) {
  // The two spellings change only the class word's letter. An empty text, and a text already in
  // the Unicode spelling, come back unchanged.
  const std::u16string_view name = u"day:   پؤلى10 علمى -هؤبهى أ";
  EXPECT_EQ(spellClassWordForFonts(name), u"day:   پوَلى10 علمى -هوَبهى أ");
  EXPECT_EQ(spellClassWordInUnicode(name), u"day:   پۆلى10 علمى -هۆبهى أ");
  EXPECT_EQ(spellClassWordForFonts(u""), u"");
  EXPECT_EQ(spellClassWordInUnicode(u"ۆ و"), u"ۆ و");
}

}  // namespace
}  // namespace kelvane::grid
