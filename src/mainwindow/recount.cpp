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

void RowLookup::rebuild(const reg::TeacherRegister& teacherRegister) {
  m_rows.clear();
  const int count = teacherRegister.rowCount();
  m_rows.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) m_rows.try_emplace(teacherRegister.row(k).classSubjectKey(), k);
}

int RowLookup::find(std::u16string_view classKey, std::u16string_view lessonText) {
  m_search.assign(classKey);
  m_search.append(lessonText);
  const auto found = m_rows.find(m_search);
  return found == m_rows.end() ? -1 : found->second;
}

RecountGrid::RecountGrid(const RecountTargets& targets, const grid::CellClassKeys& keys,
                         const TextMeasurer& measurer, SectionPanelShown sectionPanelShown)
    : m_targets(targets),
      m_keys(keys),
      m_sectionPanelShown(std::move(sectionPanelShown)),
      m_lines(measurer),
      m_cellRow(grid::kCellCount, -1),
      m_cellTeacher(grid::kCellCount, -1),
      m_clash(grid::kCellCount, 0) {}

void RecountGrid::setSectionPanelShown(SectionPanelShown sectionPanelShown) {
  m_sectionPanelShown = std::move(sectionPanelShown);
}

int RecountGrid::clashSectionCount() const {
  int shown = 0;
  for (int section = 1; section < grid::kSectionCount; ++section) {
    if (m_sectionPanelShown && m_sectionPanelShown(section)) ++shown;
  }
  return shown + 1;
}

void RecountGrid::run() {
  RowStatusList& rowList = m_targets.rowList;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  const int remembered = rowList.selectedIndex();
  const int rowCount = teacherRegister.rowCount();
  m_placedCount.assign(static_cast<std::size_t>(rowCount) + 1, 0);

  m_lookup.rebuild(teacherRegister);
  m_teacherIds.clear();
  m_rowTeacher.resize(static_cast<std::size_t>(rowCount));
  for (int k = 0; k < rowCount; ++k) {
    m_rowTeacher[static_cast<std::size_t>(k)] =
        m_teacherIds.try_emplace(teacherRegister.row(k).teacher, k).first->second;
  }

  const grid::GradeNaming naming = m_targets.shape.classGroup().naming();
  deriveCells(naming);
  markClashes(clashSectionCount());
  writeCells();
  writeRowList(kFreePeriodItem);

  // The row of the last changed cell, found as every cell's row was.
  const int lastRow =
      m_cellRow[static_cast<std::size_t>(m_targets.picks.LastChangedCell().value())];
  rowList.select(lastRow < 0 ? -1 : lastRow + 1);

  writeTotals();

  RecountRequest& request = m_targets.recountRequest;
  if (request.placesDayPanels()) {
    m_targets.scheduler.setInterval(TimerId::School1Timer6, kDayPanelsDelay);
    request.setPlacesDayPanels(false);
  }
  m_targets.status.setP12Visible(false);
  restoreSelection(remembered);
}

void RecountGrid::deriveCells(grid::GradeNaming naming) {
  const grid::TimetableGrid& grid = m_targets.grid;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    const std::u16string& lesson = grid.lessonText(cell);
    int row = -1;
    // A free cell belongs to no row.
    if (!lesson.empty()) row = m_lookup.find(m_keys.key(cell, naming), lesson);
    if (row >= 0 && teacherRegister.row(row).subject != lesson) row = -1;
    m_cellRow[static_cast<std::size_t>(i)] = row;
    m_cellTeacher[static_cast<std::size_t>(i)] =
        row < 0 ? -1 : m_rowTeacher[static_cast<std::size_t>(row)];
    m_clash[static_cast<std::size_t>(i)] = 0;
    if (row >= 0) {
      ++m_placedCount[static_cast<std::size_t>(row) + 1];
      // A row whose teacher name is empty leaves an empty caption: no clash.
      if (teacherRegister.row(row).teacher.empty()) m_cellTeacher[static_cast<std::size_t>(i)] = -1;
    }
  }
}

void RecountGrid::markClashes(int sections) {
  const int range = grid::kCellsPerSection * sections;
  for (int day = 0; day < grid::kDayCount; ++day) {
    for (int period = 0; period < grid::kPeriodCount; ++period) {
      const int base = grid::kCellsPerDay * day + grid::kCellsPerPeriod * period;
      const int* teacher = m_cellTeacher.data() + base;
      char* clash = m_clash.data() + base;
      for (int a = 0; a < range; ++a) {
        if (teacher[a] < 0) continue;
        for (int b = a + 1; b < range; ++b) {
          if (teacher[b] == teacher[a]) clash[a] = clash[b] = 1;
        }
      }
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
    m_tooltip.clear();
    std::u16string_view caption;
    if (row >= 0) {
      const reg::AssignmentRow& owner = teacherRegister.row(row);
      caption = owner.teacher;
      if (valueOfText(owner.share) != 0) {
        grid::writeShareTooltip(m_tooltip, owner.share);
      }
    }
    grid.setTeacherCaption(cell, caption);
    grid.setTooltip(cell, m_tooltip);
    grid.setTextBoxColor(cell, grid::textBoxColorFor(lesson));
    const bool withoutTeacher = caption.empty() && !lesson.empty() && lesson != grid::kBlockedText;
    grid.setLabelColor(
        cell, m_clash[slot] != 0 || withoutTeacher ? grid::ClashColor : grid::TeacherLabelColor);
  }
}

void RecountGrid::showCounts(std::span<const int> placedByRow, std::u16string_view firstItem) {
  const int rowCount = m_targets.teacherRegister.rowCount();
  m_placedCount.assign(static_cast<std::size_t>(rowCount) + 1, 0);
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
  if (rowCount >= 1) rowList.setItem(0, firstItem);
  for (int k = 0; k < rowCount; ++k) {
    const reg::AssignmentRow& row = teacherRegister.row(k);
    const int remaining =
        static_cast<int>(valueOfText(row.share)) - m_placedCount[static_cast<std::size_t>(k) + 1];
    rowList.setItem(k + 1, m_lines.line(row, remaining), remaining);
  }
}

void RecountGrid::writeTotals() {
  m_targets.status.setCounts(m_placedCount, m_targets.teacherRegister.declaredTotalText(),
                             m_targets.rowList.remainingCounts());
}

void RecountGrid::restoreSelection(int remembered) {
  RowStatusList& rowList = m_targets.rowList;
  rowList.select(remembered);
  const int picked = m_targets.picks.PickedRowIndex();
  if (picked + 1 < rowList.count()) rowList.select(picked);
  if (rowList.selectedIndex() == 0) rowList.select(1);
}

}  // namespace kelvane::mainwindow
