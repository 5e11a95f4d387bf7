#pragma once

#include <QEventLoop>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/scheduler_driver.h"

namespace kelvane {

// Calls back from the Qt event loop once the monotonic clock passes a
// deadline, to the microsecond: a Linux timer file under a socket notifier,
// where a QTimer would count whole milliseconds and wake up to one late.
class MonotonicAlarm {
 public:
  explicit MonotonicAlarm(std::function<void()> onAlarm);
  ~MonotonicAlarm();
  MonotonicAlarm(const MonotonicAlarm&) = delete;
  MonotonicAlarm& operator=(const MonotonicAlarm&) = delete;

  // Nanoseconds on CLOCK_MONOTONIC; a deadline already past rings at the
  // next pass of the event loop. Replaces any earlier deadline.
  void set(long long deadlineNanoseconds);
  void cancel();

 private:
  void ring();

  int m_fd = -1;
  std::unique_ptr<QSocketNotifier> m_notifier;
  std::function<void()> m_onAlarm;
};

// Runs the scheduler on the monotonic clock inside the Qt event loop: an
// alarm wakes it at the next due time, and a wait is a nested QEventLoop, so
// windows keep painting and answering while it lasts. Create it after the
// QCoreApplication, on the thread that runs the windows.
class QtSchedulerDriver final : public SchedulerDriver {
 public:
  QtSchedulerDriver();

  Instant now() const override;
  void setWakeHandler(WakeHandler handler) override;
  void wakeAt(std::optional<Instant> deadline) override;
  void runEventsUntil(Instant deadline) override;
  bool runPendingEvents() override;

 private:
  // The loop and alarm of one level of nested waits, kept for the next wait
  // at that level: a timer file made and closed per wait cost a tenth of a
  // millisecond on every pause.
  struct WaitLevel {
    explicit WaitLevel(std::function<void()> onAlarm) : alarm(std::move(onAlarm)) {}
    QEventLoop loop;
    MonotonicAlarm alarm;
    bool alarmRang = false;
  };

  long long monotonicAt(Instant instant) const;
  void onAlarm();
  void fire();
  WaitLevel& waitLevel(std::size_t depth);

  long long m_start = 0;  // CLOCK_MONOTONIC nanoseconds at Instant 0
  MonotonicAlarm m_alarm;
  std::optional<Instant> m_wake;
  WakeHandler m_onWake;
  std::vector<std::unique_ptr<WaitLevel>> m_waitLevels;
  std::size_t m_waitDepth = 0;
};

}  // namespace kelvane
