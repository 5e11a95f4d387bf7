/*
 * Tests the hand placement of a picked row-list item's subject into a picked grid cell, either by
 * List1DblClick or by Label16Click. Each test loads a school through the fixture, picks a cell and
 * an item as clicks do, and queues the answers the message port gives to yes/no questions. The
 * tests then check the cell's lesson, the recorded message boxes, the recount flag, the class-week
 * blink timer and the swap tool's back button. The cases cover replacing or clearing an occupied
 * cell, refusing a cell of another class-section, refusing a row with no lessons left or too many
 * placed, and an empty register.
 */
#include "mainwindow/hand_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/colors.h"
#include "hand_tools_fixture.h"
#include "mainwindow/cell_key.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_list_picking.h"
#include "mainwindow/row_status_list.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::kNo;
using testing::kQuestionStyle;
using testing::kYes;
using testing::taughtRow;

// The title of the yes/no question asked before a lesson is replaced.
constexpr std::u16string_view kChangeTitle = u"گوَرِين";
// The subject of the first row in schoolRows, which makes it item 1.
constexpr std::u16string_view kMaths = u"بيركارى";

// Items 1..5. Rows 1 and 2 share a teacher; rows 1 and 3 a class-section.
std::vector<reg::AssignmentRow> schoolRows() {
  // The arguments are teacher, subject, share, section and column. The last row has a share of 1,
  // which the refusal tests use up.
  return {taughtRow(u"ئازاد", u"بيركارى", u"3", 0, 0), taughtRow(u"ئازاد", u"كوردى", u"2", 1, 0),
          taughtRow(u"هيوا", u"ئينگليزى", u"2", 0, 0), taughtRow(u"هيوا", u"زانست", u"2", 0, 1),
          taughtRow(u"شوان", u"وهرزش", u"1", 2, 2)};
}

// The same class-section as items 1 and 3, so placing either one here is allowed.
const CellIndex kTarget = cellAt(1, 2, 0, 0);  // in the class-section of items 1 and 3

class HandPlacementTest : public HandToolsFixture {
 protected:
  // Every test of this fixture starts from these five rows.
  void SetUp() override { loadSchool(schoolRows()); }

  // Exactly one box must have been shown; the ASSERT stops the test before front() is read on an
  // empty list.
  void expectBox(std::u16string_view text, std::uint32_t style, std::u16string_view title) {
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, text);
    EXPECT_EQ(boxes().front().style, style);
    EXPECT_EQ(boxes().front().title, title);
  }
};

// One placement scenario. blockAfterPick writes the blocked text after the pick, answers are
// queued before the click, and applicationTitle picks the application's title for the question
// instead of kChangeTitle.
struct PlacementCase {
  const char* name;
  std::u16string_view before;  // the cell's lesson before the pick
  bool blockAfterPick;
  std::u16string_view item;  // the row's subject; empty: the free-period entry
  std::vector<int> answers;
  std::u16string_view after;
  std::u16string_view question;  // empty: nothing asked
  bool applicationTitle;
};

class PlacementCaseTest : public HandPlacementTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementCaseTest, WritesTheSubjectAsTheCellAndTheAnswerAllow) {
  const PlacementCase& c = GetParam();
  place(kTarget, c.before);
  // Lets the recount see the prepared lesson before the cell is picked.
  tick();
  pickCell(kTarget);
  // The BlockedAfterThePick case asks about the blocked text, so the placement reads the cell at
  // click time, not at pick time.
  if (c.blockAfterPick) place(kTarget, grid::kBlockedText);
  // An empty subject stands for item 0, the free-period entry.
  pickItem(c.item.empty() ? 0 : itemOf(c.item));
  // The answers are queued before the click; the message port hands them out as questions come.
  for (const int button : c.answers) answer(button);

  placement().List1DblClick();
  EXPECT_EQ(lesson(kTarget), c.after);
  if (c.question.empty()) {
    EXPECT_TRUE(boxes().empty());
  } else {
    expectBox(c.question, kQuestionStyle,
              c.applicationTitle ? m_state.messageBoxes.applicationTitle() : kChangeTitle);
  }
  // Every case, placed or declined, disables the back button exactly once.
  EXPECT_EQ(swapTool.backButtonDisabled, 1);
}

