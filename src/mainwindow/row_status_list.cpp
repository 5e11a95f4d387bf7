#include "mainwindow/row_status_list.h"

#include <string>

#include "mainwindow/text_measurer.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kColumnTwips = 126;
constexpr int kMaxBlanks = 20;
// The subject's column ends at 11 x 126 twips, the teacher's at 10 x 126.
constexpr int kSubjectColumns = 10;
constexpr int kTeacherColumns = 9;
constexpr char16_t kSubjectEnd = u'\u001C';
constexpr char16_t kTeacherEnd = u'\u200D';

}  // namespace

std::u16string numberText(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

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
  m_items.resize(static_cast<std::size_t>(itemCount), Item{std::u16string(kBlankItem), {}});
  m_changed.notify({RowListChangeKind::ItemsAdded, first, itemCount - 1});
}

void RowStatusList::setItem(int index, std::u16string_view text, std::optional<int> remaining) {
  if (index < 0 || index >= count()) return;
  Item& item = m_items[static_cast<std::size_t>(index)];
  if (item.text == text) return;
  item.text = text;
  item.remaining = remaining;
  m_changed.notify({RowListChangeKind::ItemText, index, index});
}

bool RowStatusList::select(int index) {
  if (index < -1 || index >= count()) return false;
  if (index == m_selected) return true;
  m_selected = index;
  m_changed.notify({RowListChangeKind::Selection, index, index});
  return true;
}

void RowLineBuilder::setMeasurer(const TextMeasurer& measurer) {
  m_measurer = &measurer;
  clearCache();
}

void RowLineBuilder::clearCache() {
  m_subjectParts.clear();
  m_teacherParts.clear();
}

const std::u16string& RowLineBuilder::paddedPart(
    std::unordered_map<std::u16string, std::u16string>& cache, std::u16string_view text,
    char16_t end, int columns) {
  m_key.assign(text);
  if (const auto found = cache.find(m_key); found != cache.end()) return found->second;
  std::u16string part(text);
  part.push_back(end);
  for (int blanks = 0;
       blanks < kMaxBlanks && m_measurer->textWidthTwips(part) / kColumnTwips <= columns;
       ++blanks) {
    part.push_back(u' ');
  }
  return cache.emplace(m_key, std::move(part)).first->second;
}

std::u16string RowLineBuilder::line(const reg::AssignmentRow& row, int remaining) {
  const std::u16string_view teacher =
      std::u16string_view(row.teacher).substr(0, kTeacherCharacters);
  std::u16string text = paddedPart(m_subjectParts, row.subject, kSubjectEnd, kSubjectColumns);
  text += paddedPart(m_teacherParts, teacher, kTeacherEnd, kTeacherColumns);
  text += row.share;
  text += u"= ";
  text += numberText(remaining);
  return text;
}

}  // namespace kelvane::mainwindow
