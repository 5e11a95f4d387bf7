#include "common/virtual_clock.h"

#include <algorithm>
#include <utility>

namespace kelvane {

VirtualClock::VirtualClock(Instant start) : m_now(start) {}

Instant VirtualClock::now() const { return m_now; }

void VirtualClock::setWakeHandler(WakeHandler handler) { m_onWake = std::move(handler); }

void VirtualClock::wakeAt(std::optional<Instant> deadline) { m_wake = deadline; }

std::optional<Instant> VirtualClock::nextWake() const { return m_wake; }

// A wake may lie in the past when its timer was passed over while its own
// handler waited; time never runs backwards for it.
void VirtualClock::fire() {
  m_now = std::max(m_now, *m_wake);
  m_wake.reset();
  if (m_onWake) m_onWake();
}

void VirtualClock::runEventsUntil(Instant deadline) {
  while (m_now < deadline) {
    if (m_wake && *m_wake < deadline) {
      fire();
    } else {
      m_now = deadline;
    }
  }
}

bool VirtualClock::runPendingEvents() {
  if (!m_wake || *m_wake > m_now) return false;
  fire();
  return true;
}

void VirtualClock::advance(std::chrono::microseconds span) {
  const Instant end = m_now + span;
  while (m_wake && *m_wake <= end) fire();
  m_now = std::max(m_now, end);
}

bool VirtualClock::runUntilIdle(std::chrono::microseconds limit) {
  const Instant end = m_now + limit;
  while (m_wake && *m_wake <= end) fire();
  if (!m_wake) return true;
  m_now = std::max(m_now, end);
  return false;
}

}  // namespace kelvane