// A free cell or the same subject is written without a question. An occupied cell is replaced only
// on yes. The free-period entry clears an occupied cell only on yes, under the application's
// title, and asks nothing on a free cell.
INSTANTIATE_TEST_SUITE_P(
    Cells, PlacementCaseTest,
    ::testing::Values(
        PlacementCase{"FreeCell", u"", false, kMaths, {}, u"بيركارى", u"", false},
        PlacementCase{"OccupiedYes",
                      u"ئينگليزى",
                      false,
                      kMaths,
                      {kYes},
                      u"بيركارى",
                      u"ئايه دهتهويَت وانهى  -  ئينگليزى\r\n به وانهى  -  بيركارى  -  بگوَرم ",
                      false},
        PlacementCase{"OccupiedNo",
                      u"ئينگليزى",
                      false,
                      kMaths,
                      {kNo},
                      u"ئينگليزى",
                      u"ئايه دهتهويَت وانهى  -  ئينگليزى\r\n به وانهى  -  بيركارى  -  بگوَرم ",
                      false},
        PlacementCase{"SameSubject", u"بيركارى", false, kMaths, {}, u"بيركارى", u"", false},
        PlacementCase{"BlockedAfterThePick",
                      u"",
                      true,
                      kMaths,
                      {kYes},
                      u"بيركارى",
                      u"ئايه دهتهويَت وانهى  -  #####\r\n به وانهى  -  بيركارى  -  بگوَرم ",
                      false},
        PlacementCase{"FreePeriodYes",
                      u"ئينگليزى",
                      false,
                      u"",
                      {kYes},
                      u"",
                      u" ئايه دهتهويَت وانهى ( ئينگليزى ) رِهشكهيهوه  ",
                      true},
        PlacementCase{"FreePeriodNo",
                      u"ئينگليزى",
                      false,
                      u"",
                      {kNo},
                      u"ئينگليزى",
                      u" ئايه دهتهويَت وانهى ( ئينگليزى ) رِهشكهيهوه  ",
                      true},
        PlacementCase{"FreePeriodOnAFreeCell", u"", false, u"", {}, u"", u"", false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
      return std::string(info.param.name);
    });

// With no cell picked, the message is shown, the back button is left alone and no cell is written.
TEST_F(HandPlacementTest, WithNoCellPickedNothingIsPlaced) {
  pickItem(itemOf(kMaths));
  placement().List1DblClick();
  expectBox(kNoCellPickedMessage, MessageStyleBase, kNoCellPickedTitle);
  EXPECT_EQ(swapTool.backButtonDisabled, 0);
  for (const grid::GridCell& cell : grid().cells()) ASSERT_TRUE(cell.lessonText.empty());
}

// Items 1 and 2 share a teacher, so the same period in two sections is a clash. The placement
// writes only the lesson; the next recount fills in the teacher captions, cuts the remaining
// counts from 3 to 2 and from 2 to 1, and marks both cells.
TEST_F(HandPlacementTest, APlacedLessonIsCountedByTheNextRecountWhichMarksTheClashItMakes) {
  const CellIndex first = cellAt(3, 5, 0, 0);
  const CellIndex second = cellAt(3, 5, 1, 0);  // the same period, the same teacher
  pickCell(first);
  pickItem(itemOf(kMaths));
  placement().List1DblClick();
  pickCell(second);
  pickItem(itemOf(u"كوردى"));
  placement().List1DblClick();
  EXPECT_EQ(lesson(second), u"كوردى");
  EXPECT_TRUE(grid().cell(first).teacherCaption.empty());

  tick();
  EXPECT_EQ(grid().cell(first).teacherCaption, u"ئازاد");
  EXPECT_EQ(grid().cell(second).teacherCaption, u"ئازاد");
  EXPECT_EQ(rowList().remaining(itemOf(kMaths)), 2);
  EXPECT_EQ(rowList().remaining(itemOf(u"كوردى")), 1);
  for (const CellIndex cell : {first, second}) {
    EXPECT_TRUE(grid::isClashMark(labelColor(cell)));
  }
  EXPECT_TRUE(boxes().empty());
}

// No cell is picked here, so the flag is turned on even though nothing is placed.
TEST_F(HandPlacementTest, TheDoubleClickTurnsTheRecountOn) {
  m_mainWindow.recountRequest().setFlag(false);
  pickItem(itemOf(kMaths));
  placement().List1DblClick();
  EXPECT_TRUE(m_mainWindow.recountRequest().flag());
}

// The picked cell lies outside item 1's class-section. The refusal leaves the cell empty and arms
// Timer25 at kClassWeekBlinkStart. The blink list holds the row's own class-section cells day by
// day, at index kPeriodCount · day + period.
TEST_F(HandPlacementTest, ACellOfAnotherClassSectionIsRefusedAndTheRowsClassBlinks) {
  const CellIndex elsewhere = cellAt(2, 3, 1, 1);
  pickCell(elsewhere);
  pickItem(itemOf(kMaths));
  placement().List1DblClick();
  expectBox(
      u" توَ ( پۆلى2-هۆبهى ب )ت ...... هه لَبژاردوه , هى ئهم پوَله نيه \r\n\r\n"
      u"  هى  :  (  پۆلى1-هۆبهى أ )  ه     ",
      MessageStyleBase + message_style::kIconExclamation, u" هه لَهى بوَل ");
  EXPECT_TRUE(lesson(elsewhere).empty());
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer25), kClassWeekBlinkStart);
  const auto& blink = m_mainWindow.recount().classWeekBlink().ClassBlinkCells();
  for (int day = 0; day < grid::kDayCount; ++day) {
    for (int period = 0; period < grid::kPeriodCount; ++period) {
      EXPECT_EQ(blink[static_cast<std::size_t>(grid::kPeriodCount * day + period)],
                cellAt(day, period, 0, 0));
    }
  }
  EXPECT_EQ(swapTool.backButtonDisabled, 0);
}

