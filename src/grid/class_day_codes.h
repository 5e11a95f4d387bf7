#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grid/cell_index.h"

namespace kelvane::grid {

inline constexpr int kClassDayCodeListCount = 2 * kDayCount;          // 12
inline constexpr std::size_t kClassDayCodeLength = 4 * kPeriodCount;  // 28

// The twelve per-day lists that name every class-day and list its seven cells.
// List d (0..5) names day row d with the nine-grade naming, list 6 + d the same
// day with the secondary naming. Item 8 x column + slot of every list belongs to
// that column and slot, so an item index is a `ClassSlot` minus one.
//
// An item of slot 0..5 is its seven cell numbers, four digits each, followed by
// the class-section's name. Items of slots 6 and 7 only keep the numbering
// aligned: they start with their slot letter instead of the codes, are never
// longer than 28 characters, and readers that walk a list skip them.
class ClassDayCodes {
 public:
  // L2(index), index 0..11.
  std::span<const std::u16string> list(int index) const {
    assert(index >= 0 && index < kClassDayCodeListCount);
    return m_lists[static_cast<std::size_t>(index)];
  }
  std::span<const std::u16string> list(int day, GradeNaming naming) const {
    return list(naming == GradeNaming::Secondary ? kDayCount + day : day);
  }
  const std::u16string& item(int day, GradeNaming naming, ClassSlot slot) const {
    return list(day, naming)[static_cast<std::size_t>(slot.itemIndex())];
  }

 private:
  friend ClassDayCodes BuildClassDayCodes();
  std::array<std::vector<std::u16string>, kClassDayCodeListCount> m_lists;
};

ClassDayCodes BuildClassDayCodes();

// Whether an item lists cells; the placeholders of slots 6 and 7 do not.
constexpr bool hasClassDayCells(std::u16string_view item) {
  return item.size() > kClassDayCodeLength;
}

// The k-th cell (k = 0..6, the period) of an item that lists cells.
CellIndex classDayItemCell(std::u16string_view item, int k);

// The class-section's name, as messages show it: the item without its codes.
std::u16string_view classDayItemName(std::u16string_view item);

// The class-section names spell the class word and the section word with "ؤ"
// ("پؤلى", "هؤبهى"). A text holding such a name is shown in one of two
// spellings of that letter:
// - for a caption drawn through the letter-shape conversion: every "ؤ" as "وَ";
std::u16string spellClassWordForFonts(std::u16string_view text);
// - for a message box, which shows its text as it stands: every "ؤ" as "ۆ".
std::u16string spellClassWordInUnicode(std::u16string_view text);

}  // namespace kelvane::grid
