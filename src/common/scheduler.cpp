#include "common/scheduler.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace kelvane {

namespace {

Instant afterMilliseconds(Instant from, int milliseconds) {
  return from + std::chrono::milliseconds(milliseconds);
}

}  // namespace

Scheduler::Scheduler(SchedulerDriver& driver) : m_driver(driver) {
  m_driver.setWakeHandler([this] { runDue(); });
}

Scheduler::~Scheduler() {
  m_driver.wakeAt(std::nullopt);
  m_driver.setWakeHandler({});
}

Scheduler::Timer& Scheduler::timer(TimerId id) {
  assert(static_cast<int>(id) >= 0 && static_cast<int>(id) < kTimerCount);
  return m_timers[static_cast<std::size_t>(id)];
}

const Scheduler::Timer& Scheduler::timer(TimerId id) const {
  assert(static_cast<int>(id) >= 0 && static_cast<int>(id) < kTimerCount);
  return m_timers[static_cast<std::size_t>(id)];
}

void Scheduler::setHandler(TimerId id, std::function<void()> handler) {
  timer(id).handler = std::move(handler);
}

void Scheduler::setInterval(TimerId id, int milliseconds) {
  Timer& t = timer(id);
  t.interval = milliseconds > 0 ? milliseconds : 0;
  if (t.running()) restartWait(id, t);
  m_wakeCurrent = false;
  rearm();
}

int Scheduler::interval(TimerId id) const { return timer(id).interval; }

void Scheduler::setEnabled(TimerId id, bool enabled) {
  Timer& t = timer(id);
  if (t.enabled == enabled) return;
  t.enabled = enabled;
  if (t.running()) restartWait(id, t);
  m_wakeCurrent = false;
  rearm();
}

void Scheduler::restartWait(TimerId id, Timer& t) {
  t.due = afterMilliseconds(m_driver.now(), t.interval);
  if (m_watcher) m_watcher->intervalStarted(id, t.interval);
}

bool Scheduler::isEnabled(TimerId id) const { return timer(id).enabled; }

bool Scheduler::isRunning(TimerId id) const { return timer(id).running(); }

void Scheduler::stopAll() {
  for (Timer& t : m_timers) t.interval = 0;
  m_wakeCurrent = false;
  rearm();
}

Instant Scheduler::now() const { return m_driver.now(); }

void Scheduler::wait(double seconds) {
  const auto span = std::chrono::microseconds(std::llround(seconds * 1e6));
  const Instant deadline = m_driver.now() + span;
  rearm();
  if (m_watcher) m_watcher->waitStarted(span);
  m_driver.runEventsUntil(deadline);
  if (m_watcher) m_watcher->waitEnded();
}

void Scheduler::pump(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    rearm();
    m_driver.runPendingEvents();
  }
}

// One pass runs each timer that was due when the pass began at most once, so
// a handler slower than its own interval cannot keep the event loop from the
// windows; whatever falls due meanwhile waits for the next wake.
void Scheduler::runDue() {
  // The driver has used up its request.
  m_wakeCurrent = false;
  const Instant passStart = m_driver.now();
  for (;;) {
    Timer* next = nullptr;
    for (Timer& t : m_timers) {
      if (t.eligible() && t.due <= passStart && (next == nullptr || t.due < next->due)) next = &t;
    }
    if (next == nullptr) break;
    runTick(*next);
  }
  rearm();
}

void Scheduler::runTick(Timer& t) {
  // Counting the next tick from this one (not from the missed due time)
  // folds ticks missed during a long wait into one. A handler that sets its
  // own interval overrides this with a wait counted from that moment.
  t.due = afterMilliseconds(m_driver.now(), t.interval);
  if (m_watcher) m_watcher->tickStarted(static_cast<TimerId>(&t - m_timers.data()), t.interval);
  t.inHandler = true;
  m_wakeCurrent = false;
  struct Leave {
    Scheduler& scheduler;
    Timer& t;
    ~Leave() {
      t.inHandler = false;
      scheduler.m_wakeCurrent = false;
    }
  } leave{*this, t};
  // A copy, because the handler may replace itself.
  const std::function<void()> handler = t.handler;
  if (handler) handler();
}

void Scheduler::rearm() {
  if (m_wakeCurrent) return;
  std::optional<Instant> next;
  for (const Timer& t : m_timers) {
    if (t.eligible() && (!next || t.due < *next)) next = t.due;
  }
  m_driver.wakeAt(next);
  m_wakeCurrent = true;
}

}  // namespace kelvane
