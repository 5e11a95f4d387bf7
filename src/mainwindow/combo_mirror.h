#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace kelvane::mainwindow
