/*
 * Tests GridLayout, which holds the panels, headers and scroll state of the timetable grid.
 * LayOutSectionPanels and applyBandTable decide which section and band panels show and where, and
 * they set which register boxes are offered. The header methods set the grade captions, fonts and
 * colours, and keep a single highlight. applyScrollTable sets the scroll bar and day panel height
 * from the section rows, band layout and days off, and PlaceDayPanels then positions the days.
 * Most tests follow the order the screen uses: sections, band table, section rows, scroll table,
 * day placement. The scroll table does nothing until setSectionRows has been called.
 */
#include "grid/grid_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_captions.h"

namespace kelvane::grid {
namespace {

using kelvane::testing::FakeRegisterClassBoxes;

// Band tops are compared as floats, so the T constants are converted once here.
constexpr float kT1 = static_cast<float>(T1);
constexpr float kT2 = static_cast<float>(T2);
constexpr float kT3 = static_cast<float>(T3);
// The design top where band 0 stays in groups 3 and 5 instead of being moved to a T row.
constexpr float kBand0Design = 555.0f;

// Expected layout for one class group and section count; bandLayout is 0, 1 or 2 for three, two or
// one shown bands, matching panel heights 5200, 3670 and 2145 in the cases below.
struct PlanCase {
  const char* name;
  int digit;
  int sections;
  std::vector<int> lefts;                     // of the shown panels of a day, section 0 first
  std::array<std::optional<float>, 3> bands;  // top of each shown band, nullopt = hidden
  int bandLayout;
  int panelHeight;
  std::vector<int> tops;  // of the shown panels
};

class LayoutPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LayoutPlanTest, ShowsTheSectionsAndBandsOfTheGroup) {
  const PlanCase& c = GetParam();
  GridLayout layout;
  FakeRegisterClassBoxes boxes;
  layout.LayOutSectionPanels(c.sections, boxes);
  layout.applyBandTable(ClassGroup(c.digit));

  EXPECT_EQ(layout.SectionCount(), c.sections);
  EXPECT_EQ(layout.BandLayout(), c.bandLayout);
  // Every slot of every day is checked, hidden ones included, and the panel height is expected
  // even on hidden panels, since it is checked before the continue.
  for (int day = 0; day < kDayCount; ++day) {
    for (int s = 0; s < kSectionCount; ++s) {
      const SectionPanel& panel = layout.sectionPanel(kSectionCount * day + s);
      const bool shown = s < c.sections;
      ASSERT_EQ(panel.shown, shown) << "day " << day << " section " << s;
      ASSERT_EQ(layout.sectionShown(day, s), shown);
      EXPECT_EQ(panel.height, c.panelHeight);
      if (!shown) continue;
      EXPECT_EQ(panel.left, c.lefts[static_cast<std::size_t>(s)]) << "section " << s;
      EXPECT_EQ(panel.top, c.tops[static_cast<std::size_t>(s)]) << "section " << s;
      for (int b = 0; b < kBandCount; ++b) {
        // Band panels are stored three per section panel, so the index is kBandCount times the
        // section panel index plus the band.
        const BandPanel& band = layout.bandPanel(kBandCount * (kSectionCount * day + s) + b);
        const auto& expected = c.bands[static_cast<std::size_t>(b)];
        ASSERT_EQ(band.shown, expected.has_value()) << "band " << b;
        if (expected) {
          EXPECT_EQ(band.top, *expected) << "band " << b;
        }
      }
    }
  }
  // A cell is shown exactly when its section and its band are.
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex cell(i);
    // A column belongs to band column/3, so columns 0 to 2 are band 0, 3 to 5 band 1 and 6 to 8
    // band 2.
    const bool expected = cell.section() < c.sections &&
                          c.bands[static_cast<std::size_t>(cell.column().value() / 3)].has_value();
    ASSERT_EQ(layout.cellShown(cell), expected) << "cell " << i;
  }
}

