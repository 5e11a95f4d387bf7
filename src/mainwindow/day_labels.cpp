/*
 * Holds the day header captions, seeded from the grid's header captions, and the six school-hours
 * texts. The setters notify listeners only when a text changes, naming its kind and index.
 */
#include "mainwindow/day_labels.h"

#include <cassert>

#include "grid/grid_captions.h"
#include "mainwindow/school_shape.h"
#include "options/day_panel_hours.h"

namespace kelvane::mainwindow {

DayLabels::DayLabels() {
  for (std::size_t i = 0; i < m_lab.size(); ++i) m_lab[i] = grid::kDayHeaderCaptions[i];
}

const std::u16string& DayLabels::Lab(int slot) const {
  assert(slot >= 1 && slot <= grid::kDayCount);
  return m_lab[static_cast<std::size_t>(slot - 1)];
}

void DayLabels::setLab(int slot, std::u16string_view caption) {
  assert(slot >= 1 && slot <= grid::kDayCount);
  std::u16string& current = m_lab[static_cast<std::size_t>(slot - 1)];
  if (current == caption) return;
  current = caption;
  m_changed.notify({DayLabelKind::DayHeader, slot});
}

const std::u16string& DayLabels::TimeSchool(int row) const {
  // at() throws std::out_of_range for a row outside 0..5.
  return m_timeSchool.at(static_cast<std::size_t>(row));
}

void DayLabels::setTimeSchool(int row, std::u16string_view text) {
  std::u16string& current = m_timeSchool.at(static_cast<std::size_t>(row));
  if (current == text) return;
  current = text;
  m_changed.notify({DayLabelKind::TimeSchool, row});
}

std::u16string_view dayPanelHours(const DayLabels& labels, const SchoolShape& shape, int panel) {
  // The days off decide which school-hours row a panel shows; a panel with no row gives an empty
  // view.
  const std::optional<int> row = options::schoolHoursRowOfDayPanel(shape.daysOff(), panel);
  if (!row) return {};
  return labels.TimeSchool(*row);
}

}  // namespace kelvane::mainwindow
