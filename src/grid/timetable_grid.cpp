/*
 * Stores the grid's cells and reports only real changes. Each setter compares before writing, so
 * writing a cell's current value neither calls the handler nor notifies observers. Only
 * lesson-text changes reach the cell-change handler, and they reach it before the signal.
 */
#include "grid/timetable_grid.h"

namespace kelvane::grid {
namespace {

// Stores `value` and reports whether anything changed.
template <typename Field, typename Value>
bool assign(Field& field, const Value& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void TimetableGrid::setLessonText(CellIndex index, std::u16string_view text) {
  if (!assign(mutableCell(index).lessonText, text)) return;
  if (m_handler != nullptr) m_handler->cellTextChanged(index);
  m_changed.notify({index, CellAspect::LessonText});
}

void TimetableGrid::rewriteLessonText(CellIndex index) {
  const std::u16string kept = lessonText(index);
  // With the blank in between, both writes count as changes. A cell that already holds a single
  // blank sees no change from either write, so nothing runs.
  setLessonText(index, u" ");
  setLessonText(index, kept);
}

void TimetableGrid::setTeacherCaption(CellIndex index, std::u16string_view caption) {
  if (assign(mutableCell(index).teacherCaption, caption)) {
    m_changed.notify({index, CellAspect::TeacherCaption});
  }
}

void TimetableGrid::setTextBoxColor(CellIndex index, Color color) {
  if (assign(mutableCell(index).textBoxColor, color)) {
    m_changed.notify({index, CellAspect::TextBoxColor});
  }
}

void TimetableGrid::setLabelColor(CellIndex index, Color color) {
  if (assign(mutableCell(index).labelColor, color)) {
    m_changed.notify({index, CellAspect::LabelColor});
  }
}

void TimetableGrid::setTooltip(CellIndex index, std::u16string_view tooltip) {
  if (assign(mutableCell(index).tooltip, tooltip)) m_changed.notify({index, CellAspect::Tooltip});
}

}  // namespace kelvane::grid
