/*
 * Setters for the recount request, each passing its value and RecountRequestChange tag to
 * assignAndNotify. countDown, arm and countTick go through these setters, so their steps notify
 * too.
 */
#include "mainwindow/recount_request.h"

namespace kelvane::mainwindow {

void RecountRequest::setFlag(bool on) {
  assignAndNotify(m_flag, on, m_changed, RecountRequestChange::Flag);
}

void RecountRequest::setCountdown(int ticks) {
  assignAndNotify(m_countdown, ticks, m_changed, RecountRequestChange::Countdown);
}

bool RecountRequest::countDown() {
  // Stepping from 1 to 0 returns true; stepping from 0 goes to -1 and returns false.
  setCountdown(m_countdown - 1);
  return m_countdown == 0;
}

void RecountRequest::arm() {
  setFlag(true);
  // A countdown of 1 makes the very next countDown reach 0.
  setCountdown(1);
}

void RecountRequest::setTickCount(int ticks) {
  assignAndNotify(m_tickCount, ticks, m_changed, RecountRequestChange::TickCount);
}

void RecountRequest::countTick() { setTickCount(m_tickCount + 1); }

void RecountRequest::setPlacesDayPanels(bool place) {
  assignAndNotify(m_placesDayPanels, place, m_changed, RecountRequestChange::PlacesDayPanels);
}

}  // namespace kelvane::mainwindow
