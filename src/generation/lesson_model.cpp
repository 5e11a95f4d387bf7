/*
 * Keeps an integer view of the grid's lesson texts for the recount. For each cell it holds the
 * row, key row and teacher, and it also tracks placed counts per row and per day-period teacher
 * counts. `attach` reads the register, recounts every cell and then follows grid lesson-text
 * writes. Each write subtracts the cell's old contribution, derives it again and adds it back, so
 * counts never need a full rescan. Changed cells, rows and day-periods are marked in flag arrays
 * plus lists, and `takeChangedCells`/`takeChangedRows` drain them. Row-sized data exists only
 * after `attach`.
 */
#include "generation/lesson_model.h"

#include <algorithm>

#include "common/text_value.h"
#include "grid/cell_class_keys.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

using grid::CellIndex;

LessonModel::LessonModel(const grid::TimetableGrid& grid,
                         const reg::TeacherRegister& teacherRegister,
                         const grid::CellClassKeys& keys)
    : m_grid(grid),
      m_register(teacherRegister),
      m_keys(keys),
      m_cellRow(grid::kCellCount, -1),
      m_cellKeyRow(grid::kCellCount, -1),
      m_cellTeacher(grid::kCellCount, -1),
      m_shown(grid::kCellCount, 0),
      m_cellMarked(grid::kCellCount, 0),
      m_dayPeriodMarked(kDayPeriodCount, 0) {}

void LessonModel::attach(const ArrangementShape& shape) {
  m_shape = shape;
  readRegister();
  recountAll();
  m_attached = true;
  // Only lesson-text writes are followed; other cell aspects cannot change a cell's row, teacher
  // or counts.
  m_connection = m_grid.changed().connect([this](const grid::GridChange& change) {
    if (change.aspect == grid::CellAspect::LessonText) cellTextChanged(change.cell.value());
  });
}

void LessonModel::detach() {
  // After detaching, the counts go stale. `attach` rereads everything rather than catching up.
  m_connection.disconnect();
  m_attached = false;
}

void LessonModel::setShape(const ArrangementShape& shape) {
  // Only naming and shown sections or columns change the derived values. Period, holiday or
  // caption changes are stored without a recount.
  const bool recount = shape.naming != m_shape.naming ||
                       shape.sectionsShown != m_shape.sectionsShown ||
                       shape.columnShown != m_shape.columnShown;
  m_shape = shape;
  // While detached, the shape is only stored, and the next `attach` counts with it.
  if (recount && m_attached) recountAll();
}

void LessonModel::readRegister() {
  m_lookup.read(m_register);
  const int rows = m_register.rowCount();
  m_rowShare.assign(static_cast<std::size_t>(rows), 0);
  for (int r = 0; r < rows; ++r) {
    m_rowShare[static_cast<std::size_t>(r)] = static_cast<int>(m_register.row(r).share());
  }
}

void LessonModel::recountAll() {
  // The full recount resets all counts and marks every cell and row, so the next take returns all
  // of them.
  m_counts.reset(m_lookup.teacherCount());
  m_placed.assign(m_rowShare.size(), 0);
  m_placedTotal = 0;
  for (int i = 0; i < grid::kCellCount; ++i) {
    // The shown flag is set before `add`, because `add` skips hidden cells for teacher counts.
    m_shown[static_cast<std::size_t>(i)] = m_shape.cellShown(CellIndex(i)) ? 1 : 0;
    derive(i);
    add(i, +1);
    markCell(i);
  }
  for (int r = 0; r < rowCount(); ++r) markRow(r);
}

void LessonModel::derive(int cell) {
  const auto slot = static_cast<std::size_t>(cell);
  const reg::LessonLookup::Lesson lesson = m_lookup.find(
      m_keys.key(CellIndex(cell), m_shape.naming), m_grid.lessonText(CellIndex(cell)));
  m_cellKeyRow[slot] = lesson.keyRow;
  m_cellRow[slot] = lesson.row;
  m_cellTeacher[slot] = lesson.teacher;
}

