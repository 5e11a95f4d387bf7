#include "mainwindow/grid_layout_timers.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/grid_scroll.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/option_mirrors.h"
#include "options/school_options.h"
#include "register/register_form.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

constexpr int kDayPanelsAfterTimer2 = 500;
constexpr int kTimer3DesignInterval = 1000;
constexpr int kTimer6DesignInterval = 10;

}  // namespace

void RegisterFormClassBoxes::setClassBoxVisible(grid::ClassSlot slot, bool visible) {
  m_form.setClassBoxVisible(slot, visible);
}

void RegisterFormClassBoxes::setClassBoxTicked(grid::ClassSlot slot, bool ticked) {
  m_form.setClassBoxTicked(slot, ticked);
}

int holidayCountOf(const School1State& state) {
  return static_cast<int>(std::clamp(valueOfText(state.Label36), -1000LL, 1000LL));
}

GridLayoutTimers::GridLayoutTimers(Scheduler& scheduler, grid::GridLayout& layout,
                                   grid::GridScroll& scroll, const options::SchoolOptions& options,
                                   OptionMirrors& mirrors, School1State& state,
                                   grid::RegisterClassBoxes& registerBoxes)
    : m_scheduler(scheduler),
      m_layout(layout),
      m_scroll(scroll),
      m_options(options),
      m_mirrors(mirrors),
      m_state(state),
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

void GridLayoutTimers::Timer2() {
  const int sections = static_cast<int>(
      std::clamp(valueOfText(m_options.comboText(OptionCombo::SectionsPerGrade)), -1000LL, 1000LL));
  m_layout.LayOutSectionPanels(sections, m_registerBoxes);
  m_layout.applyBandTable(grid::classGroupDigit(m_options.comboText(OptionCombo::ClassGroup)));
  m_layout.applyScrollTable(holidayCountOf(m_state));
  m_state.Label31 = grid::TableCount(m_state.Label9, m_options.comboIndex(OptionCombo::ClassGroup),
                                     m_options.comboIndex(OptionCombo::SectionsPerGrade));
  m_state.notify(School1Change::Variables);
  m_scheduler.setInterval(TimerId::School1Timer6, kDayPanelsAfterTimer2);
  m_scheduler.setInterval(TimerId::School1Timer2, 0);
}

void GridLayoutTimers::Timer3() {
  m_layout.resetGradeHeaders();
  m_mirrors.BuildHeadingLine();
  m_layout.setSectionRows(grid::sectionRowsFor(m_state.Combo4.text));
  const int digit = grid::classGroupDigit(m_state.Combo3.text);
  m_layout.applyBandTable(digit);
  m_layout.showClassGroupBoxes(digit, m_registerBoxes);
  if (digit == 8 || digit == 9) m_layout.applySecondaryHeaders();
  m_layout.applyScrollTable(holidayCountOf(m_state));
  m_layout.colourGradeHeaders();
  m_scheduler.setInterval(TimerId::School1Timer3, 0);
}

void GridLayoutTimers::Timer6() {
  m_scroll.PlaceDayPanels();
  m_scheduler.setInterval(TimerId::School1Timer6, 0);
}

}  // namespace kelvane::mainwindow
