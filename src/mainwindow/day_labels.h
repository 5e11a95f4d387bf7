#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/cell_index.h"

namespace kelvane::mainwindow {

enum class DayLabelKind {
  DayHeader,   // `Lab`(slot)
  TimeSchool,  // `TimeSchool`(row)
};

struct DayLabelsChange {
  DayLabelKind kind = DayLabelKind::DayHeader;
  int index = 0;
  friend bool operator==(const DayLabelsChange&, const DayLabelsChange&) = default;
};

inline constexpr int kSchoolHoursLabelCount = 6;

// The main window's labels that name the days: the day headers `Lab`(1..6)
// over the day rows, re-captioned for the days off, and the school hours of
// each day `TimeSchool`(0..5), Saturday..Thursday. The options window writes
// them; `School1` draws them. Owned by the main window's core.
class SchoolShape;

class DayLabels {
 public:
  DayLabels();

  // `Lab`(slot), slot 1..6: the header of day row slot - 1.
  const std::u16string& Lab(int slot) const;
  void setLab(int slot, std::u16string_view caption);

  // Empty until the options window writes it.
  const std::u16string& TimeSchool(int row) const;
  void setTimeSchool(int row, std::u16string_view text);

  const Signal<const DayLabelsChange&>& changed() const { return m_changed; }

 private:
  std::array<std::u16string, grid::kDayCount> m_lab;
  std::array<std::u16string, kSchoolHoursLabelCount> m_timeSchool;
  Signal<const DayLabelsChange&> m_changed;
};

// The school hours over day panel 0..5: those of the weekday the panel is
// headed with; empty for Friday, which has none.
std::u16string_view dayPanelHours(const DayLabels& labels, const SchoolShape& shape, int panel);

}  // namespace kelvane::mainwindow