// Even sections stand at left 6195 and odd ones at 0; a lone last section of an odd count is
// centred at 3075. Shown bands usually take T1, T2 and T3 in turn, so group 8 moves bands 1 and 2
// up to T1 and T2.
INSTANTIATE_TEST_SUITE_P(ClassGroupsAndSections, LayoutPlanTest,
                         ::testing::Values(PlanCase{"AllNineGradesSixSections",
                                                    1,
                                                    6,
                                                    {6195, 0, 6195, 0, 6195, 0},
                                                    {kT1, kT2, kT3},
                                                    0,
                                                    5200,
                                                    {370, 370, 5570, 5570, 10770, 10770}},
                                           PlanCase{"SecondaryThreeSectionsCentresTheThird",
                                                    8,
                                                    3,
                                                    {6195, 0, 3075},
                                                    {std::nullopt, kT1, kT2},
                                                    1,
                                                    3670,
                                                    {370, 370, 4030}},
                                           PlanCase{"GradesOneToSixTwoSections",
                                                    2,
                                                    2,
                                                    {6195, 0},
                                                    {kT1, kT2, std::nullopt},
                                                    1,
                                                    3670,
                                                    {370, 370}},
                                           PlanCase{"LowerAndUpperGradesKeepBandZeroWhereItWas",
                                                    3,
                                                    4,
                                                    {6195, 0, 6195, 0},
                                                    {kBand0Design, std::nullopt, kT2},
                                                    1,
                                                    3670,
                                                    {370, 370, 4030, 4030}},
                                           PlanCase{"FirstThreeGradesOneSection",
                                                    5,
                                                    1,
                                                    {3075},
                                                    {kBand0Design, std::nullopt, std::nullopt},
                                                    2,
                                                    2145,
                                                    {375}},
                                           PlanCase{"GradesFourToSixBandOneAtTheTop",
                                                    6,
                                                    6,
                                                    {6195, 0, 6195, 0, 6195, 0},
                                                    {std::nullopt, kT1, std::nullopt},
                                                    2,
                                                    2145,
                                                    {375, 375, 2520, 2520, 4665, 4665}},
                                           PlanCase{"GradesSevenToNineFiveSections",
                                                    7,
                                                    5,
                                                    {6195, 0, 6195, 0, 3075},
                                                    {std::nullopt, std::nullopt, kT1},
                                                    2,
                                                    2145,
                                                    {375, 375, 2520, 2520, 4665}},
                                           PlanCase{"SecondaryWithGradesSevenToNine",
                                                    9,
                                                    4,
                                                    {6195, 0, 6195, 0},
                                                    {kT1, kT2, kT3},
                                                    0,
                                                    5200,
                                                    {370, 370, 5570, 5570}}),
                         [](const ::testing::TestParamInfo<PlanCase>& info) {
                           return std::string(info.param.name);
                         });

// The fake starts with every box shown and ticked, so the test proves that laying out three
// sections both hides the others and clears every tick.
TEST(GridLayoutTest, SectionsAreOfferedInTheRegister) {
  GridLayout layout;
  FakeRegisterClassBoxes boxes;  // all shown and ticked before
  std::vector<GridLayoutChange> changes;
  const ScopedConnection connection =
      layout.changed().connect([&](GridLayoutChange change) { changes.push_back(change); });
  layout.LayOutSectionPanels(3, boxes);
  for (int k = 1; k <= kClassSlotCount; ++k) {
    const bool offered = ClassSlot(k).slot() < 3;
    EXPECT_EQ(boxes.box(k).visible, offered) << k;
    EXPECT_FALSE(boxes.box(k).ticked) << k;
  }
  // Panels must be reported before SectionsOffered.
  EXPECT_EQ(changes, (std::vector<GridLayoutChange>{GridLayoutChange::Panels,
                                                    GridLayoutChange::SectionsOffered}));
}

// Group 4 uses grade rows 3 to 8, so only boxes in those columns become visible. Box 1, the slot
// ticked above, is hidden but keeps its tick.
TEST(GridLayoutTest, TheGroupShowsAllEightBoxesOfItsGradeRowsAndKeepsTicks) {
  GridLayout layout;
  FakeRegisterClassBoxes boxes;
  boxes.setClassBoxTicked(ClassSlot(GradeColumn(0), 0), true);
  layout.showClassGroupBoxes(ClassGroup(4), boxes);
  for (int k = 1; k <= kClassSlotCount; ++k) {
    EXPECT_EQ(boxes.box(k).visible, ClassSlot(k).column().value() >= 3) << k;
  }
  EXPECT_TRUE(boxes.box(1).ticked);
}

// The text has no digit, so the group is not known. BandLayout stays at group 6's value of 2 and
// the section panel is unchanged, but every band hides, so no cell can show.
TEST(GridLayoutTest, AGroupTextWithoutDigitHidesEveryBandAndKeepsThePanels) {
  GridLayout layout;
  FakeRegisterClassBoxes boxes;
  layout.LayOutSectionPanels(2, boxes);
  layout.applyBandTable(ClassGroup(6));
  const SectionPanel before = layout.sectionPanel(1);

  layout.applyBandTable(ClassGroup::fromText(u"Combo3"));
  EXPECT_EQ(layout.BandLayout(), 2);
  EXPECT_EQ(layout.sectionPanel(1), before);
  for (int b = 0; b < kBandPanelCount; ++b) EXPECT_FALSE(layout.bandPanel(b).shown) << b;
  EXPECT_FALSE(layout.cellShown(CellIndex(0, 0, 0, GradeColumn(4))));
}