// Unlike the double-click in the SameSubject case, the button asks even when the subject is the
// same, and it does not turn the recount flag on. On a cell of another class-section its message
// carries extra padding and Timer25 stays at zero, so nothing blinks.
TEST_F(HandPlacementTest, TheButtonAsksAlsoForTheSameSubjectAndNeitherBlinksNorTurnsTheRecountOn) {
  place(kTarget, u"بيركارى");
  pickCell(kTarget);
  pickItem(itemOf(kMaths));
  answer(kYes);
  m_mainWindow.recountRequest().setFlag(false);
  placement().Label16Click();
  expectBox(u"ئايه دهتهويَت وانهى  -  بيركارى\r\n به وانهى  -  بيركارى  -  بگوَرم ", kQuestionStyle,
            kChangeTitle);
  EXPECT_FALSE(m_mainWindow.recountRequest().flag());
  m_mainWindow.recountRequest().setFlag(true);

  // Clearing the boxes makes the next expectBox count only the second click's box.
  boxes().clear();
  pickCell(cellAt(2, 3, 1, 1));
  pickItem(itemOf(kMaths));
  placement().Label16Click();
  expectBox(
      u" توَ ( پۆلى2-هۆبهى ب )ت ...... هه لَبژاردوه , هى ئهم پوَله نيه \r\n\r\n"
      u"                   "
      u"  هى  :  (  پۆلى1-هۆبهى أ )  ه     ",
      MessageStyleBase + message_style::kIconExclamation, u" هه لَهى بوَل ");
  EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer25), 0);
}

// Item 0, the free-period entry, makes the button show nothing and keep the lesson.
TEST_F(HandPlacementTest, TheButtonDoesNothingForTheFreePeriodEntry) {
  place(kTarget, u"بيركارى");
  pickCell(kTarget);
  pickItem(0);
  placement().Label16Click();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(lesson(kTarget), u"بيركارى");
}

// Row 5 has a share of 1. Once it is placed and recounted, nothing remains, so the double-click is
// refused with the finished message, which shows the share and the remaining count 0. After a
// second placement the remaining count is −1, and the button refuses with the too-many message.
TEST_F(HandPlacementTest, ARowWithNoLessonLeftOrTooManyPlacedIsRefused) {
  const CellIndex first = cellAt(0, 0, 2, 2);
  const CellIndex second = cellAt(1, 0, 2, 2);
  place(first, u"وهرزش");
  tick();
  pickCell(second);
  pickItem(itemOf(u"وهرزش"));
  placement().List1DblClick();
  expectBox(
      u"ئهم وانهيه كوَتايى پيَهاتووه هيچ وانهيهكى نهماوه - وهرزش\r\n\r\n"
      u"شوان        وهرزش        1= 0",
      MessageStyleBase, u"ئاكَادار");
  EXPECT_TRUE(lesson(second).empty());

  boxes().clear();
  place(second, u"وهرزش");
  tick();
  pickItem(itemOf(u"وهرزش"));
  placement().Label16Click();
  expectBox(u"1-  =    وانه زيادت داخيلكردوه له وهرزش\r\n\r\nشوان        وهرزش        1= -1",
            MessageStyleBase, u"هه لَه");
}

// Two periods on each day place twelve lessons, so the ASSERT's −11 is the share of 1 less twelve;
// a two-digit overrun is still refused.
TEST_F(HandPlacementTest, CountsBelowMinusNineAreStillRefused) {
  for (int day = 0; day < grid::kDayCount; ++day) {
    for (int period = 0; period < 2; ++period) place(cellAt(day, period, 2, 2), u"وهرزش");
  }
  tick();
  ASSERT_EQ(rowList().remaining(itemOf(u"وهرزش")), -11);
  pickCell(cellAt(2, 5, 2, 2));
  pickItem(itemOf(u"وهرزش"));
  placement().List1DblClick();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(boxes().front().text.starts_with(u"11-  = "));
  EXPECT_TRUE(lesson(cellAt(2, 5, 2, 2)).empty());
}

TEST_F(HandPlacementTest, TheButtonWithNoItemPickedShowsTheFinishedMessageWithNoSubject) {
  pickCell(kTarget);
  // Index -1 stands for no item picked; the finished message then has an empty subject.
  pickItem(-1);
  placement().Label16Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(
      boxes().front().text.starts_with(u"ئهم وانهيه كوَتايى پيَهاتووه هيچ وانهيهكى نهماوه - \r\n"));
  EXPECT_TRUE(lesson(kTarget).empty());
}

class EmptyRegisterPlacementTest : public HandToolsFixture {};

// With an empty register the button shows the empty-register message, and the double-click adds no
// box and places nothing.
TEST_F(EmptyRegisterPlacementTest, TheButtonTellsThatTheRegisterIsEmpty) {
  loadSchool({});
  pickCell(kTarget);
  placement().Label16Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes().front().text, kEmptyRegisterMessage);
  EXPECT_EQ(boxes().front().title, kEmptyRegisterTitle);
  EXPECT_EQ(boxes().front().style, MessageStyleBase);
  placement().List1DblClick();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(lesson(kTarget).empty());
}

}  // namespace
}  // namespace kelvane::mainwindow
