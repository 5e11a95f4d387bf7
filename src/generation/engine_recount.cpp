/*
 * Cleans up the grid after an engine pass, then displays the result. It clears one lesson text at
 * a time: first any lesson in a teacher clash, then any lesson placed beyond its row's share.
 * Between removals it rereads the lesson model, which follows each grid write. Once nothing is
 * left to remove, it writes the changed cells' captions, tooltips and colours to the grid and
 * hands the counts to the host. `run` drives this loop, and `show` can also be called alone.
 */
#include "generation/engine_recount.h"

#include <vector>

#include "common/text_value.h"
#include "generation/arrangement_context.h"
#include "generation/lesson_model.h"
#include "grid/colors.h"
#include "grid/share_tooltip.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

using grid::CellIndex;

void EngineRecount::run(std::u16string_view freeEntryText, int selectionAfterSurplus) {
  bool surplusRemoved = false;
  // Each pass clears at most one cell. A clash removal restarts the pass, so surplus is looked at
  // only once no clash remains. A surplus removal also restarts it, because clearing a cell can
  // change later answers.
  for (;;) {
    if (removeClash()) continue;
    if (!removeSurplus()) break;
    surplusRemoved = true;
  }
  show(freeEntryText);
  // The row list selection is set again only when at least one surplus lesson was cleared.
  if (surplusRemoved) m_context.ports.host.selectRow(selectionAfterSurplus);
}

bool EngineRecount::removeClash() {
  const int cell = m_context.lessons.firstClashingCell();
  if (cell < 0) return false;
  // Clearing the text is the whole removal: the grid's change signal lets an attached lesson model
  // subtract the cell and mark it changed.
  m_context.document.grid.setLessonText(CellIndex(cell), u"");
  m_context.ports.host.setRecountFlag(false);
  return true;
}

// The first row in list order with more lessons than its share loses the
// second of the cells its selection marks.
bool EngineRecount::removeSurplus() {
  const LessonModel& lessons = m_context.lessons;
  for (int row = 0; row < lessons.rowCount(); ++row) {
    if (lessons.remaining(row) >= 0) continue;
    const int owner = lessons.keyOwner(row);
    int marked = 0;
    for (int i = 0; i < grid::kCellCount; ++i) {
      // Because of short-circuiting, `marked` counts only cells whose key row is the owner, and
      // the first of them is skipped. For example, with owner cells 10, 40 and 70, cell 40 is
      // cleared.
      if (lessons.keyRow(CellIndex(i)) != owner || ++marked < 2) continue;
      m_context.document.grid.setLessonText(CellIndex(i), u"");
      return true;
    }
  }
  return false;
}

void EngineRecount::show(std::u16string_view freeEntryText) {
  LessonModel& lessons = m_context.lessons;
  grid::TimetableGrid& grid = m_context.document.grid;
  const reg::TeacherRegister& teacherRegister = m_context.document.teacherRegister;
  for (const int i : lessons.takeChangedCells()) {
    const CellIndex cell(i);
    const int row = lessons.row(cell);
    const int teacher = lessons.teacher(cell);
    // One buffer is reused for all cells, so it is emptied before each one; cells without a row or
    // with a zero share get an empty tooltip.
    m_tooltip.clear();
    if (row >= 0 && lessons.share(row) != 0) {
      grid::writeShareTooltip(m_tooltip, teacherRegister.row(row).shareText);
    }
    // A cell with no teacher (-1) gets an empty caption instead of indexing the name table.
    grid.setTeacherCaption(cell, teacher < 0 ? std::u16string_view()
                                             : std::u16string_view(lessons.teacherName(teacher)));
    grid.setTooltip(cell, m_tooltip);
    grid.setTextBoxColor(cell, grid::textBoxColorFor(grid.lessonText(cell)));
    grid.setLabelColor(cell, lessons.clashes(cell) ? grid::ClashColor : grid::TeacherLabelColor);
  }
  // The rows are taken after the cells loop, and the report carries them alongside the full placed
  // counts.
  const std::vector<int> changedRows = lessons.takeChangedRows();
  RecountReport report;
  report.placedCounts = lessons.placedCounts();
  report.changedRows = changedRows;
  report.placedTotal = lessons.placedTotal();
  report.lessonsLeft = m_context.lessonsLeft();
  report.freeEntryText = freeEntryText;
  m_context.ports.host.showRecount(report);
}

}  // namespace kelvane::generation
