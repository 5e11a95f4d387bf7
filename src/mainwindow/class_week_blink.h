#pragma once

#include <array>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"
#include "grid/fwd.h"

namespace kelvane::mainwindow {

inline constexpr int kClassBlinkCellCount = grid::kDayCount * grid::kPeriodCount;  // 42
// The interval that starts the blink; it ends once the interval is below 250.
inline constexpr int kClassWeekBlinkStart = 255;

enum class ClassWeekBlinkChange { Cells, TextColors };

// The class-week blink (`Timer25`): the lesson texts of one class-section's
// week, `ClassBlinkCells` (day row by period), switch between the window-text
// colour and white a few times. Holds the text colour of every cell; only this
// blink changes it. The grid and the scheduler must outlive it.
class ClassWeekBlink {
 public:
  ClassWeekBlink(const grid::TimetableGrid& grid, Scheduler& scheduler);

  const std::array<grid::CellIndex, kClassBlinkCellCount>& ClassBlinkCells() const {
    return m_cells;
  }
  void setClassBlinkCells(const std::array<grid::CellIndex, kClassBlinkCellCount>& cells);
  grid::Color cellTextColor(grid::CellIndex cell) const {
    return m_textColors[static_cast<std::size_t>(cell.value())];
  }

  // One switch of every cell but the blocked ones; while the interval is at
  // least 250 it goes down by 1 ms, else every cell is given its normal
  // colour back and the timer stops.
  void Timer25();

  const Signal<ClassWeekBlinkChange>& changed() const { return m_changed; }

 private:
  grid::Color& textColor(grid::CellIndex cell) {
    return m_textColors[static_cast<std::size_t>(cell.value())];
  }

  const grid::TimetableGrid& m_grid;
  Scheduler& m_scheduler;
  std::array<grid::CellIndex, kClassBlinkCellCount> m_cells{};
  std::array<grid::Color, grid::kCellCount> m_textColors;
  Signal<ClassWeekBlinkChange> m_changed;
};

}  // namespace kelvane::mainwindow
