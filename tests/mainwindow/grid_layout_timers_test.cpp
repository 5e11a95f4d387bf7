/*
 * Tests the three grid layout timers, each run by arming its interval on the rig's scheduler and
 * then advancing simulated time. Timer2 lays out the section panels from the options window's
 * lists and arms Timer6. Timer3 lays out the bands, the scroll bar, the heading and the register's
 * class boxes from the mirrors and the school shape, and leaves the sections as they are. Timer6
 * places the day panels for the days off. Every timer that fires here sets its own interval back
 * to zero.
 */
#include "mainwindow/grid_layout_timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/mirrors_fixture.h"

namespace kelvane::mainwindow::testing {
namespace {

using namespace std::chrono_literals;
using grid::GridLayoutChange;
using options::OptionCombo;

// Class-group text parsed by grid::ClassGroup::fromText in the Timer3 test; that test's grade
// header and class box expectations rest on the group it parses to.
constexpr std::u16string_view kSecondary = u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى";

TEST(GridLayoutTimersTest, Timer2LaysOutFromTheOptionsWindowAndPlacesTheDaysLater) {
  MirrorsRig rig;
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, u"6=پوَلى 4,5,6");  // Label9 "4,5,6"
  // Timer3 is held at zero so that only Timer2 runs; a Timer3 tick would rewrite the scroll bar,
  // and the design-value check below would then fail.
  rig.scheduler.setInterval(TimerId::School1Timer3, 0);
  // The options window's own lists, not the mirrors, give the sections.
  rig.options.setComboIndex(OptionCombo::SectionsPerGrade, 4);  // five sections
  rig.options.setComboIndex(OptionCombo::ClassGroup, 5);        // grades 4-6
  // Taken before any tick, so the later equality shows that Timer2 left the scroll bar untouched.
  const grid::ScrollBarState design = rig.layout.VScroll1();

  rig.scheduler.setInterval(TimerId::School1Timer2, 50);
  // Advancing by exactly the interval lets Timer2 fire once.
  rig.advance(50ms);

  EXPECT_EQ(rig.layout.SectionCount(), 5);
  EXPECT_TRUE(rig.layout.sectionShown(3, 4));
  EXPECT_FALSE(rig.layout.sectionShown(3, 5));
  EXPECT_EQ(rig.layout.sectionPanel(4).left, 3075);
  EXPECT_EQ(rig.layout.BandLayout(), 2);
  // The group picked by index 5 hides grade column 0 and shows column 4.
  EXPECT_FALSE(rig.layout.cellShown(grid::CellIndex(0, 0, 0, grid::GradeColumn(0))));
  EXPECT_TRUE(rig.layout.cellShown(grid::CellIndex(0, 0, 0, grid::GradeColumn(4))));
  EXPECT_EQ(rig.mirrors.Label31(), u"15 : ژمارهى خشتهكان ");
  // Before the first Timer3 tick the scroll bar keeps its design values.
  EXPECT_EQ(rig.layout.VScroll1(), design);
  // Timer2 stops itself and arms Timer6 at 500 ms, so the day panels are placed on a later tick.
  EXPECT_EQ(rig.interval(TimerId::School1Timer2), 0);
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 500);
}

TEST(GridLayoutTimersTest, Timer3LaysOutFromTheMirrorsAndLeavesTheSectionsAlone) {
  MirrorsRig rig;
  // Six sections are laid out first, so the checks at the end can show that Timer3 does not apply
  // the shape's three sections.
  rig.layout.LayOutSectionPanels(6, rig.boxes);
  rig.shape.setSectionsPerGrade(3);
  rig.shape.setClassGroup(grid::ClassGroup::fromText(kSecondary));
  rig.shape.setHolidayCount(1);
  rig.mirrors.writeHeadingField(options::HeadingField::SchoolName, u"نموونه");
  // This font text empties the heading line, which the ASSERT confirms; the later search for the
  // school name then proves that Timer3 rewrote the heading.
  rig.mirrors.writeComboText(MirrorCombo::Font, u"!00 Qe-Lin K");  // empties the heading line
  ASSERT_EQ(rig.mirrors.L1(), u"");
  // Only box 1 is ticked, so the loop below can check that the ticks survive Timer3's change to
  // the boxes' visibility.
  for (int k = 1; k <= 72; ++k) rig.boxes.setClassBoxTicked(grid::ClassSlot(k), k == 1);

  rig.scheduler.setInterval(TimerId::School1Timer3, 100);
  rig.advance(100ms);

  // Three sections make two rows of panels: the scroll table takes its middle rows.
  EXPECT_EQ(rig.layout.SectionRows(), 2);
  EXPECT_EQ(rig.layout.BandLayout(), 1);
  EXPECT_EQ(rig.layout.VScroll1().max, 847);
  EXPECT_EQ(rig.layout.VScroll1().largeChange, 245);
  EXPECT_EQ(rig.layout.DayPanelHeight(), 7750);
  EXPECT_EQ(rig.layout.DayPanelBase(), 0);
  EXPECT_EQ(rig.layout.HeaderColor(), 0x8DB3E4u);
  EXPECT_EQ(rig.layout.gradeHeader(7, grid::GradeColumn(3)).caption, u"10 ئهدهبى");
  EXPECT_EQ(rig.layout.gradeHeader(7, grid::GradeColumn(8)).backColor, 0x8DB3E4u);
  EXPECT_NE(rig.mirrors.L1().find(u"نموونه"), std::u16string::npos);
  // The register's boxes follow the group's grade rows, all eight letters, ticks kept.
  for (int k = 1; k <= 72; ++k) {
    // A box is visible exactly when its slot's grade column is 3 or more.
    EXPECT_EQ(rig.boxes.box(k).visible, grid::ClassSlot(k).column().value() >= 3) << k;
    EXPECT_EQ(rig.boxes.box(k).ticked, k == 1) << k;
  }
  // The sections, SectionCount and the day panels are not Timer3's.
  EXPECT_TRUE(rig.layout.sectionShown(0, 5));
  EXPECT_EQ(rig.layout.SectionCount(), 6);
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 0);
  // Unlike Timer2, Timer3 leaves Timer6 unarmed.
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 0);
}

