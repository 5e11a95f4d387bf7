#include "platform/qt_scheduler_driver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace kelvane {

namespace {

// QTimer counts whole milliseconds; rounding up keeps it from firing before
// the deadline.
int millisecondsUntil(Instant deadline, Instant now) {
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  return static_cast<int>(std::clamp<long long>(remaining, 0, std::numeric_limits<int>::max()));
}

}  // namespace

QtSchedulerDriver::QtSchedulerDriver() {
  m_clock.start();
  m_wakeTimer.setSingleShot(true);
  m_wakeTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_wakeTimer, &QTimer::timeout, &m_wakeTimer, [this] { onWakeTimer(); });
}

Instant QtSchedulerDriver::now() const {
  return std::chrono::duration_cast<Instant>(std::chrono::nanoseconds(m_clock.nsecsElapsed()));
}

void QtSchedulerDriver::setWakeHandler(WakeHandler handler) { m_onWake = std::move(handler); }

void QtSchedulerDriver::wakeAt(std::optional<Instant> deadline) {
  m_wake = deadline;
  arm();
}

// Restarting also registers a fresh Qt timer, which matters inside the wake
// handler: Qt does not deliver a timer again while its own delivery is still
// on the stack, and a wait nested in a handler needs the next wake.
void QtSchedulerDriver::arm() {
  if (m_wake) {
    m_wakeTimer.start(millisecondsUntil(*m_wake, now()));
  } else {
    m_wakeTimer.stop();
  }
}

void QtSchedulerDriver::onWakeTimer() {
  if (!m_wake) return;
  if (now() < *m_wake) {
    arm();
    return;
  }
  fire();
}

void QtSchedulerDriver::fire() {
  m_wakeTimer.stop();
  m_wake.reset();
  if (m_onWake) m_onWake();
}

void QtSchedulerDriver::runEventsUntil(Instant deadline) {
  QEventLoop loop;
  QTimer deadlineTimer;
  deadlineTimer.setSingleShot(true);
  deadlineTimer.setTimerType(Qt::PreciseTimer);
  bool deadlinePassed = false;
  QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, [&] {
    deadlinePassed = true;
    loop.quit();
  });
  while (now() < deadline) {
    deadlinePassed = false;
    deadlineTimer.start(millisecondsUntil(deadline, now()));
    loop.exec();
    // Anything else that ended the loop is the application quitting, and a
    // nested loop started now would return at once.
    if (!deadlinePassed) return;
  }
}

void QtSchedulerDriver::runPendingEvents() {
  QCoreApplication::processEvents();
  // A wake that is due may still be sitting in a timer the pass did not reach.
  if (m_wake && now() >= *m_wake) fire();
}

}  // namespace kelvane
