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
      m_duplicates(kDayPeriodCount, 0),
      m_cellMarked(grid::kCellCount, 0),
      m_dayPeriodMarked(kDayPeriodCount, 0) {}

void LessonModel::attach(const ArrangementShape& shape) {
  m_shape = shape;
  readRegister();
  recountAll();
  m_attached = true;
  m_connection = m_grid.changed().connect([this](const grid::GridChange& change) {
    if (change.aspect == grid::CellAspect::LessonText) cellTextChanged(change.cell.value());
  });
}

void LessonModel::detach() {
  m_connection.disconnect();
  m_attached = false;
}

void LessonModel::setShape(const ArrangementShape& shape) {
  const bool recount = shape.naming != m_shape.naming ||
                       shape.sectionsShown != m_shape.sectionsShown ||
                       shape.columnShown != m_shape.columnShown;
  m_shape = shape;
  if (recount && m_attached) recountAll();
}

void LessonModel::readRegister() {
  const int rows = m_register.rowCount();
  m_keyRows.clear();
  m_teacherNames.clear();
  m_rowShare.assign(static_cast<std::size_t>(rows), 0);
  m_rowTeacher.assign(static_cast<std::size_t>(rows), -1);
  m_rowKeyOwner.assign(static_cast<std::size_t>(rows), -1);
  std::unordered_map<std::u16string_view, int> teachers;
  for (int r = 0; r < rows; ++r) {
    const reg::AssignmentRow& row = m_register.row(r);
    const auto slot = static_cast<std::size_t>(r);
    m_rowShare[slot] = static_cast<int>(valueOfText(row.share));
    m_rowKeyOwner[slot] = m_keyRows.try_emplace(row.classSubjectKey(), r).first->second;
    if (row.teacher.empty()) continue;
    const auto [found, added] = teachers.try_emplace(row.teacher, 0);
    if (added) {
      found->second = static_cast<int>(m_teacherNames.size());
      m_teacherNames.push_back(row.teacher);
    }
    m_rowTeacher[slot] = found->second;
  }
  m_teacherCount = static_cast<int>(m_teacherNames.size());
}

void LessonModel::recountAll() {
  m_counts.assign(static_cast<std::size_t>(kDayPeriodCount * m_teacherCount), 0);
  std::fill(m_duplicates.begin(), m_duplicates.end(), 0);
  m_placed.assign(m_rowShare.size(), 0);
  m_placedTotal = 0;
  for (int i = 0; i < grid::kCellCount; ++i) {
    m_shown[static_cast<std::size_t>(i)] = m_shape.cellShown(CellIndex(i)) ? 1 : 0;
    derive(i);
    add(i, +1);
    markCell(i);
  }
  for (int r = 0; r < rowCount(); ++r) markRow(r);
}

void LessonModel::derive(int cell) {
  const auto slot = static_cast<std::size_t>(cell);
  const std::u16string& text = m_grid.lessonText(CellIndex(cell));
  int keyRow = -1;
  if (!text.empty()) {
    m_search = m_keys.key(CellIndex(cell), m_shape.naming);
    m_search += text;
    const auto found = m_keyRows.find(m_search);
    if (found != m_keyRows.end()) keyRow = found->second;
  }
  const int row = keyRow >= 0 && m_register.row(keyRow).subject == text ? keyRow : -1;
  m_cellKeyRow[slot] = keyRow;
  m_cellRow[slot] = row;
  m_cellTeacher[slot] = row >= 0 ? m_rowTeacher[static_cast<std::size_t>(row)] : -1;
}

void LessonModel::add(int cell, int sign) {
  const auto slot = static_cast<std::size_t>(cell);
  const int row = m_cellRow[slot];
  if (row >= 0) {
    m_placed[static_cast<std::size_t>(row)] += sign;
    m_placedTotal += sign;
    markRow(row);
  }
  const int teacher = m_cellTeacher[slot];
  if (teacher < 0 || m_shown[slot] == 0) return;
  const int dayPeriod = dayPeriodOf(CellIndex(cell));
  std::uint16_t& count = m_counts[static_cast<std::size_t>(dayPeriod * m_teacherCount + teacher)];
  // Only a step between one and two cells changes who clashes.
  if (sign > 0) {
    if (++count == 2) {
      ++m_duplicates[static_cast<std::size_t>(dayPeriod)];
      m_dayPeriodMarked[static_cast<std::size_t>(dayPeriod)] = 1;
    }
  } else {
    if (count-- == 2) {
      --m_duplicates[static_cast<std::size_t>(dayPeriod)];
      m_dayPeriodMarked[static_cast<std::size_t>(dayPeriod)] = 1;
    }
  }
}

void LessonModel::cellTextChanged(int cell) {
  add(cell, -1);
  derive(cell);
  add(cell, +1);
  markCell(cell);
}

void LessonModel::markCell(int cell) {
  char& marked = m_cellMarked[static_cast<std::size_t>(cell)];
  if (marked != 0) return;
  marked = 1;
  m_markedCells.push_back(cell);
}

void LessonModel::markRow(int row) {
  if (m_rowMarked.size() != m_rowShare.size()) m_rowMarked.assign(m_rowShare.size(), 0);
  char& marked = m_rowMarked[static_cast<std::size_t>(row)];
  if (marked != 0) return;
  marked = 1;
  m_markedRows.push_back(row);
}

int LessonModel::firstClashingCell() const {
  for (int dayPeriod = 0; dayPeriod < kDayPeriodCount; ++dayPeriod) {
    if (m_duplicates[static_cast<std::size_t>(dayPeriod)] == 0) continue;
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
    for (int cell = base; cell < base + grid::kCellsPerPeriod; ++cell) markCell(cell);
  }
  std::vector<int> cells = std::move(m_markedCells);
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
