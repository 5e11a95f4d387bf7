/*
 * Runs the about box's opening animation and its closing on the scheduler's Form5Timer1, whose
 * interval also serves as the phase. Form_Load places the box and starts the rising phase. Each
 * Timer1 tick moves or grows the box and switches phase, and a click on the picture stops the
 * timer and hides the box. Every change is announced through m_changed.
 */
#include "mainwindow/about_box.h"

#include "common/scheduler.h"

namespace kelvane::mainwindow {

AboutBox::AboutBox(Scheduler& scheduler) : m_scheduler(scheduler) {
  m_scheduler.setHandler(TimerId::Form5Timer1, [this] { Timer1(); });
}

AboutBox::~AboutBox() {
  // The handler captures this, so the timer is stopped and its handler dropped before the box
  // goes.
  m_scheduler.setInterval(TimerId::Form5Timer1, 0);
  m_scheduler.setHandler(TimerId::Form5Timer1, {});
}

void AboutBox::Form_Load(const TwipsRect& mainWindow) {
  m_riseStop = mainWindow.top + kForm5RiseStop;
  m_place = {.left = mainWindow.left + kForm5LeftOffset,
             .top = mainWindow.top + mainWindow.height,
             .width = kForm5Width,
             .height = kForm5OpeningHeight};
  m_addressColor = kForm5AddressColor;
  m_shown = true;
  m_scheduler.setInterval(TimerId::Form5Timer1, kForm5Rising);
  m_changed.notify(AboutBoxChange::Shown);
}

void AboutBox::Timer1() {
  const int phase = m_scheduler.interval(TimerId::Form5Timer1);
  if (phase == kForm5Growing) m_place.height += kForm5GrowStep;
  if (phase == kForm5Rising) m_place.top -= kForm5RiseStep;
  // Worked case: rising lifts the top 240 twips a tick until it is at or above m_riseStop, then
  // the phase turns to growing. Heights go 90, 240, …, 4590, and the 31st growing tick gives 4740,
  // clamped to 4650, which stops the timer. The phase check keeps the interval from being reset on
  // every growing tick.
  if (m_place.height >= kForm5Height) {
    m_place.height = kForm5Height;
    m_scheduler.setInterval(TimerId::Form5Timer1, 0);
  } else if (m_place.top <= m_riseStop && phase != kForm5Growing) {
    m_scheduler.setInterval(TimerId::Form5Timer1, kForm5Growing);
  }
  m_changed.notify(AboutBoxChange::Place);
}

void AboutBox::Image1MouseDown() {
  if (!m_shown) return;
  m_scheduler.setInterval(TimerId::Form5Timer1, 0);
  m_shown = false;
  m_changed.notify(AboutBoxChange::Shown);
}

void AboutBox::Label1MouseMove() { setAddressColor(kForm5AddressHoverColor); }

void AboutBox::Image1MouseMove() { setAddressColor(kForm5AddressColor); }

void AboutBox::setAddressColor(grid::Color color) {
  if (color == m_addressColor) return;
  m_addressColor = color;
  m_changed.notify(AboutBoxChange::AddressColor);
}

}  // namespace kelvane::mainwindow
