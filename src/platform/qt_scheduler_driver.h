#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <optional>

#include "common/scheduler_driver.h"

namespace kelvane {

// Runs the scheduler on the monotonic clock inside the Qt event loop: one
// single-shot QTimer wakes it at the next due time, and a wait is a nested
// QEventLoop, so windows keep painting and answering while it lasts.
// Create it after the QCoreApplication, on the thread that runs the windows.
class QtSchedulerDriver final : public SchedulerDriver {
 public:
  QtSchedulerDriver();

  Instant now() const override;
  void setWakeHandler(WakeHandler handler) override;
  void wakeAt(std::optional<Instant> deadline) override;
  void runEventsUntil(Instant deadline) override;
  void runPendingEvents() override;

 private:
  void arm();
  void onWakeTimer();
  void fire();

  QElapsedTimer m_clock;
  QTimer m_wakeTimer;
  std::optional<Instant> m_wake;
  WakeHandler m_onWake;
};

}  // namespace kelvane
