#include "mainwindow/recount_request.h"

namespace kelvane::mainwindow {

void RecountRequest::setFlag(bool on) {
  if (m_flag == on) return;
  m_flag = on;
  m_changed.notify(RecountRequestChange::Flag);
}

void RecountRequest::setCountdown(int ticks) {
  if (m_countdown == ticks) return;
  m_countdown = ticks;
  m_changed.notify(RecountRequestChange::Countdown);
}

bool RecountRequest::countDown() {
  setCountdown(m_countdown - 1);
  return m_countdown == 0;
}

void RecountRequest::arm() {
  setFlag(true);
  setCountdown(1);
}

void RecountRequest::setTickCount(int ticks) {
  if (m_tickCount == ticks) return;
  m_tickCount = ticks;
  m_changed.notify(RecountRequestChange::TickCount);
}

void RecountRequest::countTick() { setTickCount(m_tickCount + 1); }

void RecountRequest::setLabel20(bool placeDayPanels) {
  if (m_label20 == placeDayPanels) return;
  m_label20 = placeDayPanels;
  m_changed.notify(RecountRequestChange::Label20);
}

}  // namespace kelvane::mainwindow
