/*
 * Builds a MainWindowRecount over in-memory grid, register, shape and window models. A
 * VirtualClock-driven scheduler, a fixed-seed random source and a fixed wall clock make each run
 * repeatable. rowFor and cellAt give tests short ways to make register rows and grid cells.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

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
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow::testing {

// Group texts whose class keys follow different grade namings; a row matches a cell only when the
// naming used by its key matches the shape's group.
inline constexpr std::u16string_view kNineGradeGroup = u"1=پوَلى 1,2,3,4,5,6,7,8,9";
inline constexpr std::u16string_view kSecondaryGroup = u"8=پوَلى 12,11,10,9,8,7علمى,ئهدبى";

// A register row taught to one class-section of the nine-grade naming.
inline reg::AssignmentRow rowFor(std::u16string teacher, std::u16string subject,
                                 std::u16string share, int section, int column,
                                 grid::GradeNaming naming = grid::GradeNaming::NineGrade) {
  // The class key comes from the column, the section and the naming; the last field is 72 '0'
  // characters.
  return {std::move(teacher), std::move(subject), std::move(share),
          grid::cellClassKey(grid::GradeColumn(column), section, naming), std::u16string(72, u'0')};
}

inline grid::CellIndex cellAt(int day, int period, int section, int column) {
  return grid::CellIndex(day, period, section, grid::GradeColumn(column));
}

// The main window's recount on the virtual clock, idle and ready: loaded,
// nine grades, six sections shown, lines measured at 100 twips a character.
class RecountFixture : public ::testing::Test {
 protected:
  // The window is made idle and usable and the shape given nine grades and six sections before the
  // recount is built, so the first run sees a ready window.
  RecountFixture() {
    window.setLoadState(LoadState::Idle);
    window.makeUsable();
    shape.setClassGroup(grid::ClassGroup::fromText(kNineGradeGroup));
    shape.setSectionsPerGrade(6);
    // Header dates come from the fixed clock, so they never vary between runs.
    dates.updateDates(wallClock.now());
    recount = std::make_unique<MainWindowRecount>(
        RecountPorts{scheduler, random, wallClock}, RecountDocument{grid, teacherRegister},
        RecountModels{shape, recountRequest, window, picks, dates, noSwapTool});
    // At 100 twips a character, line padding and name cutting can be counted exactly.
    recount->setTextMeasurer(&measurer);
    recount->registerTotals().setForm(&registerForm);
  }

  void runRecount() { recount->recount().run(); }
  // Arms the recount tick at 500 ms.
  void startTick() { scheduler.setInterval(TimerId::School1Timer1, 500); }
  void advanceMs(int milliseconds) { driver.advance(std::chrono::milliseconds(milliseconds)); }

  // Declared before scheduler, which is built on it; members are constructed in declaration order.
  VirtualClock driver;
  Scheduler scheduler{driver};
  FixedSeedRandom random{7};
  FixedClock wallClock{LocalDateTime{2024, 3, 11, 10, 0, 0, 0}};
  FixedWidthTextMeasurer measurer{100};
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm registerForm{teacherRegister};
  SchoolShape shape;
  RecountRequest recountRequest;
  WindowState window;
  Picks picks;
  HeaderDates dates;
  // No swap tool: its panel stays closed.
  SwapToolSocket noSwapTool;
  std::unique_ptr<MainWindowRecount> recount;
};

}  // namespace kelvane::mainwindow::testing
