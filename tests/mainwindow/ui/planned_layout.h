#pragma once

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_register_class_boxes.h"
#include "grid/class_group.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"

namespace kelvane::mainwindow::ui::testing {

// The layout and scroll model the main window hands its grid view, planned
// as its layout timer plans them for a class group, a number of sections and
// the days off, with the day panels placed; on the virtual clock.
struct PlannedLayout {
  PlannedLayout(int classGroup, int sections) {
    kelvane::testing::FakeRegisterClassBoxes boxes;
    layout.LayOutSectionPanels(sections, boxes);
    layout.applyBandTable(grid::ClassGroup(classGroup));
    layout.setSectionRows(grid::sectionRowsFor(sections));
    layout.applyScrollTable(holidayCount);
    scroll.PlaceDayPanels();
  }
  VirtualClock clock;
  Scheduler scheduler{clock};
  grid::GridLayout layout;
  int holidayCount = 1;
  grid::GridScroll scroll{layout, scheduler, [this] { return holidayCount; }};
};

}  // namespace kelvane::mainwindow::ui::testing
