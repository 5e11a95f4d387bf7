#include "common/scheduler.h"

#include <algorithm>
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
    // A pass that found nothing to do leaves nothing for the next ones.
    if (!m_driver.runPendingEvents()) break;
  }
}

// One pass runs each timer that was due when the pass began at most once, so
// a handler slower than its own interval cannot keep the event loop from the
// windows; whatever falls due meanwhile waits for the next wake.
void Scheduler::runDue() {
  // The driver has used up its request.
  m_wakeCurrent = false;
  const Instant passStart = m_driver.now();
  // A pass nested in a wait of a handler of this pass has its own wake.
  const Instant outerLateness = m_wakeLateness;
  m_wakeLateness = std::max(Instant{0}, passStart - m_expectedWake);
  for (;;) {
    Timer* next = nullptr;
    for (Timer& t : m_timers) {
      if (t.eligible() && t.due <= passStart && (next == nullptr || t.due < next->due)) next = &t;
    }
    if (next == nullptr) break;
    runTick(*next);
  }
  m_wakeLateness = outerLateness;
  rearm();
}

void Scheduler::runTick(Timer& t) {
  // The next tick is counted from when this one was due, so a driver that
  // wakes late does not shift the timer's schedule. A tick that comes later
  // than the wake's lateness explains (after a long wait, or a handler that
  // ran first) counts from now instead, which folds missed ticks into one.
  // A handler that sets its own interval overrides this with a wait counted
  // from that moment.
  const Instant onTime = std::max(t.due, m_driver.now() - m_wakeLateness);
  t.due = afterMilliseconds(onTime, t.interval);
  if (t.due <= m_driver.now()) t.due = afterMilliseconds(m_driver.now(), t.interval);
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
  // A deadline already passed is due at once.
  if (next) m_expectedWake = std::max(*next, m_driver.now());
  m_wakeCurrent = true;
}

}  // namespace kelvane
