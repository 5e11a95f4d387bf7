#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace kelvane {

// A point on the scheduler's monotonic time line, counted from an arbitrary
// start chosen by the driver. Microseconds keep the program's short waits
// (0.01 s) and millisecond intervals exact.
using Instant = std::chrono::microseconds;

// The time source and event loop under a Scheduler. The scheduler decides
// which timer runs when; a driver only tells the time, wakes the scheduler
// when asked, and lets the rest of the program run while a wait lasts.
class SchedulerDriver {
 public:
  using WakeHandler = std::function<void()>;

  virtual ~SchedulerDriver() = default;

  virtual Instant now() const = 0;

  // The function to call when a requested wake falls due; empty detaches.
  virtual void setWakeHandler(WakeHandler handler) = 0;

  // Replaces any earlier request: call the wake handler from the event loop
  // once now() >= deadline, or never when there is no deadline. The handler
  // is called once per request; it files the next request itself.
  virtual void wakeAt(std::optional<Instant> deadline) = 0;

  // A nested event loop that returns once now() >= deadline, calling the
  // wake handler meanwhile as requests fall due. It may be entered again from
  // inside the wake handler.
  virtual void runEventsUntil(Instant deadline) = 0;

  // One pass over the events pending now, including a wake already due,
  // without waiting for time to pass. False when there was nothing to do.
  virtual bool runPendingEvents() = 0;
};

}  // namespace kelvane
