/*
 * Tests SchoolRuleCommands: Label45Click fixes lessons by the school rule, Label3Click clears the
 * grid, and applyAfterRun adds the rule's blocks without asking. loadWith loads a number of rows
 * with five periods per day and places an early lesson, a late lesson and a typed block. Answers
 * are queued with answer() before a command runs, boxes() records the questions it asked, and
 * expectGrid compares every cell with the grid one of the Expect values describes.
 */
#include "mainwindow/school_rule_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/colors.h"
#include "hand_tools_fixture.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_totals.h"
#include "register/workload_summary.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::kNo;
using testing::kQuestionStyle;
using testing::kYes;
using testing::taughtRow;

// Cells at this period or later are the ones the rule blocks.
constexpr int kPeriodsPerDay = 5;

const CellIndex kEarlyLesson = cellAt(2, 1, 3, 4);
const CellIndex kLateLesson = cellAt(4, 6, 0, 8);  // beyond the periods per day
const CellIndex kTypedBlock = cellAt(1, 2, 5, 6);  // a block the rule does not make

// What the grid holds after a command.
enum class Expect {
  Unchanged,    // as written
  RuleCleared,  // the rule's blocks in place of the others
  RuleAdded,    // the rule's blocks beside the others
  Empty,
};

// One teacher with subjects numbered by k, spread over the sections by k % kSectionCount.
std::vector<reg::AssignmentRow> rows(int count) {
  std::vector<reg::AssignmentRow> result;
  for (int k = 0; k < count; ++k) {
    // Only single-digit suffixes come out, which holds for the counts used here.
    result.push_back(taughtRow(u"هيوا", u"وانه" + std::u16string(1, char16_t(u'0' + k)), u"2",
                               k % grid::kSectionCount, 0));
  }
  return result;
}

class SchoolRuleCommandsTest : public HandToolsFixture {
 protected:
  void loadWith(int rowCount) {
    loadSchool(rows(rowCount), kPeriodsPerDay);
    place(kEarlyLesson, u"بيركارى");
    place(kLateLesson, u"كوردى");
    place(kTypedBlock, grid::kBlockedText);
    tick();
  }
  SchoolRuleCommands& commands() { return m_mainWindow.schoolRule(); }

  // The cells the rule blocks: beyond the periods per day, on every day row
  // (Friday is the one day off).
  static bool ruleBlocks(CellIndex cell) { return cell.period() >= kPeriodsPerDay; }

  void expectGrid(Expect expect) {
    for (int i = 0; i < grid::kCellCount; ++i) {
      const CellIndex cell(i);
      std::u16string_view expected;
      // Empty expects every cell blank, including the late lesson and the typed block.
      if (expect != Expect::Empty) {
        if (cell == kEarlyLesson) expected = u"بيركارى";
        if (cell == kLateLesson) expected = u"كوردى";
        if (cell == kTypedBlock) expected = grid::kBlockedText;
      }
      // The rule's blocks overwrite whatever lay there, so the late lesson becomes a block.
      if ((expect == Expect::RuleCleared || expect == Expect::RuleAdded) && ruleBlocks(cell)) {
        expected = grid::kBlockedText;
      }
      // This is checked after the rule's blocks, so under RuleCleared the typed block's cell is
      // expected empty whatever ruleBlocks says of it.
      if (expect == Expect::RuleCleared && cell == kTypedBlock) expected = u"";
      ASSERT_EQ(lesson(cell), expected) << "cell " << i;
    }
  }
};

TEST_F(SchoolRuleCommandsTest, FixLessonsAsksAndThenReplacesTheBlocksByTheRule) {
  loadWith(5);
  commands().Label45Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kFixLessonsQuestion);
  EXPECT_EQ(boxes()[0].title, u"...چاككردنى وانه");
  EXPECT_EQ(boxes()[0].style, kQuestionStyle);
  expectGrid(Expect::Unchanged);  // answered OK, not Yes

  answer(kYes);
  commands().Label45Click();
  expectGrid(Expect::RuleCleared);
  // Running the fix a second time leaves the same grid.
  answer(kYes);
  commands().Label45Click();
  expectGrid(Expect::RuleCleared);
}

TEST_F(SchoolRuleCommandsTest, FixLessonsNeedsSixItemsInTheRowList) {
  // Four rows leave the row list short of six items, so even a queued Yes brings no question and
  // no change.
  loadWith(4);
  answer(kYes);
  commands().Label45Click();
  EXPECT_TRUE(boxes().empty());
  expectGrid(Expect::Unchanged);
}

