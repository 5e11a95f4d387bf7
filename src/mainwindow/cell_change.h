#pragma once

#include "common/fwd.h"
#include "grid/timetable_grid.h"
#include "mainwindow/fwd.h"

namespace kelvane::mainwindow {

// Recount ticks after which a cell change re-arms the recount.
inline constexpr int kRearmTickCount = 120;
inline constexpr int kRearmDelay = 1000;

// What the cell-change handling reads and writes. Nothing here is owned.
struct CellChangeTargets {
  grid::TimetableGrid& grid;
  RecountRequest& recountRequest;
  const WindowState& window;  // LoadState
  StatusTotals& status;       // the please-wait box
  Picks& picks;               // LastChangedCell
  Scheduler& scheduler;
};

// The grid's cell-change handling: every write of a lesson text, by whoever
// writes it, comes here. While generation writes (flag off) it only delays
// the recount; while the main window starts or a print job runs it only shows
// the please-wait box; otherwise it recolours the cell, remembers it and asks
// for a recount on the next tick (the third during the day-by-day pass).
class CellChangeHandling final : public grid::CellChangeHandler {
 public:
  explicit CellChangeHandling(const CellChangeTargets& targets) : m_targets(targets) {}

  void cellTextChanged(grid::CellIndex cell) override;

 private:
  CellChangeTargets m_targets;
};

}  // namespace kelvane::mainwindow
