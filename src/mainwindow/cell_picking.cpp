/*
 * Handles mouse picks on the timetable grid. CellClick records the selected cell and moves the
 * selected-label mark. It then resolves the cell's class-section and period through the class-day
 * codes, hands the pick to the swap tool and builds Label15. CellMouseUp brings the row list to
 * the cell's register row and decides how the window focuses the cell. PaintSwapCandidates colours
 * one class-section's column across the week for the swap tool.
 */
#include "mainwindow/cell_picking.h"

#include "common/text_value.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "grid/grid_captions.h"
#include "grid/timetable_grid.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/class_day_lookup.h"
#include "mainwindow/day_labels.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/swap_tool_hooks.h"
#include "register/lesson_lookup.h"

namespace kelvane::mainwindow {
namespace {

constexpr std::u16string_view kStatusDaySeparator = u"  ,  ";
constexpr std::u16string_view kStatusPeriodLead = u" , وانهى ";

}  // namespace

void PaintSwapCandidates(grid::TimetableGrid& grid, grid::CellIndex anchor) {
  // Cells run period by period, kCellsPerPeriod at a time, so the remainder is the column.
  // Stepping by kCellsPerPeriod visits that column in every day-and-period slot, the anchor itself
  // included.
  const int column = anchor.value() % grid::kCellsPerPeriod;
  for (int k = 0; k < grid::kDayCount * grid::kPeriodCount; ++k) {
    const grid::CellIndex cell(column + grid::kCellsPerPeriod * k);
    if (grid.cell(cell).textBoxColor == grid::MatchColor) continue;
    if (grid.lessonText(cell) == grid::kBlockedText) continue;
    grid.setTextBoxColor(cell, grid::CandidateColor);
  }
}

void CellPicking::CellClick(grid::CellIndex cell) {
  m_targets.status.setP12Visible(false);
  m_targets.chrome.hideAboutMenu();
  grid::TimetableGrid& grid = m_targets.grid;
  // A blocked cell is never picked, though the please-wait box and about menu are already hidden.
  if (grid.lessonText(cell) == grid::kBlockedText) return;

  Picks& picks = m_targets.picks;
  // A recount left pending by an earlier pick becomes a one-tick countdown and is cleared.
  if (picks.PendingRecount()) {
    m_targets.recountRequest.setCountdown(1);
    picks.setPendingRecount(false);
  }
  picks.setSelectedCell(cell);
  markSelectedLabel(cell);

  const auto hit =
      findClassDay(m_targets.classDayCodes, cell, m_targets.shape.classGroup().naming());
  // Without a class-day hit the cell stays selected and marked, but the swap tool and Label15 are
  // left as they were.
  if (!hit) return;
  m_targets.swapTool.cellPicked({cell, hit->item, hit->period});

  // Day labels are looked up from 1, so day() is taken as counting from 0.
  std::u16string status(m_targets.dayLabels.Lab(cell.day() + 1));
  status.append(kStatusDaySeparator)
      .append(grid::classDayItemName(hit->item))
      .append(kStatusPeriodLead)
      .append(decimalText(hit->period));
  setLabel15(status);
}

void CellPicking::markSelectedLabel(grid::CellIndex cell) {
  grid::TimetableGrid& grid = m_targets.grid;
  // The previous pick's mark goes; clash marks stay.
  for (int k = 0; k < grid::kCellCount; ++k) {
    const grid::CellIndex other(k);
    const grid::Color color = grid.cell(other).labelColor;
    if (color == grid::TeacherLabelColor || color == grid::SelectedColor) {
      grid.setLabelColor(other, grid::TeacherLabelColor);
    }
  }
  // A cell whose label carries another mark keeps it and is not shown as selected.
  if (grid.cell(cell).labelColor == grid::TeacherLabelColor) {
    grid.setLabelColor(cell, grid::SelectedColor);
  }
}

void CellPicking::setLabel15(std::u16string_view text) {
  // The status shows the class word with the letter the grid's captions use.
  std::u16string shown = grid::spellClassWordForFonts(text);
  // The comparison is made after respelling, and there is a notification only on a real change.
  if (shown == m_label15) return;
  m_label15 = std::move(shown);
  m_changed.notify(CellPickingChange::Label15);
}

std::optional<CellFocus> CellPicking::CellMouseUp(grid::CellIndex cell, CellControl control) {
  const grid::TimetableGrid& grid = m_targets.grid;
  RowStatusList& rowList = m_targets.rowList;
  const std::u16string& lesson = grid.lessonText(cell);
  std::optional<CellFocus> focus;
  if (lesson.empty()) {
    // On a free cell the list leaves the free-period entry for the first row.
    if (rowList.selectedIndex() == 0) rowList.select(1);
  } else {
    const std::u16string& key = m_targets.keys.key(cell, m_targets.shape.classGroup());
    // The list shows the lesson's key row, whether or not its subject is the lesson.
    const int row = reg::LessonLookup(m_targets.teacherRegister).find(key, lesson).keyRow;
    // List entries sit one below their register rows because the first entry is the free-period
    // one. A negative keyRow leaves the selection alone.
    if (row >= 0) rowList.select(row + 1);

    Picks& picks = m_targets.picks;
    // selectText is true only when this release lands on a cell other than the last one clicked.
    focus = CellFocus{cell, picks.LastClickedCell() != cell};
    const bool blockedBox = control == CellControl::LessonBox && lesson == grid::kBlockedText;
    // A release on a blocked lesson box forgets the last clicked cell. The next release on a
    // lesson, even on this same cell, then selects its text.
    picks.setLastClickedCell(blockedBox ? std::nullopt : std::optional(cell));
  }
  SwapToolHooks& swapTool = m_targets.swapTool;
  if (swapTool.panelOpen()) {
    // Candidates follow the swap tool's first pick when it has one, else the released cell.
    PaintSwapCandidates(m_targets.grid, swapTool.firstPick().value_or(cell));
  }
  return focus;
}

}  // namespace kelvane::mainwindow
