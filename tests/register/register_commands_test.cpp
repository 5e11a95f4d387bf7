/*
 * Drives RegisterCommands through the window fixture. The fixture's message port plays back queued
 * answers and records each message shown, and its virtual clock fires timers. Deleting a row asks
 * a yes/no question, renumbers the rows and writes register file 1. Clearing empties the register,
 * the grid and the summary's teacher lines but writes nothing. Closing normalises the declared
 * total, resets the sort option, stores the switches and queues a sort by name. Opening lays out
 * the class boxes for the school's shape and is refused while a rearrangement runs.
 */
#include "register/register_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/message_port.h"
#include "common/text_files.h"
#include "register/register_files.h"
#include "register_window_fixture.h"

namespace kelvane::reg {
namespace {

using namespace std::chrono_literals;

class RegisterCommandsTest : public testing::RegisterWindowFixture {
 protected:
  RegisterCommands& commands() { return m_model->commands(); }
  // Returns "<missing>" when register file 1 cannot be read, so a missing file cannot compare
  // equal to an empty one.
  std::string registerFileBytes() {
    Result<std::string> bytes = readFileBytes(registerFilePath(m_paths, 1));
    return bytes ? bytes.value() : std::string("<missing>");
  }
  void addThree() {
    add(u"Ali", u"Math", u"4", 1);
    add(u"Dara", u"Art", u"5", 2);
    add(u"Sara", u"Kurdish", u"6", 3);
  }
};

// One case: how many rows to add, which row is selected, the teachers expected to remain in order,
// and the selection afterwards (-1 for none). For example, deleting the middle of three rows
// leaves Ali and Sara, with row 1 selected.
struct DeleteCase {
  const char* label;
  int rows;
  int selected;
  std::vector<std::u16string> teachersLeft;
  int selectedAfter;
};

TEST_F(RegisterCommandsTest, DeleteRemovesTheRowRenumbersAndWritesTheFile) {
  const DeleteCase cases[] = {
      {"the only row", 1, 0, {}, -1},
      {"the last row", 3, 2, {u"Ali", u"Dara"}, 1},
      {"a middle row", 3, 1, {u"Ali", u"Sara"}, 1},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from an empty register, so the cases do not build on each other.
    m_register.replaceRows({});
    const std::u16string names[] = {u"Ali", u"Dara", u"Sara"};
    for (int i = 0; i < c.rows; ++i) add(names[i], names[i], u"4", i + 1);
    entry().selectRow(c.selected);
    m_port.shown.clear();
    // A single queued yes answers the confirmation question.
    m_port.answers.push_back(message_result::kYes);
    commands().DeleteAssignment();

    // Exactly one message is shown: the confirmation, which names the selected teacher.
    ASSERT_EQ(m_port.shown.size(), 1u);
    EXPECT_EQ(m_port.shown[0].text,
              u" ئايه دهتويَت ئهم ناوه رِهشبكهمهوه كه بهناوى : " + names[c.selected] + u" ه ");
    EXPECT_EQ(m_port.shown[0].style, MessageStyleBase + message_style::kYesNo);
    EXPECT_EQ(column(&AssignmentRow::teacher), c.teachersLeft);
    // After a delete, serials run from 1 with no gaps.
    for (int i = 0; i < m_register.rowCount(); ++i) EXPECT_EQ(m_register.serial(i), i + 1);
    EXPECT_EQ(entry().selectedRow(), c.selectedAfter);
    EXPECT_EQ(m_form.editRowIndex(), RegisterForm::kNoEditRow);
    // Only the one-row case compares the written file byte for byte, as the file of an empty
    // register.
    if (c.rows == 1) {
      EXPECT_EQ(registerFileBytes(),
                "100\x9E\x9E"
                "0\x9E\x9E\r\n");
    }
  }
}

TEST_F(RegisterCommandsTest, DeleteAnsweredNoOrWithoutSelectionChangesNothing) {
  addThree();
  entry().selectRow(1);
  // Answering no leaves the rows and the selection alone and shows no please-wait box.
  m_port.answers.push_back(message_result::kNo);
  commands().DeleteAssignment();
  EXPECT_EQ(m_register.rowCount(), 3);
  EXPECT_EQ(entry().selectedRow(), 1);
  EXPECT_FALSE(m_form.pleaseWaitVisible());

  // With no row selected, no question is asked at all.
  entry().selectRow(-1);
  m_port.shown.clear();
  commands().DeleteAssignment();
  EXPECT_TRUE(m_port.shown.empty());
  EXPECT_EQ(m_register.rowCount(), 3);
}

TEST_F(RegisterCommandsTest, ClearEmptiesRegisterAndGridButWritesNoFile) {
  addThree();
  // Cell 2267 is set as well as cell 0, so the emptiness check reaches a far cell.
  m_grid.setLessonText(grid::CellIndex(0), u"Math");
  m_grid.setLessonText(grid::CellIndex(2267), u"#####");
  const std::string fileBefore = registerFileBytes();
  m_port.answers.push_back(message_result::kYes);
  commands().ClearRegister();

  EXPECT_EQ(m_port.shown.back().title, kClearTitle);
  EXPECT_EQ(m_register.rowCount(), 0);
  EXPECT_EQ(m_register.declaredTotalText(), u"0");
  EXPECT_EQ(m_register.enteredTotalText(), u"0");
  EXPECT_EQ(m_register.remainingTotalText(), u"0");
  for (const grid::GridCell& cell : m_grid.cells()) EXPECT_TRUE(cell.lessonText.empty());
  // Clearing leaves the file on disk exactly as it was before.
  EXPECT_EQ(registerFileBytes(), fileBefore);
  EXPECT_EQ(entry().name().text, u"");
}

TEST_F(RegisterCommandsTest, ClearEmptiesTheTeacherListButKeepsTheClassTotals) {
  addThree();
  // With the switch on, the summary holds one line per teacher, as the ASSERT confirms before
  // clearing.
  m_model->summary().setSwitch(true);
  ASSERT_EQ(m_model->summary().teacherLines().size(), 3u);
  m_port.answers.push_back(message_result::kYes);
  commands().ClearRegister();

  const WorkloadSummary& summary = m_model->summary();
  EXPECT_TRUE(summary.teacherLines().empty());
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(1)).text, u"4");
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(2)).text, u"5");
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(3)).text, u"6");
  EXPECT_EQ(summary.teacherCount(), u"3");
}

