/*
 * Flips the week's lesson texts between two colours on a timer. setClassBlinkCells chooses the
 * cells, and each Timer25 run flips their colour and lowers the scheduler interval until the blink
 * ends. The colours are then restored and the timer stopped, and listeners hear every change.
 */
#include "mainwindow/class_week_blink.h"

#include "common/scheduler.h"
#include "grid/timetable_grid.h"
#include "mainwindow/status_colors.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kClassWeekBlinkEnd = 250;

}  // namespace

ClassWeekBlink::ClassWeekBlink(const grid::TimetableGrid& grid, Scheduler& scheduler)
    : m_grid(grid), m_scheduler(scheduler) {
  m_textColors.fill(WindowTextColor);
}

void ClassWeekBlink::setClassBlinkCells(
    const std::array<grid::CellIndex, kClassBlinkCellCount>& cells) {
  assignAndNotify(m_cells, cells, m_changed, ClassWeekBlinkChange::Cells);
}

void ClassWeekBlink::Timer25() {
  for (const grid::CellIndex cell : m_cells) {
    // Blocked cells keep their colour while the others flip.
    if (m_grid.lessonText(cell) == grid::kBlockedText) continue;
    grid::Color& color = textColor(cell);
    color = color == WindowTextColor ? WhiteColor : WindowTextColor;
  }
  const int interval = m_scheduler.interval(TimerId::School1Timer25);
  // From 255, the runs at 255 down to 250 each lower the interval by one. The run at 249 flips
  // once more, then resets every cell and sets 0.
  if (interval >= kClassWeekBlinkEnd) {
    m_scheduler.setInterval(TimerId::School1Timer25, interval - 1);
  } else {
    for (const grid::CellIndex cell : m_cells) textColor(cell) = WindowTextColor;
    m_scheduler.setInterval(TimerId::School1Timer25, 0);
  }
  m_changed.notify(ClassWeekBlinkChange::TextColors);
}

}  // namespace kelvane::mainwindow
