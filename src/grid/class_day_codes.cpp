/*
 * Builds the class-day lists and reads their items back. `BuildClassDayCodes` fills lists 0..11,
 * one per day for each naming, each with one item per class-section slot in slot order. An item
 * with cells starts with seven four-digit cell numbers, one per period, followed by the
 * class-section name. `classDayItemCell` and `classDayItemName` split such an item, and the two
 * spell functions rewrite every "ؤ" for display.
 */
#include "grid/class_day_codes.h"

namespace kelvane::grid {
namespace {

void appendNumber(std::u16string& text, int number) {
  for (char c : std::to_string(number)) text.push_back(static_cast<char16_t>(c));
}

void appendFourDigits(std::u16string& text, int number) {
  // Zero-pads to four digits, so cell 54 becomes "0054"; every cell number up to 2267 fits.
  assert(number >= 0 && number <= 9999);
  for (int divisor = 1000; divisor > 0; divisor /= 10) {
    text.push_back(static_cast<char16_t>(u'0' + number / divisor % 10));
  }
}

// The four-digit cell indexes of the class-day's periods, in period order.
std::u16string cellCodes(const ClassDay& classDay) {
  std::u16string codes;
  // Day 0, section 0, column 0 gives "0000", "0054", "0108" … "0324", since each period adds 54.
  for (int p = 0; p < kPeriodCount; ++p) appendFourDigits(codes, classDay.cell(p).value());
  return codes;
}

// "پؤلى" grade [stream] "-هؤبهى " letter. The stream marks here are the list's
// own spellings, not the printable grade names.
std::u16string classSectionName(GradeColumn column, GradeNaming naming,
                                std::u16string_view letter) {
  const GradeName grade = gradeNameOf(column, naming);
  std::u16string name = u"پؤلى";
  appendNumber(name, grade.grade);
  if (grade.stream == Stream::Literary) name += u" ئهدبى ";
  if (grade.stream == Stream::Scientific) name += u" علمى ";
  name += u"-هؤبهى ";
  name += letter;
  return name;
}

// The text with every "ؤ" written as the given spelling.
std::u16string withClassLetter(std::u16string_view text, std::u16string_view spelling) {
  std::u16string result;
  result.reserve(text.size());
  for (const char16_t c : text) {
    // The spelling may be two code units, so the result can outgrow the reserve.
    if (c == u'ؤ') {
      result += spelling;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

ClassDayCodes BuildClassDayCodes() {
  ClassDayCodes codes;
  for (auto& list : codes.m_lists) list.reserve(kClassSlotCount);
  for (int g = 0; g < kColumnCount; ++g) {
    const GradeColumn column(g);
    for (int slot = 0; slot < kSlotsPerColumn; ++slot) {
      // Slots 6 and 7 have no cells: their prefix is the slot letter instead of digits, and their
      // name uses the sixth section letter. Such items fail the `hasClassDayCells` precondition of
      // the readers below.
      const bool placeholder = slot >= kSectionCount;
      const std::u16string_view letter = placeholder ? sectionLetter(5) : sectionLetter(slot);
      for (int day = 0; day < kDayCount; ++day) {
        const std::u16string prefix =
            placeholder ? std::u16string(slotLetter(slot)) : cellCodes(ClassDay(day, slot, column));
        for (GradeNaming naming : {GradeNaming::NineGrade, GradeNaming::Secondary}) {
          // Nine-grade items go to lists 0..5 and secondary items to lists 6..11, by day.
          const int listIndex = naming == GradeNaming::Secondary ? kDayCount + day : day;
          codes.m_lists[static_cast<std::size_t>(listIndex)].push_back(
              prefix + classSectionName(column, naming, letter));
        }
      }
    }
  }
  return codes;
}

CellIndex classDayItemCell(std::u16string_view item, int k) {
  assert(hasClassDayCells(item));
  assert(k >= 0 && k < kPeriodCount);
  int value = 0;
  // For an item starting "00000054" and k = 1, this reads digits 4..7 and gives cell 54.
  for (char16_t c : item.substr(static_cast<std::size_t>(4 * k), 4)) {
    assert(c >= u'0' && c <= u'9');
    value = value * 10 + (c - u'0');
  }
  return CellIndex(value);
}

std::u16string_view classDayItemName(std::u16string_view item) {
  assert(hasClassDayCells(item));
  return item.substr(kClassDayCodeLength);
}

std::u16string spellClassWordForFonts(std::u16string_view text) {
  return withClassLetter(text, u"وَ");
}

std::u16string spellClassWordInUnicode(std::u16string_view text) {
  return withClassLetter(text, u"\u06C6");
}

}  // namespace kelvane::grid
