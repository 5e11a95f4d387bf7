#include "mainwindow/cell_change.h"

#include "common/scheduler.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/school1_status.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kDayPassInterval = 1;

}  // namespace

CellKeyDecision decideCellKey(const grid::GridCell& cell, bool registerEmpty) {
  if (registerEmpty) return CellKeyDecision::EmptyRegister;
  if (cell.textBoxColor == grid::BlockedColor) return CellKeyDecision::Refused;
  return CellKeyDecision::Typed;
}

CellChangeHandling::CellChangeHandling(grid::TimetableGrid& grid, mainwindow::School1State& state,
                                       School1Status& status, Scheduler& scheduler)
    : m_grid(grid), m_state(state), m_status(status), m_scheduler(scheduler) {}

void CellChangeHandling::cellTextChanged(grid::CellIndex cell) {
  if (m_state.RecountFlag == u"NO") {
    m_state.RecountCountdown = 3;
    return;
  }
  // Shown once per burst of writes; the next recount hides it.
  if (!m_status.P12Visible) {
    m_status.P12Visible = true;
    m_status.notify(StatusChange::PleaseWait);
  }
  const std::u16string& loadState = m_state.LoadState;
  if (loadState == u"Start" || loadState == u"Yes" || loadState.empty()) return;

  m_state.RecountCountdown =
      m_scheduler.interval(TimerId::School1Timer8) == kDayPassInterval ? 3 : 1;
  m_status.LastChangedCell = cell;
  m_grid.setTextBoxColor(cell, grid::textBoxColorFor(m_grid.lessonText(cell)));
  m_grid.setLabelColor(cell, grid::TeacherLabelColor);
  if (m_state.TickCount >= kRearmTickCount) {
    m_scheduler.setInterval(TimerId::School1Timer10, kRearmDelay);
    m_state.TickCount = 0;
  }
}

}  // namespace kelvane::mainwindow
