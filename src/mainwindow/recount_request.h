#pragma once

#include "common/observer.h"

namespace kelvane::mainwindow {

enum class RecountRequestChange { Flag, Countdown, TickCount, Label20 };

// `RecountRequest`: when the main tick recounts the grid. While the flag is
// off ("NO", generation writes the grid) the tick only blinks; while it is on
// ("YES") each tick counts the countdown down and recounts on the tick that
// reaches 0. `TickCount` counts the ticks since the last re-arm, and
// `Label20` ("Yes") asks the next recount to place the day panels again.
// Owned by the main window's core.
class RecountRequest {
 public:
  bool flag() const { return m_flag; }
  void setFlag(bool on);
  int countdown() const { return m_countdown; }
  void setCountdown(int ticks);
  // One tick of the countdown; true when it has just reached 0.
  bool countDown();
  // `ArmRecountRequest`: the flag on and the recount on the next tick.
  void arm();

  int TickCount() const { return m_tickCount; }
  void setTickCount(int ticks);
  void countTick();

  bool Label20() const { return m_label20; }
  void setLabel20(bool placeDayPanels);

  const Signal<RecountRequestChange>& changed() const { return m_changed; }

 private:
  bool m_flag = true;
  int m_countdown = 0;
  int m_tickCount = 0;
  bool m_label20 = true;  // its design caption: the first recount places the day panels
  Signal<RecountRequestChange> m_changed;
};

}  // namespace kelvane::mainwindow
