#include "mainwindow/main_tick.h"

#include <string>

#include "common/clock.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/timetable_grid.h"
#include "mainwindow/hijri_date.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/recount.h"
#include "mainwindow/school1_status.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kClassWeekBlinkEnd = 250;

std::u16string withLeadingZero(std::u16string text) {
  if (text.size() == 1) text.insert(text.begin(), u'0');
  return text;
}

}  // namespace

void MainTick::Timer1() {
  mainwindow::School1State& state = m_targets.state;
  if (state.RecountFlag != u"NO") {
    --state.RecountCountdown;
    m_targets.random.randomize();
    if (state.RecountCountdown == 0) m_targets.recount.run();
    if (swapStripBlink) swapStripBlink();
    updateDates();
    blinkClashes();
    blinkEnteredTotal();
  }
  everyTick();
}

void MainTick::ArmRecountRequest() {
  m_targets.state.RecountFlag = u"YES";
  m_targets.state.RecountCountdown = 1;
  m_targets.scheduler.setInterval(TimerId::School1Timer10, 0);
}

void MainTick::Timer25() {
  grid::TimetableGrid& grid = m_targets.grid;
  School1Status& status = m_targets.status;
  Scheduler& scheduler = m_targets.scheduler;
  for (const grid::CellIndex cell : status.ClassBlinkCells) {
    if (grid.lessonText(cell) == grid::kBlockedText) continue;
    grid::Color& color = status.cellTextColor[static_cast<std::size_t>(cell.value())];
    color = color == WindowTextColor ? WhiteColor : WindowTextColor;
  }
  const int interval = scheduler.interval(TimerId::School1Timer25);
  if (interval >= kClassWeekBlinkEnd) {
    scheduler.setInterval(TimerId::School1Timer25, interval - 1);
  } else {
    for (const grid::CellIndex cell : status.ClassBlinkCells) {
      status.cellTextColor[static_cast<std::size_t>(cell.value())] = WindowTextColor;
    }
    scheduler.setInterval(TimerId::School1Timer25, 0);
  }
  status.notify(StatusChange::CellText);
}

void MainTick::updateDates() {
  mainwindow::School1State& state = m_targets.state;
  const LocalDateTime today = m_targets.clock.now();
  if (valueOfText(state.La[0]) == today.day && valueOfText(state.La[1]) == today.month &&
      valueOfText(state.La[2]) == today.year) {
    return;
  }
  const CalendarDate hijri = hijriFromGregorian(today.year, today.month, today.day);
  state.La[3] = withLeadingZero(numberText(hijri.month));
  state.La[4] = withLeadingZero(numberText(hijri.day));
  state.La[5] = numberText(hijri.year);
  state.La[0] = withLeadingZero(numberText(today.day));
  state.La[1] = withLeadingZero(numberText(today.month));
  state.La[2] = numberText(today.year);
  state.notify(mainwindow::School1Change::Heading);
}

void MainTick::blinkClashes() {
  grid::TimetableGrid& grid = m_targets.grid;
  bool anyRed = false;
  for (const grid::GridCell& cell : grid.cells()) {
    if (cell.labelColor == grid::ClashColor) {
      anyRed = true;
      break;
    }
  }
  const grid::Color from = anyRed ? grid::ClashColor : ClashBlinkColor;
  const grid::Color to = anyRed ? ClashBlinkColor : grid::ClashColor;
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    if (grid.cell(cell).labelColor == from) grid.setLabelColor(cell, to);
  }
}

void MainTick::blinkEnteredTotal() {
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  grid::Color& color = m_targets.registerTotals.enteredTotalColor;
  const grid::Color before = color;
  const long long declared = valueOfText(teacherRegister.declaredTotalText());
  const long long entered = valueOfText(teacherRegister.enteredTotalText());
  if (declared == 0 || color != YellowColor) {
    color = YellowColor;
  } else {
    // The register keeps its remaining total at declared - entered itself.
    if (declared < entered) color = RedColor;
    if (declared - entered == 0) color = GreenColor;
  }
  if (color != before) m_targets.status.notify(StatusChange::RegisterTotals);
}

void MainTick::everyTick() {
  mainwindow::School1State& state = m_targets.state;
  School1Status& status = m_targets.status;
  grid::TimetableGrid& grid = m_targets.grid;

  const long long declared = valueOfText(m_targets.teacherRegister.declaredTotalText());
  if (status.Label32BackColor == Label32NormalBackColor) {
    if (status.PlacedTotal > declared) {
      status.Label32BackColor = RedColor;
    } else if (status.PlacedTotal == declared && declared != 0) {
      status.Label32BackColor = Label32FullBackColor;
      status.Label32ForeColor = BlackColor;
    }
  } else {
    status.Label32BackColor = Label32NormalBackColor;
    status.Label32ForeColor = WhiteColor;
  }
  status.notify(StatusChange::Label32Look);

  if (state.SelectedCell >= 0 && state.SelectedCell < grid::kCellCount) {
    const grid::CellIndex selected(state.SelectedCell);
    if (grid.cell(selected).labelColor == grid::TeacherLabelColor) {
      grid.setLabelColor(selected, grid::SelectedColor);
    }
  }

  ++state.TickCount;

  if (status.La1ForeColor == DayNumberBlinkColor) {
    status.La1ForeColor = WhiteColor;
    status.La5ForeColor = WhiteColor;
  } else {
    status.La1ForeColor = DayNumberBlinkColor;
    status.La5ForeColor = GreenColor;
  }
  status.notify(StatusChange::DayNumbers);

  if (swapPanelBlink) swapPanelBlink();

  const bool enabled = state.usable && !status.modalWindowOpen;
  if (!enabled) blinkClassTotals();
}

void MainTick::blinkClassTotals() {
  RegisterTotalsLook& totals = m_targets.registerTotals;
  bool changed = false;
  for (std::size_t k = 0; k < totals.classTotalColor.size(); ++k) {
    if (!totals.classTotalShown[k]) continue;
    grid::Color& color = totals.classTotalColor[k];
    const grid::Color blinked = blinkedClassTotalColor(color);
    changed = changed || blinked != color;
    color = blinked;
  }
  if (changed) m_targets.status.notify(StatusChange::RegisterTotals);
}

}  // namespace kelvane::mainwindow
