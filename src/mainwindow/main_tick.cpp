/*
 * Runs the main window's tick. `Timer1` does the recount work only while the recount request's
 * flag is on: it counts down, reseeds the random numbers, runs the recount when the countdown says
 * it is due, and blinks the swap strip, clash colours and register totals. It refreshes the header
 * dates there too. `everyTick` then runs on every tick, flag or not. `ArmRecountRequest` is a
 * one-shot handler for `Timer10`.
 */
#include "mainwindow/main_tick.h"

#include "common/clock.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "mainwindow/header_dates.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/register_totals_blink.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_state.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {

void MainTick::Timer1() {
  RecountRequest& request = m_targets.recountRequest;
  if (request.flag()) {
    // The reseed happens on every flagged tick, whether or not the recount is due.
    const bool due = request.countDown();
    m_targets.random.randomize();
    if (due) m_targets.recount.run();
    m_targets.swapTool.blinkStrip();
    m_targets.dates.updateDates(m_targets.clock.now());
    blinkClashes();
    const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
    m_targets.registerTotals.blinkEnteredTotal(valueOfText(teacherRegister.declaredTotalText()),
                                               valueOfText(teacherRegister.enteredTotalText()));
  }
  everyTick();
}

void MainTick::ArmRecountRequest() {
  m_targets.recountRequest.arm();
  // The zero interval stops `Timer10` after this run, so each start of it arms the request once.
  m_targets.scheduler.setInterval(TimerId::School1Timer10, 0);
}

// The first pass picks the direction for every clash cell. If any cell shows `ClashColor`, all
// such cells turn `ClashBlinkColor`; otherwise all `ClashBlinkColor` cells turn back. Cells of
// other colours are untouched, so the clash cells blink in step.
void MainTick::blinkClashes() {
  grid::TimetableGrid& grid = m_targets.grid;
  bool anyRed = false;
  for (const grid::GridCell& cell : grid.cells()) {
    if (cell.labelColor == grid::ClashColor) {
      anyRed = true;
      break;
    }
  }
  const grid::Color from = anyRed ? grid::ClashColor : grid::ClashBlinkColor;
  const grid::Color to = anyRed ? grid::ClashBlinkColor : grid::ClashColor;
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    if (grid.cell(cell).labelColor == from) grid.setLabelColor(cell, to);
  }
}

void MainTick::everyTick() {
  m_targets.status.blinkLabel32(valueOfText(m_targets.teacherRegister.declaredTotalText()));

  grid::TimetableGrid& grid = m_targets.grid;
  // The selected cell is recoloured only while it still shows the teacher colour, so a clash or
  // other mark on it is kept.
  if (const auto selected = m_targets.picks.SelectedCell()) {
    if (grid.cell(*selected).labelColor == grid::TeacherLabelColor) {
      grid.setLabelColor(*selected, grid::SelectedColor);
    }
  }

  m_targets.recountRequest.countTick();
  m_targets.dates.blinkDayNumbers();

  m_targets.swapTool.followTeacherColors();

  // The class totals blink only while the window is disabled.
  if (!m_targets.window.enabled()) m_targets.registerTotals.blinkClassTotals();
}

}  // namespace kelvane::mainwindow
