/*
 * Checks the grid geometry against the viewport for every class group from 1 to 9 and every
 * section count, with the tool panel both shown and hidden. The layOut helper runs the same steps
 * as the layout timers: section panels, band table, section rows, then the scroll table. One test
 * requires every shown section panel, and every part it draws, to fit across the viewport and
 * inside its panel and day panel. Another sweeps every scroll value and requires each working
 * day's panels and caption to stand whole in view at some value. A last test pins where the
 * viewport and its scroll bar sit in the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_geometry.h"
#include "grid/grid_layout.h"
#include "mainwindow/tool_panel_layout.h"

namespace kelvane::mainwindow {
namespace {

using grid::SheetRect;

// A school's shape as the layout timers lay it out.
struct SchoolCase {
  int classGroup;
  int sections;
  int holidayCount;
};

// Builds the context appended to each failed expectation, so a failure names its case.
std::string describe(const SchoolCase& c, bool toolPanel) {
  return "group " + std::to_string(c.classGroup) + ", sections " + std::to_string(c.sections) +
         ", days off " + std::to_string(c.holidayCount) +
         (toolPanel ? ", tool panel shown" : ", tool panel hidden");
}

// A fresh fake box set is created on each call; LayOutSectionPanels needs one but the tests never
// read it. applyScrollTable comes last, after the section rows it depends on have been set.
void layOut(grid::GridLayout& layout, const SchoolCase& c) {
  testing::FakeRegisterClassBoxes boxes;
  layout.LayOutSectionPanels(c.sections, boxes);
  layout.applyBandTable(grid::ClassGroup(c.classGroup));
  layout.setSectionRows(grid::sectionRowsFor(c.sections));
  layout.applyScrollTable(c.holidayCount);
}

// Whatever a shown section panel draws: its caption, headers and the shown
// parts of its cells.
std::vector<SheetRect> drawnParts(const grid::GridLayout& layout, int panel) {
  // The caption and the classes header are always included; the period headers are added next.
  std::vector<SheetRect> parts = {grid::sectionCaptionRect(layout, panel),
                                  grid::classesHeaderRect(layout, panel)};
  for (int k = 0; k < grid::kPeriodCount; ++k) {
    parts.push_back(grid::periodHeaderRect(layout, panel, k));
  }
  // Panels run day by day: panel / kSectionCount is the day and panel % kSectionCount is the
  // section within it, so panel kSectionCount + 1 is day 1, section 1.
  const int day = panel / grid::kSectionCount;
  for (int c = 0; c < grid::kColumnCount; ++c) {
    // Each band holds kGradeRowsPerBand columns, and panel p's bands start at kBandCount · p.
    // Columns whose band is hidden draw nothing and are skipped.
    if (!layout.bandPanel(grid::kBandCount * panel + c / grid::kGradeRowsPerBand).shown) continue;
    parts.push_back(grid::gradeHeaderRect(layout, panel, grid::GradeColumn(c)));
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      const grid::CellIndex cell(day, p, panel % grid::kSectionCount, grid::GradeColumn(c));
      // The box and the label are kept apart so that each one is checked against the bounds on its
      // own.
      parts.push_back(grid::cellShownParts(layout, cell).box);
      parts.push_back(grid::cellShownParts(layout, cell).label);
    }
  }
  return parts;
}

// Rows of days off lie above the sheet's top: with two or more days off the
// first working day is row HolidayCount - 1.
int firstWorkingDay(int holidayCount) { return holidayCount > 1 ? holidayCount - 1 : 0; }

// The parameter is true when the tool panel is shown.
class GridViewportTest : public ::testing::TestWithParam<bool> {};

TEST_P(GridViewportTest, EveryPanelIsWholeAcrossTheViewport) {
  const bool toolPanel = GetParam();
  const TwipsRect viewport = toolPanelLayoutFor(toolPanel).Picture12();
  for (int group = 1; group <= 9; ++group) {
    for (int sections = 1; sections <= grid::kSectionCount; ++sections) {
      // The days off are fixed at one because only the horizontal fit is checked here.
      const SchoolCase c{group, sections, 1};
      grid::GridLayout layout;
      layOut(layout, c);
      // The day panels must be placed before dayPanelRect can give a day's right edge.
      layout.PlaceDayPanels(c.holidayCount);
      for (int panel = 0; panel < grid::kSectionPanelCount; ++panel) {
        if (!layout.sectionPanel(panel).shown) continue;
        const SheetRect section = grid::sectionPanelRect(layout, panel);
        EXPECT_GE(section.left, 0) << describe(c, toolPanel) << ", panel " << panel;
        EXPECT_LE(section.right(), viewport.width) << describe(c, toolPanel) << ", panel " << panel;
        const SheetRect day = grid::dayPanelRect(layout, panel / grid::kSectionCount);
        for (const SheetRect& part : drawnParts(layout, panel)) {
          // Empty parts draw nothing and carry no position to check.
          if (part.isEmpty()) continue;
          EXPECT_GE(part.left, section.left) << describe(c, toolPanel) << ", panel " << panel;
          // A part must end inside both its section panel and its day panel, whichever edge is
          // nearer.
          EXPECT_LE(part.right(), std::min(section.right(), day.right()))
              << describe(c, toolPanel) << ", panel " << panel;
        }
      }
    }
  }
}

TEST_P(GridViewportTest, EveryPanelOfAWorkingDayIsReachedWholeByTheScrollBar) {
  const bool toolPanel = GetParam();
  const TwipsRect viewport = toolPanelLayoutFor(toolPanel).Picture12();
  // The viewport's own area at the origin; panel clips in viewport coordinates are tested against
  // it.
  const SheetRect shown{0, 0, static_cast<double>(viewport.width),
                        static_cast<double>(viewport.height)};
  for (int group = 1; group <= 9; ++group) {
    for (int sections = 1; sections <= grid::kSectionCount; ++sections) {
      for (int holidayCount = 0; holidayCount <= 3; ++holidayCount) {
        const SchoolCase c{group, sections, holidayCount};
        grid::GridLayout layout;
        layOut(layout, c);
        // Each shown panel of a working day, with its day's caption, must
        // stand whole in the viewport at some value of the scroll bar.
        std::vector<int> panels;
        for (int panel = 0; panel < grid::kSectionPanelCount; ++panel) {
          if (layout.sectionPanel(panel).shown &&
              panel / grid::kSectionCount >= firstWorkingDay(holidayCount)) {
            panels.push_back(panel);
          }
        }
        std::vector<bool> reached(panels.size(), false);
        std::vector<bool> captionReached(grid::kDayCount, false);
        // Every value from 0 to max inclusive is tried. The day panels are re-placed for each
        // value, because their positions follow the scroll value.
        for (int value = 0; value <= layout.VScroll1().max; ++value) {
          layout.setScrollValue(value);
          layout.PlaceDayPanels(holidayCount);
          for (std::size_t i = 0; i < panels.size(); ++i) {
            // Once reached at any value, a panel stays reached.
            reached[i] = reached[i] || shown.contains(grid::sectionPanelClip(layout, panels[i]));
          }
          for (int day = 0; day < grid::kDayCount; ++day) {
            captionReached[static_cast<std::size_t>(day)] =
                captionReached[static_cast<std::size_t>(day)] ||
                shown.contains(grid::dayCaptionRect(layout, day));
          }
        }
        for (std::size_t i = 0; i < panels.size(); ++i) {
          EXPECT_TRUE(reached[i]) << describe(c, toolPanel) << ", panel " << panels[i];
        }
        // Only the working days' captions must be reachable; the captions of days off may stay out
        // of view.
        for (int day = firstWorkingDay(holidayCount); day < grid::kDayCount; ++day) {
          EXPECT_TRUE(captionReached[static_cast<std::size_t>(day)])
              << describe(c, toolPanel) << ", day " << day;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ToolPanel, GridViewportTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Shown") : std::string("Hidden");
                         });

// In both tool-panel states, the viewport ends at the window's right edge and is as wide as the
// last day panel. The scroll bar sits between the row list column and the viewport, and the
// viewport fits within the window's height.
TEST(GridViewportPlaceTest, TheViewportAndItsScrollBarFillTheWindowBesideTheRowList) {
  for (const bool ticked : {true, false}) {
    const ToolPanelLayout panel = toolPanelLayoutFor(ticked);
    const TwipsRect viewport = panel.Picture12();
    const TwipsRect bar = panel.VScroll1();
    EXPECT_EQ(viewport.left + viewport.width, kWindowWidth);
    EXPECT_EQ(viewport.width, grid::kLastDayPanelWidth);
    EXPECT_EQ(bar.left + bar.width, viewport.left);
    EXPECT_EQ(bar.left, kRowListColumnWidth);
    EXPECT_EQ(viewport.top, panel.viewportTop);
    EXPECT_EQ(bar.height, panel.scrollBarHeight);
    EXPECT_LE(viewport.top + viewport.height, kWindowHeight);
  }
}

}  // namespace
}  // namespace kelvane::mainwindow
