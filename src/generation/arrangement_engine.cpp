/*
 * Builds the engine's pass objects around one shared context and binds each run timer's handler to
 * one pass, so the scheduler drives a run by firing timers; the destructor stops and unbinds the
 * same timers. StartArrangement refuses a start while a run, or the timer that ends a closed one,
 * is still on.
 */
#include "generation/arrangement_engine.h"

#include "common/scheduler.h"

namespace kelvane::generation {
namespace {

// Every timer whose handler the constructor installs; the destructor walks this list, so a newly
// bound timer must be added here.
constexpr TimerId kEngineTimers[] = {
    TimerId::School1Timer8,  TimerId::School1Timer9,  TimerId::School1Timer11,
    TimerId::School1Timer12, TimerId::School1Timer19, TimerId::School1Timer20,
    TimerId::School1Timer22, TimerId::School1Timer26, TimerId::Form0Timer1,
};

}  // namespace

// Members are built in declaration order, so the context and the passes take only members declared
// before them; reordering the class's members would hand them unbuilt objects.
ArrangementEngine::ArrangementEngine(const ArrangementPorts& ports,
                                     const ArrangementDocument& document)
    : m_scheduler(ports.scheduler),
      m_lessons(document.grid, document.teacherRegister, document.cellClassKeys),
      m_context{ports, document, m_run, m_form0, m_lessons, m_life, {}},
      m_recount(m_context),
      m_searches(m_context),
      m_end(m_context),
      m_start(m_context),
      m_placement(m_context, m_recount),
      m_sweep(m_context, m_searches, m_end),
      m_fill(m_context, m_searches, m_recount),
      m_makeRoom(m_context, m_searches, m_recount) {
  m_scheduler.setHandler(TimerId::School1Timer9, [this] { m_placement.PrepareGridStep(); });
  m_scheduler.setHandler(TimerId::School1Timer8, [this] { m_placement.DayPlacementPass(); });
  m_scheduler.setHandler(TimerId::School1Timer12, [this] { m_placement.RepairCountdownStep(); });
  m_scheduler.setHandler(TimerId::School1Timer11, [this] { m_sweep.PermutationRepairSweep(); });
  m_scheduler.setHandler(TimerId::School1Timer19, [this] { m_fill.TargetedFillPass(); });
  m_scheduler.setHandler(TimerId::School1Timer20, [this] { m_makeRoom.MakeRoomPass(); });
  m_scheduler.setHandler(TimerId::School1Timer22, [this] { m_end.FinishArrangementStep(); });
  m_scheduler.setHandler(TimerId::School1Timer26, [this] { m_end.applySchoolRuleAfterRun(); });
  m_scheduler.setHandler(TimerId::Form0Timer1, [this] { m_end.EndArrangementRun(); });
}

ArrangementEngine::~ArrangementEngine() {
  for (const TimerId id : kEngineTimers) {
    // Stopping the timer and then clearing its handler keeps a handler that captured this from
    // firing after the engine is gone.
    m_scheduler.setInterval(id, 0);
    m_scheduler.setHandler(id, {});
  }
}

StartOutcome ArrangementEngine::StartArrangement() {
  // A run's window stays until its end a second after the close; a second
  // command before that would share the first run's timers.
  if (m_life.live() || m_scheduler.isRunning(TimerId::Form0Timer1)) return StartOutcome::Stopped;
  return m_start.StartArrangement();
}

void ArrangementEngine::CancelArrangement() { m_end.CancelArrangement(); }

void ArrangementEngine::Command1KeyPress(int keyAscii) { m_end.Command1KeyPress(keyAscii); }

}  // namespace kelvane::generation
