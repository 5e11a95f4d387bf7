/*
 * Checks the workload summary of the register window: class-slot totals coloured against a limit,
 * one line per teacher sorted by total with a mark past the limit, the teacher count, and the show
 * switch that turns all of it on and off. Rows are appended to the fixture's register and the
 * summary is read back through the model. Each test fills rows first and then ticks the switch,
 * and each switching on runs the summary again over the current rows.
 */
#include "register/workload_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register_window_fixture.h"
#include "sample_register.h"

namespace kelvane::reg {
namespace {

using testing::maskWithSlot;

// Widens each digit of the decimal text into one UTF-16 unit, so 37 gives u"37". This works only
// because digits are plain ASCII.
std::u16string number(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

class WorkloadSummaryTest : public testing::RegisterWindowFixture {
 protected:
  WorkloadSummary& summary() { return m_model->summary(); }
  // Appends one row for the teacher with the given share in one class slot. The subject gets the
  // current row count added (Math0, Math1, ...), so no two rows match in every field.
  void row(std::u16string name, std::u16string share, int slot, std::u16string subject = u"Math") {
    m_register.appendRow({std::move(name), subject + number(m_register.rowCount()),
                          std::move(share), u"", maskWithSlot(slot)});
  }
};

// Slot 1 totals 12+12+12 = 36 and keeps the within-limit colour, while slot 2 totals 12+12+12+1 =
// 37 and is over the limit. An empty slot shows 00. Teacher lines go up by total (Sara 12, Ali 24,
// Dara 37), and only Dara's line, above 36, carries the mark.
TEST_F(WorkloadSummaryTest, ClassAndTeacherOverTheLimitAreMarked) {
  // Slot 1 gets 36, slot 2 gets 37; Dara teaches 37.
  row(u"Ali", u"12", 1);
  row(u"Ali", u"12", 1);
  row(u"Sara", u"12", 1);
  row(u"Dara", u"12", 2);
  row(u"Dara", u"12", 2);
  row(u"Dara", u"12", 2);
  row(u"Dara", u"1", 2);
  summary().setSwitch(true);

  EXPECT_EQ(summary().classTotal(grid::ClassSlot(1)).text, u"36");
  EXPECT_EQ(summary().classTotal(grid::ClassSlot(1)).backColor, WithinLimitColor);
  EXPECT_EQ(summary().classTotal(grid::ClassSlot(2)).text, u"37");
  EXPECT_EQ(summary().classTotal(grid::ClassSlot(2)).backColor, OverLimitColor);
  EXPECT_EQ(summary().classTotal(grid::ClassSlot(3)).text, u"00");
  EXPECT_EQ(summary().teacherLines(),
            (std::vector<std::u16string>{u"  12      Sara", u"  24      Ali",
                                         u"  37      Dara    <ههلهيه>   "}));
  EXPECT_EQ(summary().teacherCount(), u"3");
  EXPECT_TRUE(m_form.enabled());
}

// Each click flips both the switch and the panels. Switching off empties the lines, and switching
// on again recounts, so Sara, added while the summary was off, appears.
TEST_F(WorkloadSummaryTest, TheShowButtonTurnsTheSummaryOnAndOffAndEachTurnRunsIt) {
  row(u"Ali", u"5", 1);
  summary().Label10_Click();
  EXPECT_TRUE(summary().switchTicked());
  EXPECT_TRUE(summary().panelsVisible());
  EXPECT_EQ(summary().teacherLines(), std::vector<std::u16string>{u"  05      Ali"});

  summary().Label10_Click();
  EXPECT_FALSE(summary().switchTicked());
  EXPECT_FALSE(summary().panelsVisible());
  EXPECT_TRUE(summary().teacherLines().empty());

  row(u"Sara", u"3", 2);
  summary().Label10_Click();
  EXPECT_EQ(summary().teacherLines(),
            (std::vector<std::u16string>{u"  03      Sara", u"  05      Ali"}));
}

// A hidden class box hides its total and draws its letter in the letter's back colour.
TEST_F(WorkloadSummaryTest, HiddenBoxesShowNoTotalAndNoLetter) {
  m_form.setClassBoxVisible(grid::ClassSlot(8), false);
  summary().setSwitch(true);
  EXPECT_FALSE(summary().classTotal(grid::ClassSlot(8)).visible);
  EXPECT_EQ(summary().classTotal(grid::ClassSlot(8)).letterForeColor, SectionLetterBackColor);
  EXPECT_TRUE(summary().classTotal(grid::ClassSlot(7)).visible);
}

// The count reads 0 with the summary on and an empty text with it off.
TEST_F(WorkloadSummaryTest, EmptyRegisterGivesNoLinesAndZeroTeachers) {
  summary().setSwitch(true);
  EXPECT_TRUE(summary().teacherLines().empty());
  EXPECT_EQ(summary().teacherCount(), u"0");
  summary().setSwitch(false);
  EXPECT_EQ(summary().teacherCount(), u"");
}

// Totals under ten get a leading zero. teacherOfLine takes the name back out of a line, dropping
// the total and any mark.
TEST(TeacherTotalLineTest, TotalsBelowTenArePadded) {
  EXPECT_EQ(teacherTotalLine({u"Ali", 7, false}), u"  07      Ali");
  EXPECT_EQ(teacherTotalLine({u"Ali", 10, false}), u"  10      Ali");
  EXPECT_EQ(teacherOfLine(u"  37      Dara    <ههلهيه>   "), u"Dara");
  EXPECT_EQ(teacherOfLine(u"  07      Ali"), u"Ali");
}

// Ali's 1 and 5 add to 6 even though Ali2 sorts between them, and Ali2 is kept apart from Ali.
TEST_F(WorkloadSummaryTest, TeachersAreGroupedByTheirExactName) {
  // Sorted by name, share and subject these rows stand Ali(1), Ali2, Ali(5):
  // Ali's rows are not next to each other.
  row(u"Ali", u"1", 1);
  row(u"Ali2", u"3", 2);
  row(u"Ali", u"5", 3);
  const std::vector<TeacherTotal> totals = TeacherTotals(m_register, 36);
  EXPECT_EQ(totals, (std::vector<TeacherTotal>{{u"Ali", 6, false}, {u"Ali2", 3, false}}));

  summary().setSwitch(true);
  EXPECT_EQ(summary().teacherLines(),
            (std::vector<std::u16string>{u"  03      Ali2", u"  06      Ali"}));
  EXPECT_EQ(summary().teacherCount(), u"2");
}

TEST_F(WorkloadSummaryTest, LocateSelectsTheTeachersFirstRowFromAMarkedLine) {
  row(u"Ali2", u"3", 2);
  row(u"Ali", u"12", 1);
  row(u"Ali", u"12", 3);
  row(u"Ali", u"12", 4);
  row(u"Ali", u"12", 5);
  summary().setSwitch(true);
  // "  03      Ali2", then Ali with 48 and the mark.
  summary().setLocateTicked(true);
  summary().lineClicked(1);
  ASSERT_GE(entry().selectedRow(), 0);
  EXPECT_EQ(m_register.row(entry().selectedRow()).teacher, u"Ali");
  summary().lineClicked(0);
  EXPECT_EQ(m_register.row(entry().selectedRow()).teacher, u"Ali2");
}

// After a row is added and loaded for editing, the summary switch is off.
TEST_F(WorkloadSummaryTest, AddingUnticksTheSummary) {
  summary().setSwitch(true);
  add(u"Ali", u"Math", u"4", 1);
  entry().selectRow(0);
  entry().loadRowForEditing(0);
  EXPECT_FALSE(summary().switchTicked());
}

}  // namespace
}  // namespace kelvane::reg
