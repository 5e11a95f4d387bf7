#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "grid/cell_index.h"

// What an arrangement run needs from the main window that owns the grid, and
// what it tells the main window. The main window implements the host; the
// engine never reaches its controls in any other way.
namespace kelvane::generation {

// The school's shape as the main window shows it while a run works.
struct ArrangementShape {
  int periodsPerDay = 7;  // `PeriodsPerDay`, 3..7
  int holidayCount = 1;   // `HolidayCount`: working days are day rows holidayCount - 1 .. 5
  // Class groups 8 and 9 name the class-sections by the secondary grades.
  grid::GradeNaming naming = grid::GradeNaming::NineGrade;
  // Section panels shown per day (the first sectionsShown sections); clashes
  // are looked for only among their columns.
  int sectionsShown = grid::kSectionCount;
  // Grade columns the class group shows.
  std::array<bool, grid::kColumnCount> columnShown{true, true, true, true, true,
                                                   true, true, true, true};
  // The day-name captions `Lab` 1..6, by day row.
  std::array<std::u16string, grid::kDayCount> dayCaptions;

  int workingDays() const { return 7 - holidayCount; }
  int firstWorkingDay() const { return holidayCount - 1; }
  // A cell is shown when its section panel and its grade column are.
  bool cellShown(grid::CellIndex cell) const {
    return cell.section() < sectionsShown &&
           columnShown[static_cast<std::size_t>(cell.column().value())];
  }

  friend bool operator==(const ArrangementShape&, const ArrangementShape&) = default;
};

// The grid's scroll bar `VScroll1`.
struct ScrollBarPosition {
  int value = 0;
  int max = 0;
};

// The outcome of one of the engine's recounts, for the row list and the
// status captions. Spans stay valid only during the call.
struct RecountReport {
  std::span<const int> placedCounts;  // `PlacedCount` by register row
  std::span<const int> changedRows;   // rows whose count changed since the last report
  int placedTotal = 0;                // `PlacedTotal`
  int lessonsLeft = 0;                // `Wana1`: DeclaredTotal - PlacedTotal
  std::u16string_view freeEntryText;  // the row list's item 0
};

// The main window as an arrangement run sees it. Every method does one thing
// the run asks of the main window; none of them may start or stop the run.
class ArrangementHost {
 public:
  virtual ~ArrangementHost() = default;

  virtual ArrangementShape shape() const = 0;

  // `RecountRequest`: the flag ("YES" when on, "NO" when off) and the
  // countdown of main ticks.
  virtual void setRecountFlag(bool on) = 0;
  virtual void setRecountCountdown(int ticks) = 0;
  // `TickCount`, the main ticks since the recount was last re-armed.
  virtual void setTickCount(int ticks) = 0;
  // Every entry of `ColumnSearchDirection` back to -1.
  virtual void resetColumnSearchDirections() = 0;
  // Unticks the teacher-lessons box `Check1`, so that selecting a row marks
  // that row's cells only; its click handling runs.
  virtual void untickTeacherLessonsBox() = 0;

  // Selects the entry of the `RowStatusList` (-1: none); the selection
  // handling colours the row's cells.
  virtual void selectRow(int listIndex) = 0;
  // The row list's lines (remaining counts), `PlacedCount`, `PlacedTotal`
  // and the totals captions from one of the engine's recounts.
  virtual void showRecount(const RecountReport& report) = 0;

  // `SaveRequest`: the document is written soon.
  virtual void requestSave() = 0;

  virtual ScrollBarPosition gridScroll() const = 0;
  virtual void setGridScroll(int value) = 0;

  // Before a run: the row list emptied and the main window's caption,
  // options, clear-all, print and teachers' names commands enabled.
  virtual void prepareMainWindowForRun() = 0;
  // The register window hides while a run works.
  virtual void hideRegisterWindow() = 0;
  // Closing the progress window: every cell's caret back to the start.
  virtual void resetCellCarets() = 0;
  // Half a second after the progress window's close button: the blocking
  // rule without clearing, with the summary switch ticked around it.
  virtual void applySchoolRule() = 0;
  // The end of a run: the main window shown with its please-wait box.
  virtual void handBackMainWindow() = 0;

  // `SnapshotFileNumber`, the n of the grid snapshot file: 0..4.
  virtual int snapshotFileNumber() const = 0;
};

}  // namespace kelvane::generation
