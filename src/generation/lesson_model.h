#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "generation/arrangement_host.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "register/fwd.h"
#include "register/lesson_lookup.h"

namespace kelvane::generation {

using grid::dayPeriodOf;
using grid::kDayPeriodCount;

// What the lesson texts of the grid mean, in integers, kept up to date with
// every write of a lesson text while attached: each cell's register row and
// teacher, the lessons placed per row, and per day-period how many shown
// cells each teacher holds. Clash questions are then answered by counts
// instead of comparing captions pair by pair.
//
// A cell's row and teacher are the register's `LessonLookup` answer. Two
// shown cells of one day-period with the same teacher clash; a cell is shown
// when the school's shape shows its section and grade column.
class LessonModel {
 public:
  // All three must outlive the model.
  LessonModel(const grid::TimetableGrid& grid, const reg::TeacherRegister& teacherRegister,
              const grid::CellClassKeys& keys);
  LessonModel(const LessonModel&) = delete;
  LessonModel& operator=(const LessonModel&) = delete;

  // Reads the register and every cell afresh and follows the grid from then
  // on. The register must not change while the model is attached.
  void attach(const ArrangementShape& shape);
  void detach();
  bool attached() const { return m_attached; }
  // Counts again when the shown cells or the naming differ.
  void setShape(const ArrangementShape& shape);
  const ArrangementShape& shape() const { return m_shape; }

  int rowCount() const { return static_cast<int>(m_rowShare.size()); }
  int share(int row) const { return m_rowShare[static_cast<std::size_t>(row)]; }
  int rowTeacher(int row) const { return m_lookup.rowTeacher(row); }
  // The first row with the same class-subject key as this row.
  int keyOwner(int row) const { return m_lookup.keyOwner(row); }
  int placed(int row) const { return m_placed[static_cast<std::size_t>(row)]; }
  int remaining(int row) const { return share(row) - placed(row); }
  int placedTotal() const { return m_placedTotal; }
  const std::vector<int>& placedCounts() const { return m_placed; }

  // -1 when the cell belongs to no row.
  int row(grid::CellIndex cell) const { return m_cellRow[index(cell)]; }
  // The first row whose class-subject key is the cell's key and text, whether
  // or not its subject is the text; -1 for none. Selecting a row marks the
  // cells whose key row is that row's key owner.
  int keyRow(grid::CellIndex cell) const { return m_cellKeyRow[index(cell)]; }
  // -1 when the cell shows no teacher.
  int teacher(grid::CellIndex cell) const { return m_cellTeacher[index(cell)]; }
  const std::u16string& teacherName(int teacher) const { return m_lookup.teacherName(teacher); }
  bool shown(grid::CellIndex cell) const { return m_shown[index(cell)] != 0; }

  // Shown cells of the day-period holding the teacher.
  int count(int dayPeriod, int teacher) const { return m_counts.count(dayPeriod, teacher); }
  // Teachers standing in two or more shown cells of the day-period.
  int duplicates(int dayPeriod) const { return m_counts.duplicates(dayPeriod); }
  bool clashes(grid::CellIndex cell) const {
    const int t = teacher(cell);
    return t >= 0 && shown(cell) && count(dayPeriodOf(cell), t) >= 2;
  }
  // The lowest cell in a clash, -1 for none.
  int firstClashingCell() const;

  // Cells whose text or clash state may have changed since the last call, in
  // index order; the rows whose placed count changed likewise.
  std::vector<int> takeChangedCells();
  std::vector<int> takeChangedRows();

 private:
  static std::size_t index(grid::CellIndex cell) { return static_cast<std::size_t>(cell.value()); }
  void readRegister();
  void recountAll();
  void derive(int cell);
  void add(int cell, int sign);
  void cellTextChanged(int cell);
  void markCell(int cell);
  void markRow(int row);

  const grid::TimetableGrid& m_grid;
  const reg::TeacherRegister& m_register;
  const grid::CellClassKeys& m_keys;
  ArrangementShape m_shape;
  bool m_attached = false;
  ScopedConnection m_connection;

  reg::LessonLookup m_lookup;
  std::vector<int> m_rowShare;

  std::vector<int> m_cellRow;
  std::vector<int> m_cellKeyRow;
  std::vector<int> m_cellTeacher;
  std::vector<char> m_shown;
  reg::TeacherDayPeriodCounts m_counts;
  std::vector<int> m_placed;
  int m_placedTotal = 0;

  std::vector<char> m_cellMarked;
  std::vector<int> m_markedCells;
  std::vector<char> m_dayPeriodMarked;
  std::vector<char> m_rowMarked;
  std::vector<int> m_markedRows;
};

}  // namespace kelvane::generation
