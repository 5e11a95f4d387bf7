#pragma once

#include <array>
#include <string_view>

#include "grid/cell_index.h"

// Captions the printed tables share.
namespace kelvane::printing {

// The section title of section slot 0..7, three blanks before the letter.
inline constexpr std::array<std::u16string_view, grid::kSlotsPerColumn> kSectionTitles = {
    u"هــوَبهى   أ",  u"هــوَبهى   ب", u"هــوَبهى   ج", u"هــوَبهى   د",
    u"هــوَبهى   هـ", u"هــوَبهى   و", u"هــوَبهى   ز", u"هــوَبهى   س"};

// The heads of the lesson columns, lesson 1 first.
inline constexpr std::array<std::u16string_view, grid::kPeriodCount> kLessonHeads = {
    u"وانهى يهكهم",  u"وانهى دووهم", u"وانهى سىَ يهم", u"وانهى چوارهم",
    u"وانهى پيَنجهم", u"وانهى شهشهم", u"وانهى حهفتهم"};

inline std::u16string_view sectionTitle(int slot) {
  return kSectionTitles[static_cast<std::size_t>(slot)];
}

}  // namespace kelvane::printing
