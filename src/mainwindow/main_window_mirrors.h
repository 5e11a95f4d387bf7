#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grid/colors.h"

// The main window's hidden controls that mirror the school options and show
// the recount's status, kept as plain values.
namespace kelvane::mainwindow {

// One of the main window's hidden selector lists: its items and its text.
// The text may name no item; then no item is selected.
struct ComboMirror {
  std::vector<std::u16string> items;
  std::u16string text;
  int listIndex = -1;

  void fill(std::span<const std::u16string_view> newItems);
  // False (and nothing changes) for an index that names no item; -1 clears.
  bool select(int index);
  // Selects the item equal to the text, if there is one.
  void setText(std::u16string_view newText);

  friend bool operator==(const ComboMirror&, const ComboMirror&) = default;
};

// `RowStatusList`'s back colours: every lesson placed, or not.
inline constexpr grid::Color kRowListDoneColor = 0xC0FFFF;
inline constexpr grid::Color kRowListColor = 0xD7FFF7;

// The texts exactly as written. OptionMirrors runs their handlers.
struct MainWindowMirrors {
  // Heading font size, font, class group, sections per grade, teacher list,
  // periods per day.
  ComboMirror Combo1, Combo2, Combo3, Combo4, Combo5, Combo6;
  // `TT1`..`TT3`: school name, address and telephone, as the heading shows them.
  std::array<std::u16string, 3> headingFields;
  // `Chk`(0..6): "0" or "1" for each day off, Friday first.
  std::array<std::u16string, 7> Chk;
  // `HolidayCount` and the tooltip naming the days off.
  std::u16string Label36;
  std::u16string Label36ToolTip;
  std::u16string Label9;   // the class group's grade list
  std::u16string Label13;  // periods per day followed by " وانه "
  std::u16string Label17;  // the teacher list's name
  std::u16string Label31;  // TableCount
  std::u16string Label48;  // lessons still to place
  std::u16string Lab1;     // the heading font size and its caption
  std::u16string L1;       // the printed heading line
  int L1FontSize = 14;
  // "True" or "False": whether section panel P(0)..P(7) is shown.
  std::array<std::u16string, 8> B;
  grid::Color rowListColor = kRowListColor;
  bool Check2 = true;  // the tool panel switch

  friend bool operator==(const MainWindowMirrors&, const MainWindowMirrors&) = default;
};

}  // namespace kelvane::mainwindow
