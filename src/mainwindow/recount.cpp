/*
 * Rebuilds everything derived from the grid's lesson texts. run keeps a fixed order: it remembers
 * the row-list selection, finds each cell's register row and teacher and counts lessons per row,
 * then marks teacher clashes. Next it writes captions, tooltips and colours to every cell, writes
 * the row list and the totals, and selects the last changed cell's row before restoring the
 * selection. recountRows, triggered by the register's Rows change, and showCounts redo only the
 * counts, the row list and the totals. The per-cell vectors are indexed by cell number, while
 * m_placedCount keeps register row k at k + 1.
 */
#include "mainwindow/recount.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/share_tooltip.h"
#include "grid/timetable_grid.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_totals.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kDayPanelsDelay = 1;

}  // namespace

RecountGrid::RecountGrid(const RecountTargets& targets, const grid::CellClassKeys& keys,
                         const TextMeasurer& measurer, SectionPanelShown sectionPanelShown)
    : m_targets(targets),
      m_keys(keys),
      m_sectionPanelShown(std::move(sectionPanelShown)),
      m_lines(measurer),
      m_cellRow(grid::kCellCount, -1),
      m_cellTeacher(grid::kCellCount, -1),
      m_clash(grid::kCellCount, 0),
      m_registerConnection(
          targets.teacherRegister.changed().connect([this](reg::RegisterChange change) {
            // Other register changes are ignored; only row changes make the per-row counts stale.
            if (change == reg::RegisterChange::Rows) recountRows();
          })) {}

void RecountGrid::setSectionPanelShown(SectionPanelShown sectionPanelShown) {
  m_sectionPanelShown = std::move(sectionPanelShown);
}

int RecountGrid::clashSectionCount() const {
  // Counts the shown panels among sections 1..5 and adds 1 for section 0, which is always
  // compared. With panels 1 and 2 shown the result is 3; with no callback set it is 1.
  int shown = 0;
  for (int section = 1; section < grid::kSectionCount; ++section) {
    if (m_sectionPanelShown && m_sectionPanelShown(section)) ++shown;
  }
  return shown + 1;
}

void RecountGrid::run() {
  RowStatusList& rowList = m_targets.rowList;
  // Taken before the list is rewritten, so restoreSelection can fall back to it at the end.
  const int remembered = rowList.selectedIndex();
  countRows();
  markClashes(clashSectionCount());
  writeCells();
  // Only a full run sets item 0 to the free-period line.
  writeRowList(kFreePeriodItem);

  // The row of the last changed cell, found as every cell's row was.
  const int lastRow =
      m_cellRow[static_cast<std::size_t>(m_targets.picks.LastChangedCell().value())];
  // List item k + 1 shows register row k, hence the +1; a cell that belongs to no row selects -1.
  rowList.select(lastRow < 0 ? -1 : lastRow + 1);

  writeTotals();

  RecountRequest& request = m_targets.recountRequest;
  if (request.placesDayPanels()) {
    // The day panels are placed later by Timer6, not here. Clearing the request means only this
    // one recount triggers the placement.
    m_targets.scheduler.setInterval(TimerId::School1Timer6, kDayPanelsDelay);
    request.setPlacesDayPanels(false);
  }
  m_targets.status.setP12Visible(false);
  restoreSelection(remembered);
}

void RecountGrid::recountRows() {
  if (m_targets.rowList.count() == 0) return;
  countRows();
  writeRowList({});
  writeTotals();
}

void RecountGrid::countRows() {
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  // Holds one slot more than there are rows: slot 0 is never counted, and row k counts at k + 1.
  m_placedCount.assign(static_cast<std::size_t>(teacherRegister.rowCount()) + 1, 0);
  m_lookup.read(teacherRegister);
  deriveCells(m_targets.shape.classGroup().naming());
}

void RecountGrid::deriveCells(grid::GradeNaming naming) {
  const grid::TimetableGrid& grid = m_targets.grid;
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    const auto slot = static_cast<std::size_t>(i);
    const reg::LessonLookup::Lesson lesson =
        m_lookup.find(m_keys.key(cell, naming), grid.lessonText(cell));
    m_cellRow[slot] = lesson.row;
    m_cellTeacher[slot] = lesson.teacher;
    // Clash marks are reset here, so markClashes starts from clean cells on every run.
    m_clash[slot] = 0;
    if (lesson.row >= 0) ++m_placedCount[static_cast<std::size_t>(lesson.row) + 1];
  }
}

