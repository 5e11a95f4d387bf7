/*
 * Copies everything a print job reads into one PrintSnapshot and derives a few shape values from
 * it. takePrintSnapshot fills cells, register rows, totals texts, dialog ticks and school values
 * once. classTotalCaptions turns the copied rows into per-class-section totals texts for the
 * layouts.
 */
#include "printing/print_snapshot.h"

#include <algorithm>

#include "common/text_value.h"
#include "grid/timetable_grid.h"
#include "printing/print_class_picks.h"
#include "printing/print_text.h"
#include "register/school_shape_source.h"

namespace kelvane::printing {

grid::GradeNaming PrintSnapshot::naming() const { return shape().classGroup.naming(); }

int PrintSnapshot::weeklyLessonLimit() const {
  return reg::WeeklyLessonLimit(shape().periodsPerDay, shape().holidayCount);
}

int PrintSnapshot::firstPrintedDay() const {
  // Example: one day off gives row 0, three give row 2; the clamp keeps the result in
  // 0..kDayCount-1 even for a count outside its range.
  return std::clamp(shape().holidayCount - 1, 0, grid::kDayCount - 1);
}

PrintSnapshot takePrintSnapshot(const grid::TimetableGrid& grid,
                                const reg::TeacherRegister& teacherRegister,
                                const options::SchoolOptions& options, const PrintClassPicks& picks,
                                const MainWindowPrintValues& mainWindow) {
  PrintSnapshot snapshot;
  // Cells are pushed in the grid's own order, so cell() can index the vector directly by CellIndex
  // value.
  snapshot.cells.reserve(grid::kCellCount);
  for (const grid::GridCell& cell : grid.cells()) {
    // A blocked cell is stored with empty lesson text, so every layout prints it exactly as a free
    // cell.
    const bool blocked = cell.lessonText == grid::kBlockedText;
    snapshot.cells.push_back({blocked ? std::u16string() : cell.lessonText, cell.teacherCaption,
                              grid::isClashMark(cell.labelColor)});
  }
  snapshot.rows.reserve(static_cast<std::size_t>(teacherRegister.rowCount()));
  for (int i = 0; i < teacherRegister.rowCount(); ++i) {
    snapshot.rows.push_back(teacherRegister.row(i));
  }
  snapshot.declaredTotal = teacherRegister.declaredTotalText();
  snapshot.enteredTotal = teacherRegister.enteredTotalText();
  // Class slots are numbered from 1, so slot k is stored at index k - 1, the index picked() reads
  // through itemIndex().
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    snapshot.picks[static_cast<std::size_t>(k - 1)] = picks.pick(grid::ClassSlot(k)).ticked;
  }
  snapshot.schoolName = options.headingField(options::HeadingField::SchoolName);
  snapshot.schoolHours = options.values().schoolHours;
  snapshot.mainWindow = mainWindow;
  return snapshot;
}

// A row adds its whole share to every class slot it teaches. Example: a share of 4 teaching slots
// 1 and 2 adds 4 to both totals.
ClassTotalCaptions classTotalCaptions(std::span<const reg::AssignmentRow> rows) {
  std::array<long long, grid::kClassSlotCount> totals{};
  std::array<bool, grid::kClassSlotCount> taught{};
  for (const reg::AssignmentRow& row : rows) {
    const long long share = row.share();
    for (int k = 1; k <= grid::kClassSlotCount; ++k) {
      if (!row.teaches(grid::ClassSlot(k))) continue;
      totals[static_cast<std::size_t>(k - 1)] += share;
      taught[static_cast<std::size_t>(k - 1)] = true;
    }
  }
  ClassTotalCaptions captions;
  for (std::size_t k = 0; k < captions.size(); ++k) {
    // A slot no row teaches shows the "--" mark, while a taught slot whose shares sum to 0 shows
    // "0", so the two cases stay apart.
    captions[k] = taught[k] ? decimalText(totals[k]) : std::u16string(kNoClassTotal);
  }
  return captions;
}

}  // namespace kelvane::printing