TEST(GridLayoutTest, SecondaryHeadersAndColours) {
  GridLayout layout;
  layout.resetGradeHeaders();
  layout.applySecondaryHeaders();
  layout.colourGradeHeaders();
  // Columns 0 to 2 keep their usual captions; the other six name a grade and a stream.
  const std::u16string_view captions[] = {u"حهفتهم",    u"ههشتهم",    u"نـوَيهم",
                                          u"10 ئهدهبى", u"11 ئهدهبى", u"12 ئهدهبى",
                                          u"10 علمــى", u"11 علمــى", u"12 علمــى"};
  EXPECT_EQ(layout.HeaderColor(), 0x8DB3E4u);
  // Sample panels are checked, because each panel gets the same secondary headers.
  for (int p : {0, 17, 35}) {
    for (int c = 0; c < kColumnCount; ++c) {
      const GradeHeader& header = layout.gradeHeader(p, GradeColumn(c));
      EXPECT_EQ(header.caption, captions[c]) << c;
      // The first three columns keep 13.5 points and the stream columns drop to 12. The first six
      // use the usual colour 0xC0E0FF, and the last three use 0x8DB3E4, which also becomes
      // HeaderColor.
      EXPECT_EQ(header.fontPoints, c < 3 ? 13.5 : 12.0) << c;
      EXPECT_EQ(header.backColor, c < 6 ? 0xC0E0FFu : 0x8DB3E4u) << c;
      EXPECT_EQ(header.foreColor, 0u);
    }
  }

  // The next nine-grade layout puts every caption, size and colour back.
  layout.resetGradeHeaders();
  layout.colourGradeHeaders();
  // After a reset the colour returns to 0xC0E0FF for every column, and every caption returns to
  // kGradeHeaderCaptions.
  EXPECT_EQ(layout.HeaderColor(), 0xC0E0FFu);
  for (int c = 0; c < kColumnCount; ++c) {
    const GradeHeader& header = layout.gradeHeader(20, GradeColumn(c));
    EXPECT_EQ(header.caption, kGradeHeaderCaptions[static_cast<std::size_t>(c)]);
    EXPECT_EQ(header.fontPoints, 13.5);
    EXPECT_EQ(header.backColor, 0xC0E0FFu);
  }
}

// How many headers of the whole grid show the highlight.
int highlightedHeaders(const GridLayout& layout) {
  // Counts matches over every section panel and every column, so a stale highlight anywhere is
  // caught.
  int count = 0;
  for (int p = 0; p < kSectionPanelCount; ++p) {
    for (int c = 0; c < kColumnCount; ++c) {
      if (layout.gradeHeader(p, GradeColumn(c)).backColor == HeaderHighlightColor) ++count;
    }
  }
  return count;
}

TEST(GridLayoutTest, OnlyTheHeaderLastPassedOverIsHighlighted) {
  GridLayout layout;
  layout.colourGradeHeaders();
  layout.highlightGradeHeader(7, GradeColumn(2));
  EXPECT_EQ(layout.gradeHeader(7, GradeColumn(2)).backColor, HeaderHighlightColor);
  EXPECT_EQ(layout.gradeHeader(7, GradeColumn(2)).foreColor, kHeaderHighlightForeColor);

  // The highlight moves within one panel, then to another panel, then to another column. After
  // each move exactly one header is lit, and the header left behind regains HeaderColor and
  // kHeaderForeColor.
  for (const auto& [panel, column] : {std::pair{7, 5}, {30, 5}, {30, 0}}) {
    layout.highlightGradeHeader(panel, GradeColumn(column));
    EXPECT_EQ(highlightedHeaders(layout), 1);
    EXPECT_EQ(layout.gradeHeader(panel, GradeColumn(column)).backColor, HeaderHighlightColor);
  }
  EXPECT_EQ(layout.gradeHeader(7, GradeColumn(2)).backColor, HeaderColor);
  EXPECT_EQ(layout.gradeHeader(7, GradeColumn(2)).foreColor, kHeaderForeColor);

  // Colouring the headers again, as a new layout does, clears it.
  layout.colourGradeHeaders();
  // colourGradeHeaders repaints every header and leaves none lit.
  EXPECT_EQ(highlightedHeaders(layout), 0);
}

