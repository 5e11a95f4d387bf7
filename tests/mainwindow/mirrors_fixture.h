#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "mainwindow/grid_layout_timers.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/option_mirrors.h"
#include "options/school_options.h"

namespace kelvane::mainwindow::testing {

// The main window's mirrors and grid layout on the virtual clock, with the
// lists filled as the main window's load fills them.
struct MirrorsRig {
  MirrorsRig() {
    state.Combo1.fill(options::comboItems(options::OptionCombo::HeadingFontSize));
    state.Combo3.fill(options::comboItems(options::OptionCombo::ClassGroup));
    state.Combo4.fill(options::comboItems(options::OptionCombo::SectionsPerGrade));
    state.Combo5.fill(options::comboItems(options::OptionCombo::TeacherListNumber));
    const std::u16string_view periods[] = {u"3", u"4", u"5", u"6", u"7", u"8"};
    state.Combo6.fill(periods);
    state.headingDate = u"5\\ 3\\ 2024 م";
  }

  MirrorsRig(const MirrorsRig&) = delete;
  MirrorsRig& operator=(const MirrorsRig&) = delete;

  void advance(std::chrono::milliseconds span) { clock.advance(span); }
  int interval(TimerId id) const { return scheduler.interval(id); }

  VirtualClock clock;
  Scheduler scheduler{clock};
  School1State state;
  SchoolShape shape;
  options::SchoolOptions options;
  grid::GridLayout layout;
  kelvane::testing::FakeRegisterClassBoxes boxes;
  OptionMirrors mirrors{state, shape, options, layout, boxes, scheduler};
  grid::GridScroll scroll{layout, scheduler, [this] { return shape.HolidayCount(); }};
  GridLayoutTimers timers{scheduler, layout, scroll, options, mirrors, state, shape, boxes};
};

}  // namespace kelvane::mainwindow::testing
