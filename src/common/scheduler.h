#pragma once

#include <array>
#include <functional>

#include "common/scheduler_driver.h"
#include "common/timer_id.h"

namespace kelvane {

// Hears of each tick and wait as it starts, with the span the program asked
// for: what a run would take if computing cost nothing can be added up from
// these alone.
class SchedulerWatcher {
 public:
  virtual ~SchedulerWatcher() = default;
  // A timer's wait started again from now.
  virtual void intervalStarted(TimerId id, int milliseconds) = 0;
  virtual void tickStarted(TimerId id, int milliseconds) = 0;
  virtual void waitStarted(Instant span) = 0;
  virtual void waitEnded() = 0;
};

// The program's timers, all on one thread. A timer runs while it is enabled
// and its interval is above 0, and then repeats every interval until stopped.
// Setting an interval starts the wait again from now, so a burst of requests
// before the tick costs a single tick. A handler is never re-entered: while
// it runs (including any wait inside it) its own timer is passed over.
// Timers due at the same instant run in TimerId order.
class Scheduler {
 public:
  // The driver must outlive the scheduler.
  explicit Scheduler(SchedulerDriver& driver);
  ~Scheduler();

  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void setHandler(TimerId id, std::function<void()> handler);

  // Milliseconds; 0 (or less) stops the timer. On an enabled timer any value
  // above 0 (re)starts the wait from now, also from inside its own handler.
  void setInterval(TimerId id, int milliseconds);
  int interval(TimerId id) const;

  // A disabled timer keeps its interval; enabling it again starts the wait
  // from now. Enabling an enabled timer changes nothing.
  void setEnabled(TimerId id, bool enabled);
  bool isEnabled(TimerId id) const;

  bool isRunning(TimerId id) const;

  // Sets every interval to 0.
  void stopAll();

  Instant now() const;

  // Lets the other timers (and, under the Qt driver, the windows) run until
  // the given time has passed. Inside a handler this is the program's busy
  // wait; waits nest.
  void wait(double seconds);

  // Processes what is pending up to `passes` times without letting time
  // pass: each pass runs the timers already due, except those whose handler
  // is running. The passes end early once one finds nothing to do.
  void pump(int passes);

  // Nothing, or a watcher that outlives its watching.
  void setWatcher(SchedulerWatcher* watcher) { m_watcher = watcher; }

 private:
  struct Timer {
    std::function<void()> handler;
    int interval = 0;
    bool enabled = true;
    bool inHandler = false;
    Instant due{};

    bool running() const { return enabled && interval > 0; }
    bool eligible() const { return running() && !inHandler; }
  };

  Timer& timer(TimerId id);
  const Timer& timer(TimerId id) const;

  void runDue();
  void runTick(Timer& timer);
  void rearm();
  void restartWait(TimerId id, Timer& t);

  SchedulerDriver& m_driver;
  SchedulerWatcher* m_watcher = nullptr;
  std::array<Timer, kTimerCount> m_timers;
  // Whether the driver's wake request still follows from the timers as they
  // stand; a pump's passes then need not look at every timer again.
  bool m_wakeCurrent = false;
  // When the driver's last wake should come, and how late the wake that
  // started the running pass came.
  Instant m_expectedWake{};
  Instant m_wakeLateness{};
};

}  // namespace kelvane
