#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "grid/cell_index.h"
#include "grid/class_group.h"
#include "grid/fwd.h"
#include "options/day_panel_hours.h"
#include "options/school_options.h"
#include "printing/fwd.h"
#include "printing/print_layout_constants.h"
#include "register/teacher_register.h"

// Everything a print job reads, copied once when the job starts. The layouts
// draw from this copy alone, so a job never writes the live grid.
namespace kelvane::printing {

// One grid cell as the pages show it.
struct PrintCell {
  std::u16string lessonText;      // the subject; empty for a free cell and for a blocked one
  std::u16string teacherCaption;  // the recount's teacher caption
  bool clash = false;             // the teacher label marks a clash or a lesson without a teacher
  friend bool operator==(const PrintCell&, const PrintCell&) = default;
};

// The printed heading line of the sheets and the font it is shown in.
struct HeadingLine {
  std::u16string caption;
  double fontSize = 14;
  bool bold = false;
  friend bool operator==(const HeadingLine&, const HeadingLine&) = default;
};

// The school's shape as the main window holds it.
struct PrintShape {
  grid::ClassGroup classGroup{1};
  int sectionsPerGrade = 1;           // 1..6
  int periodsPerDay = 7;              // 3..7
  int holidayCount = 1;               // days off, 1..6
  options::DaysOff daysOff = {true};  // Friday first
  // Whether section panel 0..7 of the grid is shown (sections 6 and 7 never are).
  std::array<bool, grid::kSlotsPerColumn> sectionShown{};
  friend bool operator==(const PrintShape&, const PrintShape&) = default;
};

// What only the main window holds today; the print job's host fills it in.
struct MainWindowPrintValues {
  PrintShape shape;
  std::u16string fontName;        // the grid's font, which the pages print in
  HeadingLine heading;            // the heading line, today's date included
  std::u16string placedTotal;     // the lessons placed, as the status shows them
  std::u16string totalsLine;      // the status line of declared and placed lessons
  std::u16string gradeList;       // the class group's grade list
  std::u16string periodsCaption;  // the periods per day followed by " وانه "
  // The day headers of day rows 0..5; with days off the first rows may be empty.
  std::array<std::u16string, grid::kDayCount> dayCaptions;
  PrintLayoutConstants constants;
};

struct PrintSnapshot {
  std::vector<PrintCell> cells;  // kCellCount cells by CellIndex
  // The register's rows in its current order (the print command sorts it first).
  std::vector<reg::AssignmentRow> rows;
  std::u16string declaredTotal;  // as typed in the register window
  std::u16string enteredTotal;   // the sum of the shares, as the register window shows it
  // The ticked class-sections of the print dialog, by ClassSlot (index 0 = slot 1).
  std::array<bool, grid::kClassSlotCount> picks{};
  std::u16string schoolName;  // the first heading field
  options::SchoolHours schoolHours;
  MainWindowPrintValues mainWindow;

  const PrintCell& cell(grid::CellIndex index) const {
    return cells[static_cast<std::size_t>(index.value())];
  }
  bool picked(grid::ClassSlot slot) const {
    return picks[static_cast<std::size_t>(slot.itemIndex())];
  }
  const PrintShape& shape() const { return mainWindow.shape; }
  const PrintLayoutConstants& constants() const { return mainWindow.constants; }
  grid::GradeNaming naming() const;
  int weeklyLessonLimit() const;
  // The working days are the last day rows: with h days off, rows h - 1 to 5.
  int firstPrintedDay() const;
  const std::u16string& dayCaption(int day) const {
    return mainWindow.dayCaptions[static_cast<std::size_t>(day)];
  }
};

// Copies the school for a print job. Blocked cells read as free cells.
PrintSnapshot takePrintSnapshot(const grid::TimetableGrid& grid,
                                const reg::TeacherRegister& teacherRegister,
                                const options::SchoolOptions& options, const PrintClassPicks& picks,
                                const MainWindowPrintValues& mainWindow);

// The register window's class-section totals as every job rewrites them:
// "--" for a class-section without register rows, else the sum of the shares.
inline constexpr std::u16string_view kNoClassTotal = u"--";
using ClassTotalCaptions = std::array<std::u16string, grid::kClassSlotCount>;
ClassTotalCaptions classTotalCaptions(std::span<const reg::AssignmentRow> rows);

}  // namespace kelvane::printing
