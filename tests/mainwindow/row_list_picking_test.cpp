/*
 * Tests RowListPicking by picking items of the row status list and checking grid cell colours, the
 * labels, the tooltip, the marker timer and the instruction box. SetUp loads three rows, places
 * their lessons plus a blank-free stray lesson and a block, then calls tick() so every test starts
 * from the same grid. Tests pick through pickItem, using itemOf to find an item by its subject
 * text; item 0 is the free period entry. expectMatches walks all kCellCount cells, so one call
 * checks both the cells that must match and every cell that must keep its own colour. Check1, key
 * and mouse releases and the swap panel's state are then changed to see how the same pick
 * recolours the grid.
 */
#include "mainwindow/row_list_picking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/colors.h"
#include "grid/grid_scroll.h"
#include "hand_tools_fixture.h"
#include "mainwindow/instruction_box.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::taughtRow;

// Item 1: a row of the first class-section of grade 1; item 2: the same
// teacher in the second; item 3: another teacher in the first.
const CellIndex kRowLesson = cellAt(0, 1, 0, 0);
// The maths row's second lesson, so that picking the row must colour two cells and not just the
// first one found.
const CellIndex kRowLessonLater = cellAt(3, 6, 0, 0);
// A lesson of the maths teacher in another class-section; only Check1 makes picking the maths row
// colour it.
const CellIndex kSameTeacher = cellAt(2, 2, 1, 0);
// Another teacher's lesson in the maths row's class-section; the release tests tint it with
// ClassHighlightColor.
const CellIndex kSameClass = cellAt(4, 0, 0, 0);
// A blocked cell, used to show that the class-section tint leaves BlockedColor in place.
const CellIndex kBlocked = cellAt(5, 6, 0, 0);
const CellIndex kStray = cellAt(1, 1, 3, 3);  // a lesson no row owns

// These must equal the subject texts placed in SetUp, since itemOf finds items by them.
constexpr std::u16string_view kMaths = u"بيركارى";
constexpr std::u16string_view kKurdish = u"كوردى";
constexpr std::u16string_view kEnglish = u"ئينگليزى";

class RowListPickingTest : public HandToolsFixture {
 protected:
  void SetUp() override {
    // The maths row's count field is "3" with two lessons placed, which is why its tooltip later
    // reads 3 against 1.
    loadSchool({taughtRow(u"ئازاد", u"بيركارى", u"3", 0, 0),
                taughtRow(u"ئازاد", u"كوردى", u"2", 1, 0),
                taughtRow(u"هيوا", u"ئينگليزى", u"2", 0, 0)});
    place(kRowLesson, u"بيركارى");
    place(kRowLessonLater, u"بيركارى");
    place(kSameTeacher, u"كوردى");
    place(kSameClass, u"ئينگليزى");
    place(kBlocked, grid::kBlockedText);
    // Its subject belongs to no row, so no pick may colour it and it keeps the colour of its
    // content.
    place(kStray, u"زانست");
    tick();
  }

  // Every cell is MatchColor exactly when `matches` says so, else the colour of its content.
  void expectMatches(const std::function<bool(CellIndex)>& matches) {
    // ASSERT_EQ stops at the first wrong cell, and the streamed index names it.
    for (int i = 0; i < grid::kCellCount; ++i) {
      const CellIndex cell(i);
      const grid::Color expected =
          matches(cell) ? grid::MatchColor : grid::textBoxColorFor(lesson(cell));
      ASSERT_EQ(boxColor(cell), expected) << "cell " << i;
    }
  }
};

TEST_F(RowListPickingTest, PickingARowColoursExactlyItsLessons) {
  pickItem(itemOf(kMaths));
  // The maths teacher's Kurdish lesson stays uncoloured without Check1.
  expectMatches([](CellIndex cell) { return cell == kRowLesson || cell == kRowLessonLater; });
}

TEST_F(RowListPickingTest, WithCheck1PickingARowColoursEveryLessonOfItsTeacher) {
  // Check1 widens the match from the row's lessons to every lesson of its teacher.
  rowListPicking().setCheck1(true);
  pickItem(itemOf(kMaths));
  expectMatches([](CellIndex cell) {
    return cell == kRowLesson || cell == kRowLessonLater || cell == kSameTeacher;
  });
  // Clearing Check1 recolours at once, with no new pick needed.
  rowListPicking().setCheck1(false);
  expectMatches([](CellIndex cell) { return cell == kRowLesson || cell == kRowLessonLater; });
}

