#pragma once

#include <chrono>
#include <optional>

#include "common/scheduler_driver.h"

namespace kelvane {

// A driver on virtual time for tests and benchmarks: time moves only when a
// wait or a test helper moves it, straight to the next due wake, and code
// takes no time to run. The same timers give the same virtual times on
// every run and every machine.
class VirtualClock final : public SchedulerDriver {
 public:
  // Virtual time starts at `start` (0 by default).
  explicit VirtualClock(Instant start = Instant{0});

  Instant now() const override;
  void setWakeHandler(WakeHandler handler) override;
  void wakeAt(std::optional<Instant> deadline) override;
  // Runs the wakes due before the deadline; one due exactly at the deadline
  // is left to whoever resumes after the wait, as a polling wait on a real
  // clock would stop once the time is reached.
  void runEventsUntil(Instant deadline) override;
  bool runPendingEvents() override;

  // For test bodies, outside any handler: runs every wake due up to and
  // including now() + span in time order, then stands at now() + span.
  void advance(std::chrono::microseconds span);

  // Runs wakes in time order until none is requested (true) or the next one
  // lies beyond now() + limit (false, standing at now() + limit). An idle
  // return stands at the time of the last wake.
  bool runUntilIdle(std::chrono::microseconds limit);

  // The pending wake request, if any.
  std::optional<Instant> nextWake() const;

 private:
  void fire();

  Instant m_now;
  std::optional<Instant> m_wake;
  WakeHandler m_onWake;
};

}  // namespace kelvane