// The section count and group stay fixed while the days off change. One day off gives max 1259 and
// base 0. Two days off give max 1013 and move the base down by one day panel height, 10750.
TEST(GridLayoutTimersTest, ThreeSectionsOfAllGradesWithDaysOff) {
  MirrorsRig rig;
  rig.shape.setSectionsPerGrade(3);
  rig.shape.setClassGroup(grid::ClassGroup(1));
  for (const auto& [daysOff, max, base] :
       std::vector<std::tuple<int, int, int>>{{1, 1259, 0}, {2, 1013, 10750}}) {
    rig.shape.setHolidayCount(daysOff);
    // Called directly rather than through the scheduler, so each pass lays out once and at once.
    rig.timers.Timer3();
    EXPECT_EQ(rig.layout.VScroll1().max, max);
    EXPECT_EQ(rig.layout.VScroll1().largeChange, 245);
    EXPECT_EQ(rig.layout.DayPanelHeight(), 10750);
    EXPECT_EQ(rig.layout.DayPanelBase(), base);
  }
}

// Each request resets the interval to 100 ms before the last one has run out, 60 ms apart, so the
// wait restarts and only the final request fires. The counter counts only ScrollBar changes, one
// per layout.
TEST(GridLayoutTimersTest, ABurstOfRequestsCostsOneLayout) {
  MirrorsRig rig;
  rig.shape.setSectionsPerGrade(6);
  rig.shape.setClassGroup(grid::ClassGroup(1));
  int layouts = 0;
  const ScopedConnection connection = rig.layout.changed().connect([&](GridLayoutChange change) {
    if (change == GridLayoutChange::ScrollBar) ++layouts;
  });
  for (int i = 0; i < 3; ++i) {
    rig.scheduler.setInterval(TimerId::School1Timer3, 100);
    rig.advance(60ms);
  }
  // One second is enough for any pending Timer3 tick to fire.
  rig.advance(1s);
  EXPECT_EQ(layouts, 1);
}

// After startDesignIntervals, Timer6 fires within 10 ms, before the layout has a day height, and
// the later timers set that height to 15960 within the first second. Timer6 is re-armed once more
// so that it places the panels with the known height.
TEST(GridLayoutTimersTest, Timer6PlacesTheDayPanelsForTheDaysOffAndStops) {
  MirrorsRig rig;
  rig.shape.setSectionsPerGrade(6);
  rig.shape.setClassGroup(grid::ClassGroup(1));
  rig.shape.setHolidayCount(3);
  rig.timers.startDesignIntervals();
  rig.advance(10ms);
  // Placed before the layout knew the day height: all at the top.
  EXPECT_EQ(rig.layout.dayPanelTop(5), 0.0f);
  rig.advance(990ms);
  ASSERT_EQ(rig.layout.DayPanelHeight(), 15960);
  rig.scheduler.setInterval(TimerId::School1Timer6, 100);
  rig.advance(100ms);
  // With three days off, day i sits at (i − 2) · 15960, so day 2 is at 0, day 0 at −31920 and day
  // 5 at 47880.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rig.layout.dayPanelTop(i), (i - 2) * 15960.0f) << i;
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 0);
}

}  // namespace
}  // namespace kelvane::mainwindow::testing
