/*
 * Keeps the row list's items, each with its text and an optional remaining count, plus the
 * selected index. Every mutation that changes something sends one RowListChange through m_changed.
 */
#include "mainwindow/row_status_list.h"

namespace kelvane::mainwindow {

std::vector<int> RowStatusList::remainingCounts() const {
  std::vector<int> counts;
  for (std::size_t i = 1; i < m_items.size(); ++i)
    counts.push_back(m_items[i].remaining.value_or(0));
  return counts;
}

void RowStatusList::clear() {
  if (m_items.empty()) return;
  m_items.clear();
  m_selected = -1;
  m_changed.notify({RowListChangeKind::Cleared, -1, -1});
}

void RowStatusList::ensureCount(int itemCount) {
  const int first = count();
  if (itemCount <= first) return;
  // New items hold kBlankItem and no count.
  m_items.resize(static_cast<std::size_t>(itemCount), Item{std::u16string(kBlankItem), {}});
  m_changed.notify({RowListChangeKind::ItemsAdded, first, itemCount - 1});
}

void RowStatusList::setItem(int index, std::u16string_view text, std::optional<int> remaining) {
  if (index < 0 || index >= count()) return;
  Item& item = m_items[static_cast<std::size_t>(index)];
  // An equal text also keeps the old count, even if a different count is passed.
  if (item.text == text) return;
  item.text = text;
  item.remaining = remaining;
  m_changed.notify({RowListChangeKind::ItemText, index, index});
}

bool RowStatusList::select(int index) {
  // -1 is accepted and means no selection.
  if (index < -1 || index >= count()) return false;
  if (index == m_selected) return true;
  m_selected = index;
  m_changed.notify({RowListChangeKind::Selection, index, index});
  return true;
}

void RowStatusList::saveListIndex() { m_savedListIndex = m_selected; }

}  // namespace kelvane::mainwindow