// In the secondary layout column 7 is a band 2 header whose own colour is SecondaryHeaderColor.
// Moving the highlight off it must restore that colour, not HeaderColor.
TEST(GridLayoutTest, ASecondaryBandTwoHeaderGoesBackToItsOwnColour) {
  GridLayout layout;
  layout.applySecondaryHeaders();
  layout.colourGradeHeaders();
  int changes = 0;
  const ScopedConnection connection =
      layout.changed().connect([&](GridLayoutChange) { ++changes; });
  layout.highlightGradeHeader(0, GradeColumn(7));
  layout.highlightGradeHeader(1, GradeColumn(7));
  EXPECT_EQ(layout.gradeHeader(0, GradeColumn(7)).backColor, SecondaryHeaderColor);
  EXPECT_EQ(layout.gradeHeader(0, GradeColumn(2)).backColor, HeaderColor);
  // Passing over the same header again changes nothing.
  layout.highlightGradeHeader(1, GradeColumn(7));
  // Two notifications, one for each real move; the repeated call emits none.
  EXPECT_EQ(changes, 2);
}

// One scroll table row: the bar maximum when days off are 0 or 1 and when they are more, the page
// step, and the day panel height.
struct ScrollCase {
  int sectionRows;
  int bandLayout;
  int max;
  int maxWithDaysOff;
  int largeChange;
  int dayPanelHeight;
};

class ScrollTableTest : public ::testing::TestWithParam<ScrollCase> {};

// A class group whose band table gives this BandLayout.
ClassGroup groupWithBandLayout(int bandLayout) {
  // Indexed by band layout, so the groups used are 1 for layout 0, 2 for layout 1 and 5 for layout
  // 2, which the ASSERT below confirms.
  constexpr int kGroups[] = {1, 2, 5};  // three bands, two, one
  return ClassGroup(kGroups[bandLayout]);
}

TEST_P(ScrollTableTest, MaxLargeChangeAndDayHeightFollowTheRowsBandsAndDaysOff) {
  const ScrollCase& c = GetParam();
  for (int daysOff : {0, 1, 2, 3, 5}) {
    GridLayout layout;
    layout.setSectionRows(c.sectionRows);
    layout.applyBandTable(groupWithBandLayout(c.bandLayout));
    ASSERT_EQ(layout.BandLayout(), c.bandLayout);
    layout.applyScrollTable(daysOff);
    // Zero and one day off behave alike; from two on, the lower maximum applies and DayPanelBase
    // becomes one day height.
    const bool off = daysOff > 1;
    EXPECT_EQ(layout.VScroll1().max, off ? c.maxWithDaysOff : c.max) << daysOff;
    EXPECT_EQ(layout.VScroll1().largeChange, c.largeChange);
    EXPECT_EQ(layout.DayPanelHeight(), c.dayPanelHeight);
    EXPECT_EQ(layout.DayPanelBase(), off ? c.dayPanelHeight : 0);
  }
}

// The maximum and day height shrink with fewer rows and bands, while the page step depends on the
// rows alone: 246, 245 or 255.
INSTANTIATE_TEST_SUITE_P(AllRows, ScrollTableTest,
                         ::testing::Values(ScrollCase{3, 0, 1971, 1607, 246, 15960},
                                           ScrollCase{3, 1, 1344, 1084, 246, 11380},
                                           ScrollCase{3, 2, 722, 566, 246, 6830},
                                           ScrollCase{2, 0, 1259, 1013, 245, 10750},
                                           ScrollCase{2, 1, 847, 670, 245, 7750},
                                           ScrollCase{2, 2, 429, 322, 245, 4690},
                                           ScrollCase{1, 0, 553, 425, 255, 5600},
                                           ScrollCase{1, 1, 344, 251, 255, 4070},
                                           ScrollCase{1, 2, 135, 77, 255, 2540}));

// Without setSectionRows, applyScrollTable leaves the bar as designed and both day values at 0.
TEST(GridLayoutTest, TheScrollTableWaitsForTheFirstSectionRows) {
  GridLayout layout;
  const ScrollBarState design = layout.VScroll1();
  layout.applyBandTable(ClassGroup(5));
  layout.applyScrollTable(3);
  EXPECT_EQ(layout.VScroll1(), design);
  EXPECT_EQ(layout.DayPanelHeight(), 0);
  EXPECT_EQ(layout.DayPanelBase(), 0);
}

