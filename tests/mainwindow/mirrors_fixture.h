/*
 * Builds the option mirrors, grid layout, grid scroll and their layout timers on one virtual clock
 * and scheduler, so the mirrors can be tested without the whole main window. The constructor fills
 * each selector list from the same item lists the load uses and sets a fixed heading date. Tests
 * then drive time with advance().
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "mainwindow/grid_layout_timers.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/school_shape.h"
#include "options/school_options.h"

namespace kelvane::mainwindow::testing {

// The main window's mirrors and grid layout on the virtual clock, with the
// lists filled as the main window's load fills them.
struct MirrorsRig {
  MirrorsRig() {
    using options::OptionCombo;
    mirrors.fillList(MirrorCombo::HeadingFontSize,
                     options::comboItems(OptionCombo::HeadingFontSize));
    mirrors.fillList(MirrorCombo::ClassGroup, options::comboItems(OptionCombo::ClassGroup));
    mirrors.fillList(MirrorCombo::SectionsPerGrade,
                     options::comboItems(OptionCombo::SectionsPerGrade));
    mirrors.fillList(MirrorCombo::TeacherList, options::comboItems(OptionCombo::TeacherListNumber));
    // The periods-per-day list runs from 3 to 8, so index 3 is "6".
    const std::u16string_view periods[] = {u"3", u"4", u"5", u"6", u"7", u"8"};
    mirrors.fillList(MirrorCombo::PeriodsPerDay, periods);
    mirrors.setHeadingDate(u"5\\ 3\\ 2024 م");
  }

  // The members hold references to each other, and the scroll's callback captures this, so a copy
  // would point back into the original rig.
  MirrorsRig(const MirrorsRig&) = delete;
  MirrorsRig& operator=(const MirrorsRig&) = delete;

  void advance(std::chrono::milliseconds span) { clock.advance(span); }
  int interval(TimerId id) const { return scheduler.interval(id); }

  // Declaration order is construction order: the clock and scheduler come first, each object comes
  // after those it is built on, and the timers come last.
  VirtualClock clock;
  Scheduler scheduler{clock};
  SchoolShape shape;
  options::SchoolOptions options;
  grid::GridLayout layout;
  kelvane::testing::FakeRegisterClassBoxes boxes;
  OptionMirrors mirrors{shape, options, layout, boxes, scheduler};
  // The holiday count is read from shape at each call, so later shape changes reach the scroll.
  grid::GridScroll scroll{layout, scheduler, [this] { return shape.HolidayCount(); }};
  GridLayoutTimers timers{scheduler, layout, scroll, options, mirrors, shape, boxes};
};

}  // namespace kelvane::mainwindow::testing
