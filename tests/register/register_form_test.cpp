/*
 * Tests RegisterForm's state and the FormChange values it sends through changed(). The cases cover
 * resetting class boxes, the please-wait box that the by-name option shows and a pointer move
 * hides, and ending a pending edit when the register's rows change. A last case checks that
 * nothing is sent when a value does not actually change. The fixture records every change, and its
 * ScopedConnection keeps that subscription for the fixture's lifetime.
 */
#include "register/register_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "register/register_sort_keys.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

using grid::ClassSlot;

class RegisterFormTest : public ::testing::Test {
 protected:
  TeacherRegister m_register;
  // Built from m_register, which is declared above it, so the register exists first.
  RegisterForm m_form{m_register};
  std::vector<FormChange> m_changes;
  ScopedConnection m_connection =
      m_form.changed().connect([this](FormChange change) { m_changes.push_back(change); });
};

TEST_F(RegisterFormTest, ResetClassBoxesUnticksAndRecoloursEveryBoxButKeepsVisibility) {
  m_form.setClassBoxTicked(ClassSlot(1), true);
  m_form.setClassBoxTicked(ClassSlot(72), true);
  m_form.setClassBoxColors(ClassSlot(30), 0xFFFF00, 0x000000);
  m_form.setClassBoxVisible(ClassSlot(7), false);
  m_changes.clear();

  // A single ClassBoxes change covers the whole reset.
  m_form.ResetClassBoxes();

  EXPECT_EQ(m_changes, std::vector<FormChange>{FormChange::ClassBoxes});
  for (int slot = 1; slot <= grid::kClassSlotCount; ++slot) {
    // Unticked, with the default colours; slot 7, hidden before the reset, stays hidden.
    const ClassBox expected{false, 0x2B3033, 0xFFFFFF, slot != 7};
    ASSERT_EQ(m_form.classBox(ClassSlot(slot)), expected) << slot;
  }
}

TEST_F(RegisterFormTest, TickingTheByNameOptionShowsThePleaseWaitBox) {
  // Only the by-name option, Option1, shows the please-wait box.
  m_form.tickSortOption(SortOption::Option3);
  EXPECT_FALSE(m_form.pleaseWaitVisible());
  m_form.tickSortOption(SortOption::Option1);
  EXPECT_TRUE(m_form.pleaseWaitVisible());
  EXPECT_EQ(m_form.sortOption(), SortOption::Option1);
}

TEST_F(RegisterFormTest, APointerMoveTakesThePleaseWaitBoxAwayAndTellsOnlyWhenItWasShown) {
  m_form.setPleaseWaitVisible(true);
  m_changes.clear();
  m_form.pointerMoved();
  EXPECT_FALSE(m_form.pleaseWaitVisible());
  EXPECT_EQ(m_changes, std::vector<FormChange>{FormChange::PleaseWait});
  // A second move, with the box already hidden, sends nothing.
  m_form.pointerMoved();
  EXPECT_EQ(m_changes, std::vector<FormChange>{FormChange::PleaseWait});
}

// An edit names its row by position: once the rows move, that position may
// hold another row, so a confirming press must have nothing to replace.
TEST_F(RegisterFormTest, ChangingTheRowsEndsAPendingEditButTotalsDoNot) {
  struct Case {
    const char* what;
    std::function<void(TeacherRegister&)> change;
    int expectedEditRow;
  };
  const auto byTeacher = [](const AssignmentRow& row) { return row.teacher; };
  const std::vector<Case> cases = {
      {"exchange", [](TeacherRegister& r) { r.ExchangeRows(0, 2); }, RegisterForm::kNoEditRow},
      {"sort", [&](TeacherRegister& r) { r.RegisterExchangeSort(byTeacher); },
       RegisterForm::kNoEditRow},
      {"remove", [](TeacherRegister& r) { r.removeRow(2); }, RegisterForm::kNoEditRow},
      {"replace", [](TeacherRegister& r) { r.replaceRows({}); }, RegisterForm::kNoEditRow},
      {"totals", [](TeacherRegister& r) { r.setDeclaredTotalText(u"40"); }, 1},
  };
  for (const Case& c : cases) {
    TeacherRegister reg;
    // The rows are C, A, B, with the edit on index 1. Removing row 2 ends the edit even though it
    // is not the edited row; changing a total keeps index 1.
    for (const char16_t* name : {u"C", u"A", u"B"}) reg.appendRow({name, u"S", u"4", u"", u""});
    RegisterForm form(reg);
    form.setEditRowIndex(1);
    c.change(reg);
    EXPECT_EQ(form.editRowIndex(), c.expectedEditRow) << c.what;
  }
}

TEST_F(RegisterFormTest, NotifiesOnlyRealChanges) {
  // Each of these calls gives a value the new form already holds, so nothing is sent. Then
  // setNextSerial(4) sends one change, and the same subject list given twice sends one.
  m_form.setNextSerial(0);
  m_form.setEnabled(true);
  m_form.setColumnsVisible(true);
  m_form.cancelEdit();
  m_form.ResetClassBoxes();
  m_form.setSubjectText(u"");
  EXPECT_TRUE(m_changes.empty());
  m_form.setNextSerial(4);
  m_form.setSubjectList({u"Math"});
  m_form.setSubjectList({u"Math"});
  EXPECT_EQ(m_changes, (std::vector<FormChange>{FormChange::NextSerial, FormChange::SubjectList}));
}

}  // namespace
}  // namespace kelvane::reg
