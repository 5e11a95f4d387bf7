/*
 * Scans a timetable grid one period at a time against the teacher register, without the engine.
 * Each non-empty cell is matched through a map from class-subject key to register row, and the
 * scan counts lessons per row and in all, shown cells whose teacher stands in another shown cell
 * of that period, and rows placed more often than their share.
 */
#include "grid_scan.h"

#include <map>
#include <string>

#include "common/text_value.h"
#include "grid/cell_class_keys.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::tools {

GridScan scanGrid(const grid::TimetableGrid& grid, const reg::TeacherRegister& teacherRegister,
                  const generation::ArrangementShape& shape) {
  std::map<std::u16string, int> rows;
  // Walking from the last row down lets the lowest row index win when keys repeat: rows 2 and 5
  // sharing a key leave 2 in the map.
  for (int r = teacherRegister.rowCount() - 1; r >= 0; --r) {
    rows[teacherRegister.row(r).classSubjectKey()] = r;
  }
  GridScan scan;
  scan.placed.assign(static_cast<std::size_t>(teacherRegister.rowCount()), 0);
  for (int first = 0; first < grid::kCellCount; first += grid::kCellsPerPeriod) {
    std::map<std::u16string, int> teachers;
    std::vector<std::u16string> shownTeachers;
    for (int i = first; i < first + grid::kCellsPerPeriod; ++i) {
      const grid::CellIndex cell(i);
      const std::u16string& text = grid.lessonText(cell);
      if (text.empty()) continue;
      const auto found =
          rows.find(grid::cellClassKey(cell.column(), cell.section(), shape.naming) + text);
      if (found == rows.end()) continue;
      const reg::AssignmentRow& row = teacherRegister.row(found->second);
      if (row.subject != text) continue;
      ++scan.placed[static_cast<std::size_t>(found->second)];
      ++scan.placedTotal;
      if (shape.cellShown(cell) && !row.teacher.empty()) {
        ++teachers[row.teacher];
        shownTeachers.push_back(row.teacher);
      }
    }
    for (const std::u16string& teacher : shownTeachers) {
      // Counts cells, not teachers: a teacher in three shown cells of one period adds 3.
      if (teachers[teacher] >= 2) ++scan.clashingCells;
    }
  }
  for (int r = 0; r < teacherRegister.rowCount(); ++r) {
    if (scan.placed[static_cast<std::size_t>(r)] > teacherRegister.row(r).share()) {
      ++scan.rowsOverShare;
    }
  }
  return scan;
}

}  // namespace kelvane::tools
