/*
 * Tests what a click and a mouse release on grid cells do through the cell-picking handler: which
 * cell becomes the selected one, how the label colours follow, what the status text from Label15
 * shows, which row the row list selects, what the swap tool records and what focus the release
 * returns. Each test starts from a school of two taught rows, and SetUp has already picked one
 * cell, so every check is made against that earlier pick. A parameterised suite covers a lesson
 * cell, an empty cell and a blocked cell. Further tests cover the day named in the status,
 * repeated releases, clash colours, a pending recount and the swap panel's candidate painting.
 */
#include "mainwindow/cell_picking.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/colors.h"
#include "hand_tools_fixture.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"
#include "options/options_window_model.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::taughtRow;

// The cell SetUp picks before each test. A later click either moves the selection off it, which
// puts its label back to the teacher colour, or leaves it selected.
const CellIndex kEarlierPick = cellAt(4, 0, 0, 0);

class CellPickingTest : public HandToolsFixture {
 protected:
  // Places a lesson in kEarlierPick and calls tick() before clicking it. The ASSERT stops the test
  // at once if that starting pick failed, because every later colour check compares against it.
  void SetUp() override {
    loadSchool(
        {taughtRow(u"ئازاد", u"بيركارى", u"3", 0, 0), taughtRow(u"هيوا", u"ئينگليزى", u"2", 1, 0)});
    place(kEarlierPick, u"بيركارى");
    tick();
    cellPicking().CellClick(kEarlierPick);
    ASSERT_EQ(labelColor(kEarlierPick), grid::SelectedColor);
  }
};

// One row of the parameterised table: the text placed in the clicked cell and what is expected
// after the click and after the release. The lambda in INSTANTIATE_TEST_SUITE_P turns name into
// the test-name suffix.
struct PickCase {
  const char* name;
  std::u16string_view lesson;
  bool picked;                      // the click makes it the selected cell
  std::u16string_view listSubject;  // the row picked in the list after the release
  // std::nullopt means the release returns no focus at all.
  std::optional<bool> selectText;   // the release focuses it, selecting its text
  bool lastClicked;                 // the release records it as the last clicked cell
};

class CellPickCaseTest : public CellPickingTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(CellPickCaseTest, ClickAndReleaseFollowWhatTheCellHolds) {
  const PickCase& pick = GetParam();
  const CellIndex cell = cellAt(2, 3, 1, 0);
  place(cell, pick.lesson);
  tick();
  // Captured before the click so that the unpicked case can check the status text was left alone.
  const std::u16string before = cellPicking().Label15();
  // Puts the row list on the first lesson's row so the release's effect shows: the Free and
  // Blocked cases leave it there, and the Lesson case moves it to the placed lesson's row.
  pickItem(itemOf(u"بيركارى"));

  cellPicking().CellClick(cell);
  EXPECT_EQ(picks().SelectedCell(), pick.picked ? cell : kEarlierPick);
  EXPECT_EQ(labelColor(kEarlierPick), pick.picked ? grid::TeacherLabelColor : grid::SelectedColor);
  if (pick.picked) {
    EXPECT_EQ(labelColor(cell), grid::SelectedColor);
    EXPECT_EQ(cellPicking().Label15(), u"رِوَژى دوو شـهممـه  ,  پوَلى1-هوَبهى ب , وانهى 4");
    // The new pick is appended to what the swap tool recorded. SetUp's click left one entry, so a
    // click that picks nothing must leave the size at 1.
    EXPECT_EQ(swapTool.picks.back(), cell);
  } else {
    EXPECT_EQ(cellPicking().Label15(), before);
    EXPECT_EQ(swapTool.picks.size(), 1u);
  }

  const std::optional<CellFocus> focus = cellPicking().CellMouseUp(cell, CellControl::LessonBox);
  EXPECT_EQ(rowList().selectedIndex(), itemOf(pick.listSubject));
  if (pick.selectText) {
    EXPECT_EQ(focus, (CellFocus{cell, *pick.selectText}));
  } else {
    EXPECT_FALSE(focus);
  }
  // Only the Lesson case records the cell as last clicked. The Free and Blocked cases leave it
  // empty.
  EXPECT_EQ(picks().LastClickedCell(),
            pick.lastClicked ? std::optional(cell) : std::optional<CellIndex>());
}

