#include "grid/grid_geometry.h"

#include <gtest/gtest.h>

#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_layout.h"

namespace kelvane::grid {
namespace {

// Nine grades in six sections, one day off, the sheet at the top.
class GridGeometryTest : public ::testing::Test {
 protected:
  GridGeometryTest() {
    testing::FakeRegisterClassBoxes boxes;
    layout.LayOutSectionPanels(6, boxes);
    layout.applyBandTable(ClassGroup(1));
    layout.setSectionRows(3);
    layout.applyScrollTable(1);
    layout.PlaceDayPanels(1);
  }
  GridLayout layout;
};

TEST_F(GridGeometryTest, ACellShowsThePartUnderItsPeriodsHeader) {
  // Section 0 stands in the right-hand column of day 1, band 1 at T2.
  const CellIndex first(1, 0, 0, GradeColumn(4));
  const double top = 15960.0 + 370 + static_cast<double>(static_cast<float>(T2)) + 510;
  EXPECT_EQ(cellBoxRect(layout, first), (SheetRect{6195 + 3960, top, 1530, 285}));
  EXPECT_EQ(teacherLabelRect(layout, first), (SheetRect{6195 + 3960, top + 270, 1530, 255}));
  // The next period's box covers the left part: what shows lies under the
  // period's own header.
  const CellShownParts parts = cellShownParts(layout, first);
  EXPECT_EQ(parts.box, (SheetRect{6195 + 3960 + 750, top, 780, 285}));
  EXPECT_EQ(periodHeaderRect(layout, 6, 0).left, 6195 + 4695);
  // The last period's box shows whole, as far as its section panel reaches.
  const CellShownParts last = cellShownParts(layout, CellIndex(1, 6, 0, GradeColumn(4)));
  EXPECT_EQ(last.box, (SheetRect{6195, top, 810, 285}));
  EXPECT_EQ(last.label.width, 810);
}

TEST_F(GridGeometryTest, HeadersStandAtTheRightOfTheirRows) {
  const SheetRect header = gradeHeaderRect(layout, 0, GradeColumn(7));
  EXPECT_EQ(header, (SheetRect{6195 + 5505, 370 + static_cast<double>(static_cast<float>(T3)) + 510,
                               645, 525}));
  EXPECT_EQ(classesHeaderRect(layout, 0), (SheetRect{6195 + 5505, 370 + 285, 645, 255}));
  EXPECT_EQ(sectionCaptionRect(layout, 1), (SheetRect{15, 370 + 15, 6135, 255}));
  EXPECT_EQ(dayCaptionRect(layout, 2), (SheetRect{0, 2 * 15960 + 15, 12375, 330}));
}

TEST_F(GridGeometryTest, ADayShowsItsPanelsOnlyDownToTheNextDay) {
  // Four sections in two rows leave day panels 10750 apart, less than the
  // second row's panels reach.
  layout.setSectionRows(2);
  layout.applyScrollTable(1);
  layout.PlaceDayPanels(1);
  EXPECT_EQ(dayPanelRect(layout, 1), (SheetRect{0, 10750, 12375, 10750}));
  EXPECT_EQ(dayPanelRect(layout, 5).width, 12495);
  EXPECT_EQ(sectionPanelRect(layout, 6 + 2).bottom(), 10750 + 5570 + 5200);
  const SheetRect clipped = sectionPanelClip(layout, 6 + 2);
  EXPECT_EQ(clipped.top, 10750 + 5570);
  EXPECT_EQ(clipped.bottom(), 2 * 10750);
  // A band its group does not use stays where the design put it, outside a
  // one-band section panel.
  layout.applyBandTable(ClassGroup(5));
  EXPECT_TRUE(bandPanelClip(layout, 6, 2).isEmpty());
}

TEST(SheetRectTest, IntersectsAndContains) {
  const SheetRect a{0, 0, 100, 50};
  EXPECT_EQ(a.intersected({50, 25, 100, 100}), (SheetRect{50, 25, 50, 25}));
  EXPECT_TRUE(a.intersected({100, 0, 10, 10}).isEmpty());
  EXPECT_TRUE(a.contains({10, 10, 90, 40}));
  EXPECT_FALSE(a.contains({10, 10, 91, 40}));
}

}  // namespace
}  // namespace kelvane::grid