TEST_F(RowListPickingTest, TheFreePeriodEntryColoursExactlyTheFreeCells) {
  pickItem(0);
  // Blocked cells hold text, so only truly empty cells match the free period entry.
  expectMatches([this](CellIndex cell) { return lesson(cell).empty(); });
  // Picking the free period entry starts School1Timer21 at kMarkerInterval; picking a row stops
  // it, and its interval reads 0.
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer21), kMarkerInterval);
  pickItem(itemOf(kKurdish));
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer21), 0);
}

TEST_F(RowListPickingTest, Check1WithTheFreePeriodEntryColoursTheCellsWithoutATeacher) {
  pickItem(0);
  rowListPicking().setCheck1(true);
  // With Check1 the free period entry matches cells whose teacherCaption is empty rather than
  // cells with no lesson.
  expectMatches([this](CellIndex cell) { return grid().cell(cell).teacherCaption.empty(); });
  EXPECT_EQ(rowListPicking().ToolTipText(), kFreePeriodToolTip);
}

TEST_F(RowListPickingTest, ARowShowsItsFieldsAndItsCountsInTheToolTip) {
  pickItem(itemOf(kMaths));
  const RowListPicking& picking = rowListPicking();
  // La(0), La(1) and La(2) show the teacher, subject and count fields of the picked row.
  EXPECT_EQ(picking.La(0), u"ئازاد");
  EXPECT_EQ(picking.La(1), u"بيركارى");
  EXPECT_EQ(picking.La(2), u"3");
  EXPECT_EQ(picking.Label30(), u" [1] أ ");
  EXPECT_EQ(picking.Label35(), u"0");
  EXPECT_EQ(picking.ToolTipText(),
            u"ئازاد          وانه بيركارى    3= پشكى ههيه    و    1=پشكى ماوه ");
  // The pick is also recorded in picks, by the same item index.
  EXPECT_EQ(picks().PickedRowIndex(), itemOf(kMaths));

  // Check1 switches the tooltip to a second wording that keeps the same 3 and 1.
  rowListPicking().setCheck1(true);
  EXPECT_EQ(picking.ToolTipText(),
            u"ئازاد          وانهى بيركارى    3= پشكى ههيه    وه    1= پشكى ماوهتهوه");
  EXPECT_EQ(rowList().selectedIndex(), itemOf(kMaths));
}

TEST_F(RowListPickingTest, Check1ShowsTheInstructionBoxAndResetsTheTeacherLabels) {
  pickItem(itemOf(kMaths));
  // The clash colour is set first so that the reset to TeacherLabelColor by Check1 can be seen.
  grid().setLabelColor(kSameClass, grid::ClashColor);
  rowListPicking().setCheck1(true);
  const InstructionBox& box = m_mainWindow.instructionBox();
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.place(), (TwipsRect{8700, 1100, 1800, 700}));
  EXPECT_EQ(box.text(),
            u"دهستنيشان كردنى وانهى\r\n   ماموهستا ياخود ههموو   \r\n     وانهكانى ماموهستا     ");
  EXPECT_EQ(labelColor(kSameClass), grid::TeacherLabelColor);
  // EXPECT_GE because the popup may be hidden more than once on the way.
  EXPECT_GE(swapTool.popupHidden, 1);

  rowListPicking().setCheck1(false);
  EXPECT_FALSE(box.shown());
}

TEST_F(RowListPickingTest, Check1AsksForARecountUnlessOneIsPending) {
  RecountRequest& request = m_mainWindow.recountRequest();
  // -7 is a value no request would leave behind, so an untouched countdown can be told from one
  // set to 1.
  request.setCountdown(-7);
  picks().setPendingRecount(true);
  rowListPicking().setCheck1(true);
  // While a recount is pending, Check1 leaves the countdown alone.
  EXPECT_EQ(request.countdown(), -7);
  picks().setPendingRecount(false);
  rowListPicking().setCheck1(false);
  // Turning Check1 off also asks for a recount, setting the countdown to 1.
  EXPECT_EQ(request.countdown(), 1);
}