void LessonModel::add(int cell, int sign) {
  const auto slot = static_cast<std::size_t>(cell);
  const int row = m_cellRow[slot];
  // Cells of no row (-1) add nothing to the placed counts.
  if (row >= 0) {
    m_placed[static_cast<std::size_t>(row)] += sign;
    m_placedTotal += sign;
    markRow(row);
  }
  const int teacher = m_cellTeacher[slot];
  // Hidden cells still count as placed for their row but never enter the teacher counts, so they
  // cannot clash.
  if (teacher < 0 || m_shown[slot] == 0) return;
  const int dayPeriod = dayPeriodOf(CellIndex(cell));
  // The day-period is marked only when the counts object reports true. Its cells are re-marked on
  // the next take.
  if (m_counts.add(dayPeriod, teacher, sign)) {
    m_dayPeriodMarked[static_cast<std::size_t>(dayPeriod)] = 1;
  }
}

void LessonModel::cellTextChanged(int cell) {
  // The order matters: subtracting must use the old derived values. For example, if the teacher
  // goes from 4 to 7, count(dp, 4) drops by 1 and then count(dp, 7) rises by 1.
  add(cell, -1);
  derive(cell);
  add(cell, +1);
  markCell(cell);
}

void LessonModel::markCell(int cell) {
  char& marked = m_cellMarked[static_cast<std::size_t>(cell)];
  // The flag keeps each cell in the list at most once between takes.
  if (marked != 0) return;
  marked = 1;
  m_markedCells.push_back(cell);
}

void LessonModel::markRow(int row) {
  // The row flags are sized lazily because the row count is known only after the register is read.
  if (m_rowMarked.size() != m_rowShare.size()) m_rowMarked.assign(m_rowShare.size(), 0);
  char& marked = m_rowMarked[static_cast<std::size_t>(row)];
  if (marked != 0) return;
  marked = 1;
  m_markedRows.push_back(row);
}

int LessonModel::firstClashingCell() const {
  for (int dayPeriod = 0; dayPeriod < kDayPeriodCount; ++dayPeriod) {
    if (m_counts.duplicates(dayPeriod) == 0) continue;
    // The cells of one day-period form a contiguous block of `kCellsPerPeriod`, starting at
    // dayPeriod times that count.
    const int base = dayPeriod * grid::kCellsPerPeriod;
    for (int cell = base; cell < base + grid::kCellsPerPeriod; ++cell) {
      if (clashes(CellIndex(cell))) return cell;
    }
  }
  return -1;
}

std::vector<int> LessonModel::takeChangedCells() {
  for (int dayPeriod = 0; dayPeriod < kDayPeriodCount; ++dayPeriod) {
    char& marked = m_dayPeriodMarked[static_cast<std::size_t>(dayPeriod)];
    if (marked == 0) continue;
    marked = 0;
    const int base = dayPeriod * grid::kCellsPerPeriod;
    // Any cell of a marked day-period may have gained or lost its clash colour, so the whole block
    // is marked.
    for (int cell = base; cell < base + grid::kCellsPerPeriod; ++cell) markCell(cell);
  }
  std::vector<int> cells = std::move(m_markedCells);
  // Clearing the moved-from vector gives a known empty list, and resetting the flags below lets
  // later changes mark the cells again.
  m_markedCells.clear();
  std::sort(cells.begin(), cells.end());
  for (const int cell : cells) m_cellMarked[static_cast<std::size_t>(cell)] = 0;
  return cells;
}

std::vector<int> LessonModel::takeChangedRows() {
  std::vector<int> rows = std::move(m_markedRows);
  m_markedRows.clear();
  std::sort(rows.begin(), rows.end());
  for (const int row : rows) m_rowMarked[static_cast<std::size_t>(row)] = 0;
  return rows;
}

}  // namespace kelvane::generation
