/*
 * Fills two lists, one key per cell number, for the nine-grade and secondary namings;
 * `cellClassKey` builds each key from the cell's column and section.
 */
#include "grid/cell_class_keys.h"

namespace kelvane::grid {

std::u16string cellClassKey(GradeColumn column, int section, GradeNaming naming) {
  const GradeName grade = gradeNameOf(column, naming);
  // Secondary column 6 is scientific grade 10, so its key starts with a blank, U+200D, then
  // "[10]".
  std::u16string key = grade.stream == Stream::Scientific ? u" \u200D[" : u"  [";
  for (char c : std::to_string(grade.grade)) key.push_back(static_cast<char16_t>(c));
  key += u']';
  key += sectionKeyLetter(section);
  return key;
}

CellClassKeys::CellClassKeys() {
  m_li9.reserve(kCellCount);
  m_li11.reserve(kCellCount);
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex cell(i);
    m_li9.push_back(cellClassKey(cell.column(), cell.section(), GradeNaming::NineGrade));
    m_li11.push_back(cellClassKey(cell.column(), cell.section(), GradeNaming::Secondary));
  }
}

}  // namespace kelvane::grid