void RecountGrid::markClashes(int sections) {
  // Only the cells of the first sections of each day-period are compared.
  const int range = grid::kCellsPerSection * sections;
  // Within each day-period block, a cell is compared only if its offset falls in the first
  // `sections` sections. With 2 sections, that means offsets below 2 × kCellsPerSection.
  auto compared = [range](int cell) { return cell % grid::kCellsPerPeriod < range; };
  m_teacherCounts.reset(m_lookup.teacherCount());
  for (int i = 0; i < grid::kCellCount; ++i) {
    const int teacher = m_cellTeacher[static_cast<std::size_t>(i)];
    if (teacher >= 0 && compared(i)) {
      m_teacherCounts.add(grid::dayPeriodOf(grid::CellIndex(i)), teacher, +1);
    }
  }
  // The second pass marks every compared cell whose teacher appears at least twice in the same
  // day-period, so every side of a clash is marked.
  for (int i = 0; i < grid::kCellCount; ++i) {
    const int teacher = m_cellTeacher[static_cast<std::size_t>(i)];
    if (teacher >= 0 && compared(i) &&
        m_teacherCounts.count(grid::dayPeriodOf(grid::CellIndex(i)), teacher) >= 2) {
      m_clash[static_cast<std::size_t>(i)] = 1;
    }
  }
}

void RecountGrid::writeCells() {
  grid::TimetableGrid& grid = m_targets.grid;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    const auto slot = static_cast<std::size_t>(i);
    const int row = m_cellRow[slot];
    const std::u16string& lesson = grid.lessonText(cell);
    // The one tooltip buffer is reused for every cell; clearing it gives cells without a shared
    // row an empty tooltip.
    m_tooltip.clear();
    std::u16string_view caption;
    if (row >= 0) {
      const reg::AssignmentRow& owner = teacherRegister.row(row);
      caption = owner.teacher;
      // Only rows with a non-zero share get a share tooltip.
      if (owner.share() != 0) {
        grid::writeShareTooltip(m_tooltip, owner.shareText);
      }
    }
    grid.setTeacherCaption(cell, caption);
    grid.setTooltip(cell, m_tooltip);
    grid.setTextBoxColor(cell, grid::textBoxColorFor(lesson));
    // A real lesson (non-empty and not blocked) with an empty teacher caption gets the clash
    // colour too.
    const bool withoutTeacher = caption.empty() && !lesson.empty() && lesson != grid::kBlockedText;
    grid.setLabelColor(
        cell, m_clash[slot] != 0 || withoutTeacher ? grid::ClashColor : grid::TeacherLabelColor);
  }
}

void RecountGrid::showCounts(std::span<const int> placedByRow, std::u16string_view firstItem) {
  const int rowCount = m_targets.teacherRegister.rowCount();
  m_placedCount.assign(static_cast<std::size_t>(rowCount) + 1, 0);
  // Counts beyond the register's rows are ignored, and rows without a count stay at 0.
  for (int k = 0; k < rowCount && k < static_cast<int>(placedByRow.size()); ++k) {
    m_placedCount[static_cast<std::size_t>(k) + 1] = placedByRow[static_cast<std::size_t>(k)];
  }
  writeRowList(firstItem);
  writeTotals();
}

void RecountGrid::writeRowList(std::u16string_view firstItem) {
  RowStatusList& rowList = m_targets.rowList;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  const int rowCount = teacherRegister.rowCount();
  rowList.ensureCount(rowCount + 1);
  // Item 0 is written only when the register has at least one row; an empty firstItem keeps the
  // old text.
  if (rowCount >= 1 && !firstItem.empty()) rowList.setItem(0, firstItem);
  for (int k = 0; k < rowCount; ++k) {
    const reg::AssignmentRow& row = teacherRegister.row(k);
    // Remaining is share minus placed: share 5 with 3 placed shows 2, and placing too many goes
    // negative.
    const int remaining =
        static_cast<int>(row.share()) - m_placedCount[static_cast<std::size_t>(k) + 1];
    rowList.setItem(k + 1, m_lines.line(row, remaining), remaining);
  }
}

void RecountGrid::writeTotals() {
  // Every caller writes the row list first, so the remaining counts read here come from the same
  // counts.
  m_targets.status.setCounts(m_placedCount, m_targets.teacherRegister.declaredTotalText(),
                             m_targets.rowList.remainingCounts());
}

void RecountGrid::restoreSelection(int remembered) {
  RowStatusList& rowList = m_targets.rowList;
  // The remembered item is selected first. The picked row index replaces it only when picked + 1 <
  // count (with 10 items, up to 8). Item 0 is never left selected and moves to 1.
  rowList.select(remembered);
  const int picked = m_targets.picks.PickedRowIndex();
  if (picked + 1 < rowList.count()) rowList.select(picked);
  if (rowList.selectedIndex() == 0) rowList.select(1);
}

}  // namespace kelvane::mainwindow
