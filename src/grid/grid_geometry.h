#pragma once

#include "grid/cell_index.h"
#include "grid/fwd.h"

// Where each part of the grid stands on the screen, in twips from the top
// left of the grid's viewport at the current scroll position, as the layout
// places the panels. The views draw these rectangles; tests hold them against
// the viewport.
namespace kelvane::grid {

// Inside a day panel: the day's caption above its section panels.
inline constexpr double kDayCaptionTop = 15;
inline constexpr double kDayCaptionHeight = 330;
// Inside a section panel: its caption `Hoba1`, the period headers `Dars1`..
// `Dars7` right to left, and the grade column's heading `Saf`.
inline constexpr double kSectionCaptionLeft = 15;
inline constexpr double kSectionCaptionTop = 15;
inline constexpr double kSectionCaptionWidth = 6135;
inline constexpr double kSectionCaptionHeight = 255;
inline constexpr double kFirstPeriodHeaderLeft = 4695;
inline constexpr double kHeaderRowTop = 285;
inline constexpr double kPeriodHeaderWidth = 795;
inline constexpr double kHeaderRowHeight = 255;
inline constexpr double kClassesHeaderLeft = 5505;
inline constexpr double kClassesHeaderWidth = 645;

struct SheetRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // The common part; empty (at the origin) when there is none.
  SheetRect intersected(const SheetRect& other) const;
  bool contains(const SheetRect& other) const;

  friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

// `PI`(day), cut to the layout's day height: a day panel never shows over the
// next one's place.
SheetRect dayPanelRect(const GridLayout& layout, int day);
// `Lab`(day + 1), the day's caption.
SheetRect dayCaptionRect(const GridLayout& layout, int day);

// `P`(panel) where the layout puts it, and the part of it its day panel shows.
SheetRect sectionPanelRect(const GridLayout& layout, int panel);
SheetRect sectionPanelClip(const GridLayout& layout, int panel);
SheetRect sectionCaptionRect(const GridLayout& layout, int panel);
SheetRect periodHeaderRect(const GridLayout& layout, int panel, int period);
SheetRect classesHeaderRect(const GridLayout& layout, int panel);

// `DP`(3 panel + band), and the part of it its section panel shows.
SheetRect bandPanelRect(const GridLayout& layout, int panel, int band);
SheetRect bandPanelClip(const GridLayout& layout, int panel, int band);
// `Saf1`..`Saf9`(panel): the header of a grade column, at the right of its row.
SheetRect gradeHeaderRect(const GridLayout& layout, int panel, GradeColumn column);

// A cell's text box `T` and its teacher label `L` as placed. The boxes are
// wider than the period pitch, so each later period covers all of the box
// before it but the part under that period's own header.
SheetRect cellBoxRect(const GridLayout& layout, CellIndex cell);
SheetRect teacherLabelRect(const GridLayout& layout, CellIndex cell);

// The parts of a cell that show: under its period's header (the last period's
// box whole), within its band.
struct CellShownParts {
  SheetRect box;
  SheetRect label;
  friend bool operator==(const CellShownParts&, const CellShownParts&) = default;
};
CellShownParts cellShownParts(const GridLayout& layout, CellIndex cell);

}  // namespace kelvane::grid
