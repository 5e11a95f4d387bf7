#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/fwd.h"
#include "common/timer_id.h"
#include "generation/arrangement_host.h"
#include "generation/fwd.h"
#include "grid/fwd.h"
#include "register/fwd.h"

namespace kelvane::generation {

// The outside world of the engine. Nothing here is owned; all of it must
// outlive the engine.
struct ArrangementPorts {
  Scheduler& scheduler;
  Random& random;
  const Clock& clock;  // the time of day a run starts
  MessageBoxes& messageBoxes;
  const Paths& paths;
  ArrangementHost& host;
};

// The models a run reads and writes. Nothing here is owned.
struct ArrangementDocument {
  grid::TimetableGrid& grid;
  const grid::ClassDayCodes& classDayCodes;
  const grid::CellClassKeys& cellClassKeys;
  const grid::PermutationTable& permutationTable;
  reg::TeacherRegister& teacherRegister;
  reg::RegisterForm& registerForm;
  reg::RegisterSettings& registerSettings;
  reg::WorkloadSummary& workloadSummary;
  reg::RegisterSorter& registerSorter;
};

// The life of one run. Closing the progress window ends it; whatever a pass
// was doing when it ended (a pause, a search) sees it and stops.
class RunLife {
 public:
  std::uint64_t begin() {
    m_live = true;
    return ++m_serial;
  }
  void close() { m_live = false; }
  bool live() const { return m_live; }
  bool live(std::uint64_t serial) const { return m_live && serial == m_serial; }
  std::uint64_t serial() const { return m_serial; }

 private:
  std::uint64_t m_serial = 0;
  bool m_live = false;
};

// A whole number followed by " %", as the progress texts show percentages.
std::u16string percentText(long long value);

// What every pass of a run works with, and the few steps they all take.
struct ArrangementContext {
  ArrangementPorts ports;
  ArrangementDocument document;
  ArrangementRun& run;
  Form0& form0;
  LessonModel& lessons;
  RunLife& life;
  ArrangementShape shape;  // as the main window showed it at the tick's start

  // Reads the shape afresh; the lesson model follows it.
  void refreshShape();

  void startTimer(TimerId id, int milliseconds);
  void stopTimer(TimerId id);
  bool timerRunning(TimerId id) const;

  // The program's pauses: other timers and the windows run meanwhile. False
  // when the run has closed during the pause.
  bool pause(double seconds);
  // Ten passes of the window messages; false when the run has closed.
  bool processMessages();

  // Moves the grid's scroll bar from where it stands up to target in steps
  // of 2, or back to 0 in steps of 4, with a 10 ms pause after each step; a
  // value beyond the bar's maximum is passed over, its pause is not. False
  // when the run has closed.
  bool scrollForwardTo(double target);
  bool scrollBack();
  // The scroll value that shows day rows done: done x (Max / (6 - days off)).
  // Nothing when there is no such day row (every day off).
  std::optional<double> scrollTargetFor(int daysDone) const;

  // `Wana1`: the declared total less the lessons placed.
  int lessonsLeft() const;
  // L2..L5: teacher, subject, share and class text of a register row; a row
  // that does not exist shows nothing new.
  void showRow(int registerRow);

  // The time of day in seconds since midnight, on the run's own clock: the
  // wall clock when the run started plus the scheduler's time since.
  double timeOfDay() const;
  // Notes the start of a run on both clocks.
  void startClock();

  double clockAtStart = 0;
  std::int64_t schedulerAtStart = 0;
};

}  // namespace kelvane::generation
