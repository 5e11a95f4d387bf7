/*
 * Answers each lesson-text write in the grid. It schedules recounts through RecountRequest, and
 * when the window is idle it also recolours the written cell, records it in Picks and re-arms the
 * recount timer after a long run of ticks.
 */
#include "mainwindow/cell_change.h"

#include "common/scheduler.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/window_state.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kDayPassInterval = 1;
constexpr int kDelayedRecountTicks = 3;

}  // namespace

void CellChangeHandling::cellTextChanged(grid::CellIndex cell) {
  RecountRequest& request = m_targets.recountRequest;
  if (!request.flag()) {
    request.setCountdown(kDelayedRecountTicks);
    return;
  }
  // Shown once per burst of writes; the next recount hides it.
  m_targets.status.setP12Visible(true);
  if (m_targets.window.loadState() != LoadState::Idle) return;

  Scheduler& scheduler = m_targets.scheduler;
  grid::TimetableGrid& grid = m_targets.grid;
  // Only an interval of exactly 1 on School1Timer8 picks the three-tick countdown. Any other
  // interval, including 0, asks for the next tick.
  request.setCountdown(
      scheduler.interval(TimerId::School1Timer8) == kDayPassInterval ? kDelayedRecountTicks : 1);
  m_targets.picks.setLastChangedCell(cell);
  grid.setTextBoxColor(cell, grid::textBoxColorFor(grid.lessonText(cell)));
  grid.setLabelColor(cell, grid::TeacherLabelColor);
  // Once 120 or more recount ticks have gone by, Timer10 is set to 1000 and the tick count
  // restarts at zero.
  if (request.TickCount() >= kRearmTickCount) {
    scheduler.setInterval(TimerId::School1Timer10, kRearmDelay);
    request.setTickCount(0);
  }
}

}  // namespace kelvane::mainwindow