TEST_F(RowListPickingTest, APendingRecountIsAskedForByTheNextListPick) {
  RecountRequest& request = m_mainWindow.recountRequest();
  request.setCountdown(-7);
  picks().setPendingRecount(true);
  // A list pick both asks for the pending recount and clears the pending flag.
  pickItem(itemOf(kEnglish));
  EXPECT_EQ(request.countdown(), 1);
  EXPECT_FALSE(picks().PendingRecount());
}

TEST_F(RowListPickingTest, AReleaseOrAnArrowKeyTintsTheOtherLessonsOfTheRowsClassSection) {
  pickItem(itemOf(kMaths));
  // Key code 37 does not tint the class-section.
  rowListPicking().List1KeyUp(37);
  EXPECT_EQ(boxColor(kSameClass), grid::LessonColor);

  // kKeyDown tints the other lessons of the row's class-section, while matched, blocked and
  // other-section cells keep their colours.
  rowListPicking().List1KeyUp(grid::kKeyDown);
  EXPECT_EQ(boxColor(kSameClass), ClassHighlightColor);
  EXPECT_EQ(boxColor(kRowLesson), grid::MatchColor);
  EXPECT_EQ(boxColor(kBlocked), grid::BlockedColor);
  EXPECT_EQ(boxColor(kSameTeacher), grid::LessonColor);

  // Picking another row and back, then a mouse release, tints the class-section just as the key
  // did.
  pickItem(itemOf(kKurdish));
  pickItem(itemOf(kMaths));
  rowListPicking().List1MouseUp();
  EXPECT_EQ(boxColor(kSameClass), ClassHighlightColor);
}

TEST_F(RowListPickingTest, WithTheSwapPanelOpenTheReleaseMarksTheFirstPicksCandidates) {
  pickItem(itemOf(kMaths));
  // With the swap panel open but no first pick set, a release tints nothing.
  swapTool.open = true;
  rowListPicking().List1MouseUp();
  EXPECT_EQ(boxColor(kSameClass), grid::LessonColor);

  // Once the swap tool has a first pick, the release marks candidates with CandidateColor instead
  // of the class-section tint, and matches stay.
  swapTool.first = kSameClass;
  rowListPicking().List1MouseUp();
  EXPECT_EQ(boxColor(kSameClass), grid::CandidateColor);
  EXPECT_EQ(boxColor(kRowLesson), grid::MatchColor);
}

TEST_F(RowListPickingTest, TheMarkerBreathesWhileTheFreePeriodEntryIsPicked) {
  pickItem(0);
  std::vector<std::u16string> marks;
  // Label30 grows by one space per tick from "[]" up to eight spaces, then narrows: marks[8] has 8
  // spaces and marks[9] has 7.
  for (int k = 0; k < 11; ++k) {
    advance(std::chrono::milliseconds(kMarkerInterval));
    marks.push_back(rowListPicking().Label30());
  }
  EXPECT_EQ(marks[0], u"[]");
  EXPECT_EQ(marks[1], u"[ ]");
  EXPECT_EQ(marks[8], u"[        ]");
  EXPECT_EQ(marks[9], u"[       ]");
  // A row pick replaces the marker with the row's own label.
  pickItem(itemOf(kMaths));
  EXPECT_EQ(rowListPicking().Label30(), u" [1] أ ");
}

TEST_F(RowListPickingTest, TheMarkerResumesFromItsWidthWhenTheFreePeriodEntryIsPickedAgain) {
  pickItem(0);
  // The first tick shows "[]", so four ticks reach a width of 3.
  for (int k = 0; k < 4; ++k) advance(std::chrono::milliseconds(kMarkerInterval));
  ASSERT_EQ(rowListPicking().Label30(), u"[   ]");
  pickItem(itemOf(kMaths));
  // These five intervals pass with the timer stopped, so the width stays at 3.
  advance(std::chrono::milliseconds(5 * kMarkerInterval));
  pickItem(0);
  advance(std::chrono::milliseconds(kMarkerInterval));
  // The marker resumes at width 3 and grows to 4 instead of restarting at "[]".
  EXPECT_EQ(rowListPicking().Label30(), u"[    ]");
}

TEST_F(RowListPickingTest, AListOfOneItemLosesItsSelection) {
  // Clearing first leaves exactly one item in the list.
  rowList().clear();
  rowList().ensureCount(1);
  pickItem(0);
  EXPECT_EQ(rowList().selectedIndex(), -1);
}

}  // namespace
}  // namespace kelvane::mainwindow
