/*
 * Builds the list line of one register row by joining a blank-padded subject, a blank-padded
 * teacher name cut to 11 characters, the share text, "= " and the remaining count. Padded parts
 * are cached by text in two maps, so each distinct text is measured once; setMeasurer empties both
 * because the widths depend on the measurer.
 */
#include "mainwindow/row_line_builder.h"

#include "common/text_value.h"
#include "mainwindow/text_measurer.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kColumnTwips = 126;
constexpr int kMaxBlanks = 20;
// The subject's column ends at 11 x 126 twips, the teacher's at 10 x 126.
constexpr int kSubjectColumns = 10;
constexpr int kTeacherColumns = 9;

}  // namespace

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
  // The lookup key goes into a reused member string, so lookups can reuse its storage. The
  // returned reference stays valid until clearCache, since map nodes don't move on rehash.
  m_key.assign(text);
  if (const auto found = cache.find(m_key); found != cache.end()) return found->second;
  std::u16string part(text);
  part.push_back(end);
  // A text already past the column gets no blanks, and padding stops after 20 blanks even if the
  // column isn't reached.
  for (int blanks = 0;
       blanks < kMaxBlanks && m_measurer->textWidthTwips(part) / kColumnTwips <= columns;
       ++blanks) {
    part.push_back(u' ');
  }
  return cache.emplace(m_key, std::move(part)).first->second;
}

std::u16string RowLineBuilder::line(const reg::AssignmentRow& row, int remaining) {
  // Names that share their first 11 characters also share one cached part.
  const std::u16string_view teacher =
      std::u16string_view(row.teacher).substr(0, kTeacherCharacters);
  std::u16string text = paddedPart(m_subjectParts, row.subject, kSubjectEnd, kSubjectColumns);
  text += paddedPart(m_teacherParts, teacher, kTeacherEnd, kTeacherColumns);
  text += row.shareText;
  text += u"= ";
  text += decimalText(remaining);
  return text;
}

}  // namespace kelvane::mainwindow
