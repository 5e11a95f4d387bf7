/*
 * Runs the grid's layout passes from scheduler timers. Each handler does its work and then sets
 * its own interval to 0, so it fires once per start. Timer2 lays the grid out from the options
 * window's values and then starts Timer6 after 500. startDesignIntervals starts Timer3 and Timer6
 * when the window loads. The handlers capture this, so the destructor stops all three timers and
 * removes their handlers.
 */
#include "mainwindow/grid_layout_timers.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/school_shape.h"
#include "options/school_options.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

constexpr int kDayPanelsAfterTimer2 = 500;
constexpr int kTimer3DesignInterval = 1000;
constexpr int kTimer6DesignInterval = 10;

}  // namespace

GridLayoutTimers::GridLayoutTimers(Scheduler& scheduler, grid::GridLayout& layout,
                                   grid::GridScroll& scroll, const options::SchoolOptions& options,
                                   OptionMirrors& mirrors, const SchoolShape& shape,
                                   grid::RegisterClassBoxes& registerBoxes)
    : m_scheduler(scheduler),
      m_layout(layout),
      m_scroll(scroll),
      m_options(options),
      m_mirrors(mirrors),
      m_shape(shape),
      m_registerBoxes(registerBoxes) {
  m_scheduler.setHandler(TimerId::School1Timer2, [this] { Timer2(); });
  m_scheduler.setHandler(TimerId::School1Timer3, [this] { Timer3(); });
  m_scheduler.setHandler(TimerId::School1Timer6, [this] { Timer6(); });
}

GridLayoutTimers::~GridLayoutTimers() {
  for (TimerId id : {TimerId::School1Timer2, TimerId::School1Timer3, TimerId::School1Timer6}) {
    m_scheduler.setInterval(id, 0);
    m_scheduler.setHandler(id, {});
  }
}

void GridLayoutTimers::startDesignIntervals() {
  m_scheduler.setInterval(TimerId::School1Timer3, kTimer3DesignInterval);
  m_scheduler.setInterval(TimerId::School1Timer6, kTimer6DesignInterval);
}

// From the options window's own lists, which may hold choices not yet applied
// to the mirrors.
void GridLayoutTimers::Timer2() {
  // The combo text is read as a number and clamped to -1000..1000 so the cast to int cannot
  // overflow; a value of 5000 becomes 1000.
  const int sections = static_cast<int>(
      std::clamp(valueOfText(m_options.comboText(OptionCombo::SectionsPerGrade)), -1000LL, 1000LL));
  m_layout.LayOutSectionPanels(sections, m_registerBoxes);
  m_layout.applyBandTable(grid::ClassGroup::fromText(m_options.comboText(OptionCombo::ClassGroup)));
  m_layout.applyScrollTable(m_shape.HolidayCount());
  m_mirrors.TableCount();
  // Day panels are placed 500 later, after the new layout, and then Timer2 stops itself.
  m_scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterTimer2);
  m_scheduler.setInterval(TimerId::School1Timer2, 0);
}

void GridLayoutTimers::Timer3() {
  m_layout.resetGradeHeaders();
  m_mirrors.BuildHeadingLine();
  m_layout.setSectionRows(m_shape.sectionRows());
  const grid::ClassGroup classGroup = m_shape.classGroup();
  m_layout.applyBandTable(classGroup);
  m_layout.showClassGroupBoxes(classGroup, m_registerBoxes);
  // Secondary class groups get their own headers before the scroll table and the header colours
  // are applied.
  if (classGroup.secondary()) m_layout.applySecondaryHeaders();
  m_layout.applyScrollTable(m_shape.HolidayCount());
  // Colouring runs last, after every header has been reset and set.
  m_layout.colourGradeHeaders();
  m_scheduler.setInterval(TimerId::School1Timer3, 0);
}

void GridLayoutTimers::Timer6() {
  m_scroll.PlaceDayPanels();
  m_scheduler.setInterval(TimerId::School1Timer6, 0);
}

}  // namespace kelvane::mainwindow
