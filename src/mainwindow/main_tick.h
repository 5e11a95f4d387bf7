#pragma once

namespace kelvane {
class Clock;
class Random;
class Scheduler;
}  // namespace kelvane
namespace kelvane::grid {
class TimetableGrid;
}
namespace kelvane::reg {
class TeacherRegister;
}

namespace kelvane::mainwindow {

class HeaderDates;
class Picks;
class RecountGrid;
class RecountRequest;
class RegisterTotalsBlink;
class StatusTotals;
class SwapToolHooks;
class WindowState;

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