TEST_F(RegisterCommandsTest, CloseRewritesTheTotalSortsByNameAndStoresTheSwitches) {
  commands().OpenRegister();
  add(u"Sara", u"Art", u"4", 1);
  add(u"Ali", u"Math", u"5", 2);
  add(u"Ali", u"Art", u"6", 3);
  // "000" has no value beyond zero and must come back as "0" after closing.
  m_register.setDeclaredTotalText(u"000");
  m_form.tickSortOption(SortOption::Option3);
  m_model->settings().setAllowSameDayRepeat(false);
  entry().selectRow(0);
  // The pending edit must be ended by closing.
  entry().EditAssignment();  // a pending edit

  commands().CloseRegister();
  EXPECT_FALSE(commands().shown());
  EXPECT_EQ(m_register.declaredTotalText(), u"0");
  EXPECT_EQ(m_form.editRowIndex(), RegisterForm::kNoEditRow);
  EXPECT_EQ(m_form.sortOption(), SortOption::Option1);
  EXPECT_EQ(closedCalls, 1);
  // Each switch is stored as "0" or "1"; "Mulahaza-Dars" holds the same-day-repeat switch that was
  // turned off above.
  EXPECT_EQ(m_settings.read("Velmorane", "Settings", "Mulahaza-Dars").value_or(u"<none>"), u"0");
  EXPECT_EQ(m_settings.read("Velmorane", "Settings", "Mulahaza").value_or(u"<none>"), u"1");
  EXPECT_EQ(m_scheduler.interval(TimerId::School1Timer2), 10);

  // The sort waits on a timer, so rows only move once the clock advances. Ties on teacher are
  // broken by subject, because the by-name key joins name, subject and class: "AliArt…" comes
  // before "AliMath…".
  m_clock.advance(5ms);  // SortRegister
  EXPECT_EQ(column(&AssignmentRow::teacher),
            (std::vector<std::u16string>{u"Ali", u"Ali", u"Sara"}));
  EXPECT_EQ(column(&AssignmentRow::subject),
            (std::vector<std::u16string>{u"Art", u"Math", u"Art"}));
}

TEST_F(RegisterCommandsTest, CloseKeepsADeclaredTotalThatHasAValue) {
  m_register.setDeclaredTotalText(u"40");
  commands().CloseRegister();
  EXPECT_EQ(m_register.declaredTotalText(), u"40");
}

// Class group, sections per class, and the slot numbers expected to be visible.
struct ShapeCase {
  int group;
  int sections;
  std::vector<int> shown;
};

TEST_F(RegisterCommandsTest, OpeningShowsTheBoxesOfTheSchoolsShape) {
  std::vector<int> group8;
  // Group 8 with 3 sections shows the first three slots of rows 3 to 8, eight slots to a row: from
  // 25, 26, 27 up to 65, 66, 67.
  for (int row = 3; row < 9; ++row) {
    for (int s = 0; s < 3; ++s) group8.push_back(8 * row + s + 1);
  }
  const ShapeCase cases[] = {
      {5, 2, {1, 2, 9, 10, 17, 18}},
      {8, 3, group8},
  };
  for (const ShapeCase& c : cases) {
    shape.group = grid::ClassGroup(c.group);
    shape.sections = c.sections;
    // A box ticked before opening must come out unticked; every one of the 72 slots is checked for
    // both visibility and tick.
    m_form.setClassBoxTicked(grid::ClassSlot(1), true);
    ASSERT_TRUE(commands().OpenRegister());
    std::vector<int> shown;
    for (int k = 1; k <= 72; ++k) {
      if (m_form.classBox(grid::ClassSlot(k)).visible) shown.push_back(k);
      EXPECT_FALSE(m_form.classBox(grid::ClassSlot(k)).ticked);
    }
    EXPECT_EQ(shown, c.shown);
  }
  // Each accepted opening requests one save, so two openings give 2.
  EXPECT_EQ(saveRequests, 2);
}

TEST_F(RegisterCommandsTest, OpeningDisablesTheDocumentCaptionAndClosingEnablesIt) {
  ASSERT_TRUE(commands().OpenRegister());
  EXPECT_FALSE(documentCaptionEnabled);
  commands().CloseRegister();
  EXPECT_TRUE(documentCaptionEnabled);
}

// While a rearrangement runs, opening returns false, shows nothing and requests no save.
TEST_F(RegisterCommandsTest, OpeningIsRefusedWhileARearrangementRuns) {
  commands().setRearrangementRunning(true);
  EXPECT_FALSE(commands().OpenRegister());
  EXPECT_FALSE(commands().shown());
  EXPECT_EQ(saveRequests, 0);
}

}  // namespace
}  // namespace kelvane::reg
