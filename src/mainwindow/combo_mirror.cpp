/*
 * Mirrors a selector list. fill replaces the items and clears the selection, while select and
 * setText keep listIndex and text in step.
 */
#include "mainwindow/combo_mirror.h"

#include <algorithm>

namespace kelvane::mainwindow {

void ComboMirror::fill(std::span<const std::u16string_view> newItems) {
  items.assign(newItems.begin(), newItems.end());
  listIndex = -1;
  text.clear();
}

bool ComboMirror::select(int index) {
  if (index < -1 || index >= static_cast<int>(items.size())) return false;
  listIndex = index;
  text = index < 0 ? std::u16string() : items[static_cast<std::size_t>(index)];
  return true;
}

void ComboMirror::setText(std::u16string_view newText) {
  text = newText;
  const auto found = std::find(items.begin(), items.end(), newText);
  // With duplicate items the first match is selected; text that matches no item leaves listIndex
  // at -1.
  listIndex = found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace kelvane::mainwindow
