#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// Builds the line of one register row: the subject and the teacher's first 11
// characters, each padded with blanks to a column measured in the list's font,
// then the share as stored, "= " and the remaining count. The padded parts
// are remembered per text, so a recount measures only new texts; a new font
// needs clearCache().
class RowLineBuilder {
 public:
  static constexpr std::size_t kTeacherCharacters = 11;
  // The marks that end a line's subject and its teacher's name, before their blanks.
  static constexpr char16_t kSubjectEnd = u'\u001C';
  static constexpr char16_t kTeacherEnd = u'\u200D';

  explicit RowLineBuilder(const TextMeasurer& measurer) : m_measurer(&measurer) {}

  std::u16string line(const reg::AssignmentRow& row, int remaining);

  void setMeasurer(const TextMeasurer& measurer);
  void clearCache();

 private:
  const std::u16string& paddedPart(std::unordered_map<std::u16string, std::u16string>& cache,
                                   std::u16string_view text, char16_t end, int columns);

  const TextMeasurer* m_measurer;
  std::unordered_map<std::u16string, std::u16string> m_subjectParts;
  std::unordered_map<std::u16string, std::u16string> m_teacherParts;
  std::u16string m_key;
};

}  // namespace kelvane::mainwindow