// Lesson: the cell is picked and its release selects its text. Free: the empty cell is picked but
// the release gives no focus. Blocked: the cell is not picked, yet the release still focuses it
// with its text selected.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellPickCaseTest,
    ::testing::Values(PickCase{"Lesson", u"ئينگليزى", true, u"ئينگليزى", true, true},
                      PickCase{"Free", u"", true, u"بيركارى", std::nullopt, false},
                      PickCase{"Blocked", u"#####", false, u"بيركارى", true, false}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// With Friday and Thursday off the second panel is headed Saturday: the
// status names the day the panel is headed with.
TEST_F(CellPickingTest, TheStatusNamesTheDayThePanelIsHeadedWith) {
  m_optionsWindow.setDayOff(6, true);
  const CellIndex cell = cellAt(1, 3, 1, 0);
  cellPicking().CellClick(cell);
  // Compares the status against the panel's own heading rather than a fixed day, so the two must
  // agree.
  EXPECT_EQ(m_mainWindow.dayLabels().Lab(2), options::kDayHeaderNames[1]);
  EXPECT_EQ(cellPicking().Label15(), u"رِوَژى شـهممـه  ,  پوَلى1-هوَبهى ب , وانهى 4");
}

TEST_F(CellPickingTest, ASecondReleaseOnTheSameCellKeepsTheCaretUnlessItWasABlockedBox) {
  const CellIndex lesson = cellAt(0, 1, 0, 0);
  place(lesson, u"بيركارى");
  // The first release on a lesson box selects its text. A second release, this time from the same
  // cell's teacher label, keeps the caret instead.
  EXPECT_EQ(cellPicking().CellMouseUp(lesson, CellControl::LessonBox), (CellFocus{lesson, true}));
  EXPECT_EQ(cellPicking().CellMouseUp(lesson, CellControl::TeacherLabel),
            (CellFocus{lesson, false}));

  const CellIndex blocked = cellAt(0, 6, 0, 0);
  place(blocked, grid::kBlockedText);
  EXPECT_EQ(cellPicking().CellMouseUp(blocked, CellControl::LessonBox), (CellFocus{blocked, true}));
  // A blocked box selects its text on every release, even when the release is repeated.
  EXPECT_EQ(cellPicking().CellMouseUp(blocked, CellControl::LessonBox), (CellFocus{blocked, true}));
  // The teacher label records the blocked cell.
  EXPECT_EQ(cellPicking().CellMouseUp(blocked, CellControl::TeacherLabel),
            (CellFocus{blocked, true}));
  EXPECT_EQ(picks().LastClickedCell(), blocked);
  // Once the blocked cell is the last clicked one, a further teacher-label release keeps the
  // caret, as it does for any other cell.
  EXPECT_EQ(cellPicking().CellMouseUp(blocked, CellControl::TeacherLabel),
            (CellFocus{blocked, false}));
}

TEST_F(CellPickingTest, AReleaseOnAFreeCellMovesTheListOffTheFreePeriodEntry) {
  // The row list starts at index 0, and the release on a free cell is expected to move it to index
  // 1.
  pickItem(0);
  cellPicking().CellMouseUp(cellAt(1, 1, 1, 1), CellControl::TeacherLabel);
  EXPECT_EQ(rowList().selectedIndex(), 1);
}

TEST_F(CellPickingTest, AClashMarkStaysRedWhenItsCellIsPicked) {
  const CellIndex other = cellAt(4, 0, 3, 5);
  // The label is marked as a clash before the click, so the test sees whether picking replaces
  // that colour with the selected colour.
  grid().setLabelColor(other, grid::ClashColor);
  cellPicking().CellClick(other);
  EXPECT_EQ(labelColor(other), grid::ClashColor);
  EXPECT_EQ(labelColor(kEarlierPick), grid::TeacherLabelColor);
  EXPECT_EQ(picks().SelectedCell(), other);
}

TEST_F(CellPickingTest, APendingRecountIsAskedForByTheNextPickOfACellThatIsNotBlocked) {
  const CellIndex blocked = cellAt(3, 3, 3, 3);
  place(blocked, grid::kBlockedText);
  tick();
  picks().setPendingRecount(true);
  // An unusual countdown shows whether a click touched the request. The blocked pick leaves it at
  // -4, while the next ordinary pick sets it to 1 and clears the pending flag.
  m_mainWindow.recountRequest().setCountdown(-4);
  cellPicking().CellClick(blocked);
  EXPECT_TRUE(picks().PendingRecount());
  EXPECT_EQ(m_mainWindow.recountRequest().countdown(), -4);

  cellPicking().CellClick(cellAt(3, 2, 3, 3));
  EXPECT_FALSE(picks().PendingRecount());
  EXPECT_EQ(m_mainWindow.recountRequest().countdown(), 1);
}

TEST_F(CellPickingTest, WithTheSwapPanelOpenTheReleasePaintsTheCandidatesOfTheFirstPicksClass) {
  const CellIndex blocked = cellAt(5, 6, 2, 7);
  place(blocked, grid::kBlockedText);
  const CellIndex lesson = cellAt(1, 4, 2, 7);
  place(lesson, u"كوردى");
  const CellIndex released = cellAt(0, 0, 3, 3);
  // The 42 cells of a class-section's week share their place in a period.
  const auto candidatesIn = [this](CellIndex anchor) {
    // Starts at the anchor's remainder modulo kCellsPerPeriod and steps by kCellsPerPeriod up to
    // kCellCount, counting the boxes that have the candidate colour.
    int count = 0;
    for (int i = anchor.value() % grid::kCellsPerPeriod; i < grid::kCellCount;
         i += grid::kCellsPerPeriod) {
      count += boxColor(CellIndex(i)) == grid::CandidateColor ? 1 : 0;
    }
    return count;
  };

  // With no first pick set in the swap tool, the release paints every cell of the released cell's
  // class and none of the lesson's class.
  swapTool.open = true;
  cellPicking().CellMouseUp(released, CellControl::TeacherLabel);
  EXPECT_EQ(candidatesIn(released), 42);
  EXPECT_EQ(candidatesIn(lesson), 0);

  // Once the swap tool has a first pick, the candidates follow that pick's class instead: 41 of
  // them are painted, while the blocked box keeps its blocked colour.
  swapTool.first = lesson;
  cellPicking().CellMouseUp(released, CellControl::TeacherLabel);
  EXPECT_EQ(candidatesIn(lesson), 41);
  EXPECT_EQ(boxColor(blocked), grid::BlockedColor);
}

}  // namespace
}  // namespace kelvane::mainwindow
