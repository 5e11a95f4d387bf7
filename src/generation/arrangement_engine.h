#pragma once

#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/engine_recount.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "generation/make_room_pass.h"
#include "generation/placement_passes.h"
#include "generation/repair_sweep.h"
#include "generation/run_end.h"
#include "generation/run_searches.h"
#include "generation/start_arrangement.h"
#include "generation/targeted_fill_pass.h"

namespace kelvane::generation {

// The arrangement engine: the arrange command, the chain of timed passes of
// a run and the progress window's model. Owned once by the program, next to
// the grid and the register it works on; it installs the handlers of the
// run's timers (School1.Timer8, 9, 11, 12, 19, 20, 22, 26 and Form0.Timer1)
// and removes them when destroyed. Everything it is given must outlive it.
class ArrangementEngine {
 public:
  ArrangementEngine(const ArrangementPorts& ports, const ArrangementDocument& document);
  ~ArrangementEngine();
  ArrangementEngine(const ArrangementEngine&) = delete;
  ArrangementEngine& operator=(const ArrangementEngine&) = delete;

  // The register window's arrange button. Started: the progress window is
  // to be shown modally until form0() is unloaded.
  StartOutcome StartArrangement();
  // The progress window's close button (and Esc).
  void CancelArrangement();
  // A key pressed on the close button: Ctrl+K closes without the blocking rule.
  void Command1KeyPress(int keyAscii);

  // Whether a run is on: from the start until its progress window closes.
  bool running() const { return m_life.live(); }

  const Form0& form0() const { return m_form0; }
  const ArrangementRun& run() const { return m_run; }
  const LessonModel& lessons() const { return m_lessons; }

 private:
  Scheduler& m_scheduler;
  ArrangementRun m_run;
  Form0 m_form0;
  LessonModel m_lessons;
  RunLife m_life;
  ArrangementContext m_context;
  EngineRecount m_recount;
  RunSearches m_searches;
  RunEnd m_end;
  StartCommand m_start;
  PlacementPasses m_placement;
  RepairSweep m_sweep;
  TargetedFill m_fill;
  MakeRoom m_makeRoom;
};

}  // namespace kelvane::generation
