#include "platform/qt_scheduler_driver.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <cstdint>
#include <utility>

namespace kelvane {

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

long long monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

MonotonicAlarm::MonotonicAlarm(std::function<void()> onAlarm)
    : m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      m_notifier(std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read)),
      m_onAlarm(std::move(onAlarm)) {
  m_notifier->setEnabled(false);
  QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                   [this] { ring(); });
}

MonotonicAlarm::~MonotonicAlarm() {
  m_notifier.reset();
  if (m_fd >= 0) ::close(m_fd);
}

void MonotonicAlarm::set(long long deadlineNanoseconds) {
  // Zero would disarm the timer: a deadline at or before the clock's start
  // is simply one in the past.
  const long long at = deadlineNanoseconds > 0 ? deadlineNanoseconds : 1;
  itimerspec expiry{};
  expiry.it_value.tv_sec = static_cast<time_t>(at / kNanosecondsPerSecond);
  expiry.it_value.tv_nsec = static_cast<long>(at % kNanosecondsPerSecond);
  timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &expiry, nullptr);
  m_notifier->setEnabled(true);
}

void MonotonicAlarm::cancel() {
  const itimerspec off{};
  timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &off, nullptr);
  m_notifier->setEnabled(false);
}

void MonotonicAlarm::ring() {
  std::uint64_t expirations = 0;
  // Reading clears the file's readiness; nothing to read is a stale notice
  // of a deadline replaced meanwhile.
  if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations) return;
  m_notifier->setEnabled(false);
  m_onAlarm();
}

QtSchedulerDriver::QtSchedulerDriver() : m_start(monotonicNow()), m_alarm([this] { onAlarm(); }) {}

Instant QtSchedulerDriver::now() const {
  return std::chrono::duration_cast<Instant>(std::chrono::nanoseconds(monotonicNow() - m_start));
}

long long QtSchedulerDriver::monotonicAt(Instant instant) const {
  return m_start + std::chrono::duration_cast<std::chrono::nanoseconds>(instant).count();
}

void QtSchedulerDriver::setWakeHandler(WakeHandler handler) { m_onWake = std::move(handler); }

void QtSchedulerDriver::wakeAt(std::optional<Instant> deadline) {
  m_wake = deadline;
  if (m_wake) {
    m_alarm.set(monotonicAt(*m_wake));
  } else {
    m_alarm.cancel();
  }
}

void QtSchedulerDriver::onAlarm() {
  if (!m_wake) return;
  if (now() < *m_wake) {
    m_alarm.set(monotonicAt(*m_wake));
    return;
  }
  fire();
}

void QtSchedulerDriver::fire() {
  m_alarm.cancel();
  m_wake.reset();
  if (m_onWake) m_onWake();
}

QtSchedulerDriver::WaitLevel& QtSchedulerDriver::waitLevel(std::size_t depth) {
  while (m_waitLevels.size() <= depth) {
    const std::size_t index = m_waitLevels.size();
    m_waitLevels.push_back(std::make_unique<WaitLevel>([this, index] {
      WaitLevel& level = *m_waitLevels[index];
      level.alarmRang = true;
      level.loop.quit();
    }));
  }
  return *m_waitLevels[depth];
}

void QtSchedulerDriver::runEventsUntil(Instant deadline) {
  // The loop sleeps until shortly before the deadline; the last fraction
  // passes events without sleeping, as a wake from sleep comes late by about
  // as much.
  constexpr Instant kLastFraction = std::chrono::microseconds(150);
  WaitLevel& level = waitLevel(m_waitDepth);
  ++m_waitDepth;
  bool quitting = false;
  while (!quitting && deadline - now() > kLastFraction) {
    level.alarmRang = false;
    level.alarm.set(monotonicAt(deadline - kLastFraction));
    level.loop.exec();
    level.alarm.cancel();
    // Anything else that ended the loop is the application quitting, and a
    // nested loop started now would return at once.
    quitting = !level.alarmRang;
  }
  while (!quitting && now() < deadline) runPendingEvents();
  --m_waitDepth;
}

bool QtSchedulerDriver::runPendingEvents() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  bool ran = dispatcher != nullptr && dispatcher->processEvents(QEventLoop::AllEvents);
  // A wake that is due may still be sitting in an alarm the pass did not reach.
  if (m_wake && now() >= *m_wake) {
    fire();
    ran = true;
  }
  return ran;
}

}  // namespace kelvane
