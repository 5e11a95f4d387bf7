#pragma once

#include "common/fwd.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "options/fwd.h"

namespace kelvane::mainwindow {

// The grid's one-shot layout timers: `Timer2` lays the grid out from the
// options window's values, `Timer3` from the main window's school shape and
// mirrors, `Timer6` places the day panels. Installs the three handlers and
// removes them when destroyed; everything given must outlive it.
class GridLayoutTimers {
 public:
  GridLayoutTimers(Scheduler& scheduler, grid::GridLayout& layout, grid::GridScroll& scroll,
                   const options::SchoolOptions& options, OptionMirrors& mirrors,
                   const SchoolShape& shape, grid::RegisterClassBoxes& registerBoxes);
  ~GridLayoutTimers();
  GridLayoutTimers(const GridLayoutTimers&) = delete;
  GridLayoutTimers& operator=(const GridLayoutTimers&) = delete;

  // The design intervals that start the two timers when the main window
  // loads: Timer3 after a second, Timer6 after 10 ms.
  void startDesignIntervals();

  void Timer2();
  void Timer3();
  void Timer6();

 private:
  Scheduler& m_scheduler;
  grid::GridLayout& m_layout;
  grid::GridScroll& m_scroll;
  const options::SchoolOptions& m_options;
  OptionMirrors& m_mirrors;
  const SchoolShape& m_shape;
  grid::RegisterClassBoxes& m_registerBoxes;
};

}  // namespace kelvane::mainwindow
