/*
 * Repairs the timetable one class-day per School1Timer11 tick. run.SweepDay and run.SweepColumn
 * hold the sweep position, with kCellsPerPeriod class-days per day, and run.VisitedClassDays
 * counts each class-day visited against the budget. The chosen class-day gets the sweep search. A
 * sweep that passes the last day either ends the run through RunEnd or hands over to the fill pass
 * on School1Timer19.
 */
#include "generation/repair_sweep.h"

#include <optional>

#include "common/text_value.h"
#include "common/timer_id.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/form0.h"
#include "generation/run_end.h"
#include "generation/run_searches.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "register/register_settings.h"

namespace kelvane::generation {

using grid::CellIndex;
using grid::ClassDay;

namespace {

constexpr int kColumnsPerDay = grid::kCellsPerPeriod;
constexpr int kFinishInterval = 10;
constexpr int kFillInterval = 1;
constexpr double kSweepEndPause = 1.5;
constexpr int kFillCyclesWhenNothingLeft = 3;
constexpr int kSweepCountAfterReset = 3;

bool hasOpenPeriod(const grid::TimetableGrid& grid, ClassDay classDay) {
  // All kPeriodCount periods are checked, not just the shown ones; one period not blocked is
  // enough.
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    if (grid.lessonText(classDay.cell(p)) != grid::kBlockedText) return true;
  }
  return false;
}

}  // namespace

int RepairSweep::budget() const { return m_context.document.registerSettings.qualityBudget(); }

void RepairSweep::showProgress() {
  // For example, 162 visited of a budget of 324 shows 50.
  m_context.form0.setL1(
      percentText(roundHalfEven(m_context.run.VisitedClassDays * 100.0 / budget())));
}

void RepairSweep::closedMeanwhile(bool inSearch) {
  ArrangementHost& host = m_context.ports.host;
  // Only a close during the search raises the recount flag, and only a close during a pause or
  // scroll requests a save.
  host.setRecountFlag(inSearch);
  host.setRecountCountdown(1);
  if (!inSearch) host.requestSave();
}

void RepairSweep::PermutationRepairSweep() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  Form0& form0 = c.form0;
  if (!c.life.live()) return;
  c.refreshShape();
  // With no lessons left, the finish on School1Timer22 takes over.
  if (c.lessonsLeft() == 0) {
    c.stopTimer(TimerId::School1Timer11);
    c.startTimer(TimerId::School1Timer22, kFinishInterval);
    return;
  }
  if (form0.fillGaugeVisible()) form0.setFillGaugeVisible(false);

  std::optional<ClassDay> classDay;
  bool sweepOver = false;
  while (!classDay) {
    if (run.SweepColumn >= kColumnsPerDay) {
      run.SweepColumn = 0;
      ++run.SweepDay;
    }
    if (run.SweepDay >= grid::kDayCount) {
      sweepOver = true;
      break;
    }
    // day * kCellsPerDay + column is the class-day's first cell.
    const ClassDay next(CellIndex(run.SweepDay * grid::kCellsPerDay + run.SweepColumn));
    ++run.SweepColumn;
    // Skipped, fully blocked class-days count toward the budget as well.
    ++run.VisitedClassDays;
    c.ports.host.setRecountFlag(false);
    if (hasOpenPeriod(c.document.grid, next)) classDay = next;
  }
  if (classDay) {
    if (const std::optional<double> target = c.scrollTargetFor(classDay->first().day())) {
      if (!c.scrollForwardTo(*target)) return closedMeanwhile(false);
    }
    if (m_searches.search(*classDay, kSweepSearch) == SearchOutcome::Closed) {
      return closedMeanwhile(true);
    }
  }
  showProgress();

  const int quality = c.document.registerSettings.ArrangeQuality();
  if (sweepOver) {
    run.SweepColumn = 0;
    run.SweepDay = 0;
    form0.setL8(u"");
    ++run.SweepCount;
    // With quality 1 the first three sweeps pause; from the fourth on, SweepCount, capped back to
    // 3 below, exceeds 3 and no pause runs. Quality 0 never pauses.
    if (quality != 0 && run.SweepCount <= quality + 2) {
      c.ports.host.setRecountCountdown(1);
      if (!c.pause(kSweepEndPause) || !c.scrollBack()) return closedMeanwhile(false);
      form0.setFillGaugeVisible(true);
      c.ports.host.setRecountFlag(false);
    }
    if (run.VisitedClassDays >= budget()) {
      m_runEnd.ShowRunResult(true);
      return;
    }
    c.stopTimer(TimerId::School1Timer11);
    run.FillRowCursor = 0;
    c.startTimer(TimerId::School1Timer19, kFillInterval);
    // A count of three is the value at which MakeRoom::endOfPass starts this sweep again rather
    // than another fill pass.
    run.FillCycleCount = c.lessonsLeft() == 0 ? kFillCyclesWhenNothingLeft : 0;
    c.ports.host.setRecountCountdown(1);
    c.ports.host.setRecountFlag(false);
  }
  showProgress();
  if (run.SweepCount > quality + 1) run.SweepCount = kSweepCountAfterReset;
}

}  // namespace kelvane::generation
