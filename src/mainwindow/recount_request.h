#pragma once

#include "common/observer.h"

namespace kelvane::mainwindow {

enum class RecountRequestChange { Flag, Countdown, TickCount, PlacesDayPanels };

// `RecountRequest`: when the main tick recounts the grid. While the flag is
// off ("NO", generation writes the grid) the tick only blinks; while it is on
// ("YES") each tick counts the countdown down and recounts on the tick that
// reaches 0. `TickCount` counts the ticks since the last re-arm, and
// whether the next recount places the day panels again is the hidden label
// `Label20` ("Yes" or "No").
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

  // `Label20`: the next recount places the day panels again.
  bool placesDayPanels() const { return m_placesDayPanels; }
  void setPlacesDayPanels(bool place);

  const Signal<RecountRequestChange>& changed() const { return m_changed; }

 private:
  bool m_flag = true;
  int m_countdown = 0;
  int m_tickCount = 0;
  // `Label20`'s design caption "Yes": the first recount places the day panels.
  bool m_placesDayPanels = true;
  Signal<RecountRequestChange> m_changed;
};

}  // namespace kelvane::mainwindow
