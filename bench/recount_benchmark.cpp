/*
 * Measures how long the main window's recount takes on a school whose register and grid are both
 * full. FullSchool builds one document and wires a MainWindowRecount to it through fixed clocks
 * and a fixed-seed random source, so every run counts the same data. BM_RecountGrid times whole
 * recounts. BM_RecountTick times one tick after a single cell's lesson has changed.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "grid/cell_class_keys.h"
#include "grid/timetable_grid.h"
#include "mainwindow/header_dates.h"
#include "mainwindow/main_window_recount.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_state.h"
#include "register/teacher_register.h"

namespace {

using namespace kelvane;

// Appends the number's decimal digits to the text, widening each ASCII digit to a UTF-16 unit, so
// numbered(u"x ", 12) gives u"x 12".
std::u16string numbered(std::u16string_view text, int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(text) + std::u16string(digits.begin(), digits.end());
}

// A whole school: `rows` register rows spread over the 54 class-sections, and
// every cell of the grid holding a lesson of its class-section, taught by a
// third as many teachers as there are rows, so some lessons clash.
class FullSchool {
 public:
  // Needs rows of at least 3, because each teacher's number is k % (rows / 3). With 600 rows that
  // gives 200 teachers, and rows 0, 200 and 400 share one.
  explicit FullSchool(int rows) {
    window.setLoadState(mainwindow::LoadState::Idle);
    window.makeUsable();
    shape.setClassGroup(grid::ClassGroup(1));
    shape.setSectionsPerGrade(6);
    const int classes = grid::kSectionCount * grid::kColumnCount;
    std::vector<reg::NumberedRow> register_;
    for (int k = 0; k < rows; ++k) {
      // Row k goes to class-section k % classes and to subject k / classes, so k equals subject *
      // classes + classIndex. The grid loop below relies on this.
      const int classIndex = k % classes;
      const grid::GradeColumn column(classIndex % grid::kColumnCount);
      const int section = classIndex / grid::kColumnCount;
      reg::AssignmentRow row{numbered(u"ماموَستا ئازاد ", k % (rows / 3)),
                             numbered(u"بيركارى ", k / classes), u"4",
                             grid::cellClassKey(column, section, grid::GradeNaming::NineGrade),
                             std::u16string(72, u'0')};
      register_.push_back({k + 1, std::move(row)});
    }
    teacherRegister.replaceRows(std::move(register_));
    teacherRegister.setDeclaredTotalText(u"2268");
    recount = std::make_unique<mainwindow::MainWindowRecount>(
        mainwindow::RecountPorts{scheduler, random, wallClock},
        mainwindow::RecountDocument{grid, teacherRegister},
        mainwindow::RecountModels{shape, recountRequest, window, picks, dates, noSwapTool});
    recount->setTextMeasurer(&measurer);
    // Rounds up so every row has a subject: 600 rows over 54 classes gives 12 subjects, and 2000
    // rows give 38.
    const int subjects = (rows + classes - 1) / classes;
    for (int i = 0; i < grid::kCellCount; ++i) {
      const grid::CellIndex cell(i);
      const int classIndex = cell.section() * grid::kColumnCount + cell.column().value();
      const int subject = (cell.day() * grid::kPeriodCount + cell.period()) % subjects;
      // Rebuilds the register row index that the subject and class would have. A cell whose row
      // does not exist gets "#####". With 600 rows, subject 11 covers rows 594 to 599, so only
      // classIndex 0 to 5 get a lesson for it.
      const int row = subject * classes + classIndex;
      grid.setLessonText(cell, row < rows ? numbered(u"بيركارى ", subject) : u"#####");
    }
  }

  // These members are declared before `recount`, so they are built before it and destroyed after
  // it.
  VirtualClock driver;
  Scheduler scheduler{driver};
  FixedSeedRandom random{1};
  FixedClock wallClock{LocalDateTime{2024, 3, 11, 10, 0, 0, 0}};
  mainwindow::FixedWidthTextMeasurer measurer{90};
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  mainwindow::SchoolShape shape;
  mainwindow::RecountRequest recountRequest;
  mainwindow::WindowState window;
  mainwindow::Picks picks;
  mainwindow::HeaderDates dates;
  mainwindow::SwapToolSocket noSwapTool;
  std::unique_ptr<mainwindow::MainWindowRecount> recount;
};

void BM_RecountGrid(benchmark::State& state) {
  FullSchool school(static_cast<int>(state.range(0)));
  // One recount before timing, so the timed loop starts from an already counted grid.
  school.recount->recount().run();
  for (auto _ : state) school.recount->recount().run();
}
BENCHMARK(BM_RecountGrid)->Arg(600)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One 500 ms tick that recounts after a cell was typed: the counts of two rows
// change, so two lines of the row list are written again.
void BM_RecountTick(benchmark::State& state) {
  FullSchool school(static_cast<int>(state.range(0)));
  school.recount->recount().run();
  const grid::CellIndex cell(0);
  const std::u16string lesson = school.grid.lessonText(cell);
  // Cell 0 alternates between its own lesson and subject 1, so every second iteration puts the
  // grid back as it was.
  bool typed = false;
  for (auto _ : state) {
    school.grid.setLessonText(cell, typed ? lesson : std::u16string(u"بيركارى 1"));
    typed = !typed;
    school.recount->tick().Timer1();
  }
}
BENCHMARK(BM_RecountTick)->Arg(600)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
