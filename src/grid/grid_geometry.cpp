/*
 * Places each part of the grid by nesting: a day panel gives its section panels their top, a
 * section panel gives its band panels and headers theirs, and a band panel gives its cells theirs,
 * each adding fixed design offsets to its parent's rectangle. The layout supplies the panel
 * positions and the day height. Clips are built the same way, each intersected with the clip of
 * the panel around it, so a part never shows outside its day.
 */
#include "grid/grid_geometry.h"

#include <algorithm>

#include "grid/grid_layout.h"

namespace kelvane::grid {
namespace {

// The last day's panel has its own width; every other day uses the common one.
double dayPanelWidth(int day) { return day == kDayCount - 1 ? kLastDayPanelWidth : kDayPanelWidth; }

// Until the first layout gives the day height, a day shows whole.
double dayCut(const GridLayout& layout) {
  // A day height of zero or less counts as not yet laid out, so the design height is used.
  return layout.DayPanelHeight() > 0 ? layout.DayPanelHeight() : kDayPanelHeight;
}

// Six section panels per day: panel 15 belongs to day 2.
int dayOfPanel(int panel) { return panel / kSectionCount; }

// Day 2, section 3 gives panel 6 × 2 + 3 = 15.
int panelOfCell(CellIndex cell) { return kSectionCount * cell.day() + cell.section(); }

}  // namespace

SheetRect SheetRect::intersected(const SheetRect& other) const {
  const double l = std::max(left, other.left);
  const double t = std::max(top, other.top);
  const double r = std::min(right(), other.right());
  const double b = std::min(bottom(), other.bottom());
  // Rectangles that only touch, or do not meet, give the default rectangle: zero size at the
  // origin.
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

bool SheetRect::contains(const SheetRect& other) const {
  return other.left >= left && other.top >= top && other.right() <= right() &&
         other.bottom() <= bottom();
}

SheetRect dayPanelRect(const GridLayout& layout, int day) {
  // The height is the layout's day height, not the design height, so a day never spills into the
  // next day's place.
  return {0, layout.dayPanelTop(day), dayPanelWidth(day), dayCut(layout)};
}

SheetRect dayCaptionRect(const GridLayout& layout, int day) {
  return {0, layout.dayPanelTop(day) + kDayCaptionTop, dayPanelWidth(day), kDayCaptionHeight};
}

SheetRect sectionPanelRect(const GridLayout& layout, int panel) {
  const SectionPanel& section = layout.sectionPanel(panel);
  return {static_cast<double>(section.left), layout.dayPanelTop(dayOfPanel(panel)) + section.top,
          kSectionPanelWidth, static_cast<double>(section.height)};
}

SheetRect sectionPanelClip(const GridLayout& layout, int panel) {
  // Clipping to the day panel hides the part of a section panel that lies below the day's cut.
  return sectionPanelRect(layout, panel).intersected(dayPanelRect(layout, dayOfPanel(panel)));
}

SheetRect sectionCaptionRect(const GridLayout& layout, int panel) {
  const SheetRect section = sectionPanelRect(layout, panel);
  return {section.left + kSectionCaptionLeft, section.top + kSectionCaptionTop,
          kSectionCaptionWidth, kSectionCaptionHeight};
}

SheetRect periodHeaderRect(const GridLayout& layout, int panel, int period) {
  const SheetRect section = sectionPanelRect(layout, panel);
  // Periods run right to left: period p stands p pitches left of the first period's header.
  return {section.left + kFirstPeriodHeaderLeft - kPeriodPitch * period,
          section.top + kHeaderRowTop, kPeriodHeaderWidth, kHeaderRowHeight};
}

SheetRect classesHeaderRect(const GridLayout& layout, int panel) {
  const SheetRect section = sectionPanelRect(layout, panel);
  return {section.left + kClassesHeaderLeft, section.top + kHeaderRowTop, kClassesHeaderWidth,
          kHeaderRowHeight};
}

SheetRect bandPanelRect(const GridLayout& layout, int panel, int band) {
  const SheetRect section = sectionPanelRect(layout, panel);
  // Band tops are held per band panel, indexed 3 × panel + band, relative to the section panel's
  // top.
  return {section.left, section.top + layout.bandPanel(kBandCount * panel + band).top,
          kBandPanelWidth, kBandPanelHeight};
}

SheetRect bandPanelClip(const GridLayout& layout, int panel, int band) {
  // The section clip is already cut to the day, so a band is clipped by both.
  return bandPanelRect(layout, panel, band).intersected(sectionPanelClip(layout, panel));
}

SheetRect gradeHeaderRect(const GridLayout& layout, int panel, GradeColumn column) {
  // Column 7 lies in band 2, row 1 of that band.
  const int band = column.value() / kGradeRowsPerBand;
  const int row = column.value() % kGradeRowsPerBand;
  const SheetRect bandRect = bandPanelRect(layout, panel, band);
  return {bandRect.left + kGradeHeaderLeft, bandRect.top + kGradeRowPitch * row, kGradeHeaderWidth,
          kGradeHeaderHeight};
}

SheetRect cellBoxRect(const GridLayout& layout, CellIndex cell) {
  const int column = cell.column().value();
  const SheetRect bandRect = bandPanelRect(layout, panelOfCell(cell), column / kGradeRowsPerBand);
  // As with the headers, each later period sits one pitch further left, and the column's row
  // within its band sets the drop.
  return {bandRect.left + kFirstPeriodLeft - kPeriodPitch * cell.period(),
          bandRect.top + kGradeRowPitch * (column % kGradeRowsPerBand), kCellBoxWidth,
          kCellBoxHeight};
}

SheetRect teacherLabelRect(const GridLayout& layout, CellIndex cell) {
  const SheetRect box = cellBoxRect(layout, cell);
  return {box.left, box.top + kTeacherLabelDrop, kCellBoxWidth, kTeacherLabelHeight};
}

CellShownParts cellShownParts(const GridLayout& layout, CellIndex cell) {
  const SheetRect clip =
      bandPanelClip(layout, panelOfCell(cell), cell.column().value() / kGradeRowsPerBand);
  SheetRect box = cellBoxRect(layout, cell);
  SheetRect label = teacherLabelRect(layout, cell);
  // Every period but the last is narrowed to the strip its left neighbour's box leaves uncovered.
  if (cell.period() + 1 < kPeriodCount) {
    // The right end: the part the next period's box leaves uncovered.
    const double coveredWidth = kCellBoxWidth - kPeriodPitch;
    box.left += coveredWidth;
    label.left += coveredWidth;
    box.width = kPeriodPitch;
    label.width = kPeriodPitch;
  }
  // Both parts are then cut to the band's clip, so a scrolled or hidden area shows nothing.
  return {box.intersected(clip), label.intersected(clip)};
}

}  // namespace kelvane::grid
