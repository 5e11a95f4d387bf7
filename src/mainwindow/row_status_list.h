#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"

namespace kelvane::mainwindow {

// Item 0 of the row list while the register has rows: the free-period choice
// of hand placement, after a U+001C.
inline constexpr std::u16string_view kFreePeriodItem = u"\u001C[ بوَشايى ]";
// What an item holds before a register row fills it.
inline constexpr std::u16string_view kBlankItem = u" ";

enum class RowListChangeKind {
  ItemsAdded,  // items first..last are new
  ItemText,    // item first (= last) has a new text
  Selection,   // the selected item is now first (-1: none)
  Cleared,     // every item is gone
};

struct RowListChange {
  RowListChangeKind kind = RowListChangeKind::ItemText;
  int first = 0;
  int last = 0;
  friend bool operator==(const RowListChange&, const RowListChange&) = default;
};

// `RowStatusList`, the main window's list of register rows: item k + 1 shows
// register row k with its remaining count. Items are only ever added, never
// removed. Each item that shows a row also keeps its remaining count as a
// number, which is what every reader takes (the text is only drawn from it).
class RowStatusList {
 public:
  int count() const { return static_cast<int>(m_items.size()); }
  const std::u16string& item(int index) const {
    return m_items.at(static_cast<std::size_t>(index)).text;
  }
  // The remaining count that the item shows; none for item 0 and blank items.
  std::optional<int> remaining(int index) const {
    return m_items.at(static_cast<std::size_t>(index)).remaining;
  }
  int selectedIndex() const { return m_selected; }
  // The remaining counts of items 1 to the last, 0 for an item without one:
  // what the list's colour is decided from.
  std::vector<int> remainingCounts() const;

  // Empties the list (closing the register does; the next recount fills it).
  void clear();
  // Adds blank items until there are at least `itemCount`.
  void ensureCount(int itemCount);
  // Replaces an existing item; nothing happens when its text stays the same.
  void setItem(int index, std::u16string_view text, std::optional<int> remaining = std::nullopt);
  // Selects an item, -1 for none. False, and nothing changes, for an index
  // that names no item. Listeners hear of each real change of the selection.
  bool select(int index);

  // `SavedListIndex`: the selection kept while a search re-arranges lessons,
  // until `Timer18` puts it back; none until something saved it.
  std::optional<int> SavedListIndex() const { return m_savedListIndex; }
  void saveListIndex();

  const Signal<const RowListChange&>& changed() const { return m_changed; }

 private:
  struct Item {
    std::u16string text;
    std::optional<int> remaining;
  };
  std::vector<Item> m_items;
  int m_selected = -1;
  std::optional<int> m_savedListIndex;
  Signal<const RowListChange&> m_changed;
};

}  // namespace kelvane::mainwindow