TEST_F(SchoolRuleCommandsTest, TheOverwrittenLessonIsLeftToPlaceAfterTheNextRecount) {
  loadWith(5);
  // Two lessons of the row taught to the first class-section, one of them late.
  place(cellAt(4, 6, 0, 0), u"وانه0");
  place(cellAt(0, 0, 0, 0), u"وانه0");
  tick();
  const int item = itemOf(u"وانه0");
  ASSERT_EQ(rowList().remaining(item), 0);
  answer(kYes);
  commands().Label45Click();
  tick();
  // The fix blocks the late lesson's cell, and after the next recount one lesson of the row is
  // left to place.
  EXPECT_EQ(rowList().remaining(item), 1);
}

// answers are queued in order, questions is how many boxes the command must show, and expect is
// the resulting grid.
struct ClearAllCase {
  const char* name;
  int rowCount;
  std::vector<int> answers;
  int questions;
  Expect expect;
};

class ClearAllTest : public SchoolRuleCommandsTest,
                     public ::testing::WithParamInterface<ClearAllCase> {};

TEST_P(ClearAllTest, EmptiesTheGridOrAppliesTheRuleAsAnswered) {
  const ClearAllCase& c = GetParam();
  loadWith(c.rowCount);
  for (const int button : c.answers) answer(button);
  commands().Label3Click();
  ASSERT_EQ(static_cast<int>(boxes().size()), c.questions);
  EXPECT_EQ(boxes()[0].text, kClearAllQuestion);
  // A second question, choosing the school rule, follows a Yes only when there are enough rows, as
  // the one-row case shows.
  if (c.questions == 2) {
    EXPECT_EQ(boxes()[1].text, kClearBySchoolRuleQuestion);
  }
  for (const MessageBoxRequest& box : boxes()) {
    EXPECT_EQ(box.title, u"...سرينهوهى گشتى");
    EXPECT_EQ(box.style, kQuestionStyle);
  }
  expectGrid(c.expect);
  // Every case closes the swap panel once, hides its popup and hides P12, even when the answer is
  // No.
  EXPECT_EQ(swapTool.panelClosed, 1);
  EXPECT_GE(swapTool.popupHidden, 1);
  EXPECT_FALSE(m_mainWindow.recount().status().P12Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClearAllTest,
    ::testing::Values(ClearAllCase{"No", 5, {kNo}, 1, Expect::Unchanged},
                      ClearAllCase{"YesThenNo", 5, {kYes, kNo}, 2, Expect::Empty},
                      ClearAllCase{"YesThenYes", 5, {kYes, kYes}, 2, Expect::RuleCleared},
                      ClearAllCase{"YesWithoutTheChoice", 1, {kYes}, 1, Expect::Empty}),
    [](const ::testing::TestParamInfo<ClearAllCase>& info) {
      // The case name becomes the test's suffix.
      return std::string(info.param.name);
    });

TEST_F(SchoolRuleCommandsTest, ClearAllDoesNothingWhileAClassDayIsRearranged) {
  loadWith(5);
  // While a class day is rearranged the command does nothing at all: no question, no panel closed.
  swapTool.rearranging = true;
  answer(kYes);
  commands().Label3Click();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(swapTool.panelClosed, 0);
  expectGrid(Expect::Unchanged);
}

TEST_F(SchoolRuleCommandsTest, AfterARunTheRulesBlocksJoinTheOthersUnasked) {
  loadWith(5);
  // Unlike the fix, this keeps the typed block and adds the rule's blocks beside it.
  commands().applyAfterRun();
  expectGrid(Expect::RuleAdded);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(SchoolRuleCommandsTest, TheRuleRunsTheRegisterSummaryOnItsWayInAndOut) {
  loadWith(5);
  reg::WorkloadSummary summary(m_state.teacherRegister, m_state.registerForm, m_state.scheduler,
                               m_mainWindow.shape());
  int switches = 0;
  const ScopedConnection connection = summary.changed().connect([&](reg::SummaryChange change) {
    if (change == reg::SummaryChange::Switch) ++switches;
  });
  // The summary is local, so the commands are detached with nullptr before it is destroyed.
  commands().setWorkloadSummary(&summary);
  answer(kYes);
  commands().Label45Click();
  // One switch on the way in and one on the way out, leaving the switch unticked.
  EXPECT_EQ(switches, 2);
  EXPECT_FALSE(summary.switchTicked());
  commands().setWorkloadSummary(nullptr);
}

}  // namespace
}  // namespace kelvane::mainwindow
