#pragma once

#include "common/fwd.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// What the tick reads and writes. Nothing here is owned.
struct MainTickTargets {
  Scheduler& scheduler;
  Random& random;
  const Clock& clock;
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  RecountRequest& recountRequest;
  const WindowState& window;  // enabled or not
  const Picks& picks;         // SelectedCell
  HeaderDates& dates;
  StatusTotals& status;
  RegisterTotalsBlink& registerTotals;
  RecountGrid& recount;
  // The swap tool's marks.
  SwapToolHooks& swapTool;
};

// The main window's permanent 500 ms tick (`Timer1`) with the recount
// countdown and the blinking status marks, and `ArmRecountRequest`
// (`Timer10`). The handlers are plain calls; the owner puts them on the
// scheduler.
class MainTick {
 public:
  explicit MainTick(const MainTickTargets& targets) : m_targets(targets) {}

  void Timer1();
  void ArmRecountRequest();

 private:
  void blinkClashes();
  void everyTick();

  MainTickTargets m_targets;
};

}  // namespace kelvane::mainwindow
