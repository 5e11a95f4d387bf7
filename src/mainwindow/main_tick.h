#pragma once

#include <functional>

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
struct School1State;
}

namespace kelvane::mainwindow {

class RecountGrid;
struct RegisterTotalsLook;
struct School1Status;

inline constexpr int kClassWeekBlinkStart = 255;

// What the tick reads and writes. Nothing here is owned.
struct MainTickTargets {
  Scheduler& scheduler;
  Random& random;
  const Clock& clock;
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  mainwindow::School1State& state;
  School1Status& status;
  RegisterTotalsLook& registerTotals;
  RecountGrid& recount;
};

// The main window's permanent 500 ms tick (`Timer1`) with the recount
// countdown and the blinking status marks, `ArmRecountRequest` (`Timer10`) and
// the class-week blink (`Timer25`). The handlers are plain calls; the owner
// puts them on the scheduler.
class MainTick {
 public:
  explicit MainTick(const MainTickTargets& targets) : m_targets(targets) {}

  void Timer1();
  void ArmRecountRequest();
  void Timer25();

  // The swap tool's marks: its strip blinks on ticks with the recount flag on,
  // its panel's captions on every tick. Unset until the swap tool is there.
  std::function<void()> swapStripBlink;
  std::function<void()> swapPanelBlink;

 private:
  void updateDates();
  void blinkClashes();
  void blinkEnteredTotal();
  void everyTick();
  void blinkClassTotals();

  MainTickTargets m_targets;
};

}  // namespace kelvane::mainwindow