TEST(GridLayoutTest, AShorterSheetBringsTheValueBackAndPlacesTheDays) {
  GridLayout layout;
  layout.setSectionRows(3);
  layout.applyScrollTable(1);
  ASSERT_TRUE(layout.setScrollValue(1900));
  layout.setSectionRows(1);
  layout.applyBandTable(groupWithBandLayout(2));
  layout.applyScrollTable(1);
  // 1900 exceeds the new maximum of 135 and is brought down to it.
  EXPECT_EQ(layout.VScroll1().value, 135);
  // Day 1 sits one day height down, less 44 twips per unit, plus value/7 in integer division: 2540
  // - 5940 + 19 = -3381.
  EXPECT_EQ(layout.dayPanelTop(1), static_cast<float>(2540 - 44 * 135 + 135 / 7));
}

struct DayPanelCase {
  int daysOff;
  int value;
  // Tops are given in day heights and multiplied by the three-row height of 15960 below.
  std::array<double, kDayCount> tops;  // in day heights, before the scroll offset
};

class PlaceDayPanelsTest : public ::testing::TestWithParam<DayPanelCase> {};

TEST_P(PlaceDayPanelsTest, DaysOffLieAboveTheViewport) {
  const DayPanelCase& c = GetParam();
  GridLayout layout;
  layout.setSectionRows(3);
  layout.applyScrollTable(c.daysOff);
  layout.setScrollValue(c.value);
  layout.PlaceDayPanels(c.daysOff);
  const double h = 15960;
  // The scroll offset uses integer division for value/7. For example, 1369 gives -60236 + 195 =
  // -60041.
  const double scrolled = -44.0 * c.value + c.value / 7;
  for (int i = 0; i < kDayCount; ++i) {
    EXPECT_EQ(layout.dayPanelTop(i),
              static_cast<float>(c.tops[static_cast<std::size_t>(i)] * h + scrolled))
        << "day row " << i;
  }
}

// With one day off, day 0 is at the top. Each further day off lifts every day by one height, so
// three days off put rows 0 and 1 above the viewport.
INSTANTIATE_TEST_SUITE_P(OneTwoThreeDaysOff, PlaceDayPanelsTest,
                         ::testing::Values(DayPanelCase{1, 0, {0, 1, 2, 3, 4, 5}},
                                           DayPanelCase{2, 0, {-1, 0, 1, 2, 3, 4}},
                                           DayPanelCase{3, 0, {-2, -1, 0, 1, 2, 3}},
                                           DayPanelCase{1, 100, {0, 1, 2, 3, 4, 5}},
                                           DayPanelCase{3, 1369, {-2, -1, 0, 1, 2, 3}}));

// The count is the number of grades in the list times sectionsIndex + 1: for example, six grades
// and index 4 give 30. The secondary groups (indexes 7 and 8) always give 6 times the sections.
// Index -1 gives 0.
TEST(GridLayoutTest, TableCountMultipliesGradesBySections) {
  struct Case {
    std::u16string_view gradeList;
    int classGroupIndex;
    int sectionsIndex;
    std::u16string_view expected;
  };
  const Case cases[] = {
      {u"4,5,6,7,8,9", 3, 4, u"30 : ژمارهى خشتهكان "},
      {u"1,2,3,4,5,6,7,8,9", 0, 5, u"54 : ژمارهى خشتهكان "},
      {u"1,2,3", 4, 0, u"3 : ژمارهى خشتهكان "},
      // The secondary groups count their streams, whatever the list says.
      {u"12,11,10علمى,12,11,10ئهدبى", 7, 2, u"18 : ژمارهى خشتهكان "},
      {u"12,11,10,9,8,7علمى,ئهدبى", 8, 1, u"18 : ژمارهى خشتهكان "},
      {u"1,2,3", 4, -1, u"0 : ژمارهى خشتهكان "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableCount(c.gradeList, c.classGroupIndex, c.sectionsIndex), c.expected);
  }
}

TEST(GridLayoutTest, SectionRowsAreHalfTheSectionsRoundedUp) {
  // Equivalent to (n + 1) / 2, so 0 sections give 0 rows.
  EXPECT_EQ(sectionRowsFor(1), 1);
  EXPECT_EQ(sectionRowsFor(2), 1);
  EXPECT_EQ(sectionRowsFor(3), 2);
  EXPECT_EQ(sectionRowsFor(5), 3);
  EXPECT_EQ(sectionRowsFor(6), 3);
  EXPECT_EQ(sectionRowsFor(0), 0);
}

}  // namespace
}  // namespace kelvane::grid
