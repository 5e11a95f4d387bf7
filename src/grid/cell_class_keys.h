#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grid/cell_index.h"
#include "grid/class_group.h"

namespace kelvane::grid {

// The class-section key of every cell, in both namings: `Li9` for grades 1..9,
// `Li11` for the secondary grades. A key is the start of the class text the
// register builds for a row taught to that one class-section, so key + lesson
// text is the class-subject key of the row that owns the cell.
//
// A key is two lead characters, "[", the grade, "]" and the stored section
// letter (the fifth is U+06BE). The second lead character tells the stream: a
// blank for the nine-grade and literary grades, U+200D for the scientific ones.
class CellClassKeys {
 public:
  CellClassKeys();

  std::span<const std::u16string> Li9() const { return m_li9; }
  std::span<const std::u16string> Li11() const { return m_li11; }

  const std::u16string& key(CellIndex cell, GradeNaming naming) const {
    const auto& keys = naming == GradeNaming::Secondary ? m_li11 : m_li9;
    return keys[static_cast<std::size_t>(cell.value())];
  }
  // Every user of the keys picks the list by the school's class group.
  const std::u16string& key(CellIndex cell, ClassGroup classGroup) const {
    return key(cell, classGroup.naming());
  }

 private:
  std::vector<std::u16string> m_li9;
  std::vector<std::u16string> m_li11;
};

// The key of one class-section by the rule the lists follow.
std::u16string cellClassKey(GradeColumn column, int section, GradeNaming naming);

}  // namespace kelvane::grid
