#include "printing/print_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_printer_port.h"
#include "grid/grid_captions.h"
#include "mainwindow/hand_tools_fixture.h"
#include "mainwindow/heading_line.h"
#include "printing/err1.h"
#include "printing/form3.h"
#include "printing/main_window_print_host.h"
#include "printing/print_jobs.h"
#include "register/workload_summary.h"

namespace kelvane::printing {
namespace {

using grid::CellIndex;
using mainwindow::testing::cellAt;
using mainwindow::testing::HandToolsFixture;
using mainwindow::testing::taughtRow;
using namespace std::chrono_literals;

// The print command, the dialog and the jobs over the main window's core as
// the program wires them, with fake printers.
class PrintCommandTest : public HandToolsFixture {
 protected:
  PrintCommandTest() {
    printers.names = {u"HP LaserJet", u"Print to PDF"};
    printers.current = 1;
  }

  // Two teachers: Zana teaches grade 1 section A, Aram grade 2 section B;
  // neither has a lesson in the grid yet. The document's load sorts them by
  // name, Aram first.
  void loadTwoTeachers() {
    loadSchool(
        {taughtRow(u"زانا", u"كوردى", u"2", 0, 0), taughtRow(u"ئارام", u"بيركارى", u"1", 1, 1)});
    m_state.options.setHeadingField(options::HeadingField::SchoolName, u"ئازادى");
  }
  // Places every lesson of both rows, so nothing is left to warn about.
  void placeAllLessons() {
    place(cellAt(1, 0, 0, 0), u"كوردى");
    place(cellAt(2, 0, 0, 0), u"كوردى");
    place(cellAt(1, 1, 1, 1), u"بيركارى");
    tick();
  }
  std::vector<grid::GridCell> cells() const {
    return {m_state.grid.cells().begin(), m_state.grid.cells().end()};
  }

  kelvane::testing::FakePrinterPort printers;
  reg::WorkloadSummary summary{m_state.teacherRegister, m_state.registerForm, m_state.scheduler,
                               m_mainWindow.shape()};
  MainWindowPrintHost host{{m_mainWindow, m_state.grid, m_state.teacherRegister, m_state.options,
                            m_state.messageBoxes, summary}};
  Form3 dialog{
      {printers, host.picks(), m_state.options, m_state.messageBoxes, m_state.scheduler, host},
      u"Tervalona"};
  Err1 errorList;
  PrintJobs jobs{{m_state.scheduler, printers, m_state.messageBoxes, host}, dialog, errorList};
  PrintCommand command{{host, m_state.grid, m_state.teacherRegister, m_state.registerForm, m_sorter,
                        m_settings, dialog}};
};

TEST_F(PrintCommandTest, OpensTheDialogWithTheRegisterSortedByTeacher) {
  loadTwoTeachers();
  placeAllLessons();
  // A row added since the last sort stands last until the print command.
  m_state.teacherRegister.appendRow(taughtRow(u"ئاسۆ", u"زانست", u"1", 2, 2));
  command.Command1_MouseUp();

  EXPECT_TRUE(dialog.shown());
  ASSERT_EQ(dialog.Combo1().size(), 2u);  // loaded at the first opening
  EXPECT_EQ(dialog.Combo1()[static_cast<std::size_t>(dialog.printerSelection())], u" Print to PDF");
  EXPECT_EQ(m_state.teacherRegister.row(0).teacher, u"ئارام");
  EXPECT_EQ(m_state.teacherRegister.row(1).teacher, u"ئاسۆ");
  EXPECT_EQ(m_state.teacherRegister.row(2).teacher, u"زانا");
  EXPECT_EQ(m_state.registerForm.sortOption(), reg::SortOption::Option1);
  EXPECT_FALSE(m_mainWindow.recount().status().P12Visible());
  EXPECT_EQ(swapTool.panelClosed, 1);
  EXPECT_EQ(setting("FontSize"), mirrors().combo(mainwindow::MirrorCombo::HeadingFontSize).text);
  EXPECT_EQ(setting("Option-1"), u"0");
  // The taught class-sections are pre-picked.
  EXPECT_TRUE(host.picks().pick(grid::ClassSlot(grid::GradeColumn(0), 0)).ticked);
  EXPECT_TRUE(host.picks().pick(grid::ClassSlot(grid::GradeColumn(1), 1)).ticked);
  EXPECT_FALSE(host.picks().pick(grid::ClassSlot(grid::GradeColumn(2), 0)).ticked);
}

TEST_F(PrintCommandTest, TheReArrangementAtWorkKeepsTheDialogClosed) {
  loadTwoTeachers();
  swapTool.rearranging = true;
  command.Command1_MouseUp();
  EXPECT_FALSE(dialog.shown());
  EXPECT_TRUE(dialog.Combo1().empty());  // not even loaded
  EXPECT_EQ(swapTool.panelClosed, 0);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(PrintCommandTest, WarnsOfTheFirstTeacherWithLessonsLeftAndSelectsTheRow) {
  loadTwoTeachers();
  // Aram's lesson is placed; one of Zana's two is still to place.
  place(cellAt(1, 1, 1, 1), u"بيركارى");
  place(cellAt(1, 0, 0, 0), u"كوردى");
  tick();
  command.Command1_MouseUp();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find(u"زانا"), std::u16string::npos);
  EXPECT_NE(boxes()[0].text.find(u"= پشكى ماوهتهوه "), std::u16string::npos);
  EXPECT_EQ(rowList().selectedIndex(), 2);
  EXPECT_TRUE(dialog.shown());
}

TEST_F(PrintCommandTest, TheSnapshotCarriesTheMainWindowsValues) {
  loadTwoTeachers();
  const MainWindowPrintValues values = host.mainWindowValues();
  EXPECT_EQ(values.shape.classGroup, m_mainWindow.shape().classGroup());
  EXPECT_EQ(values.shape.sectionsPerGrade, 6);
  EXPECT_EQ(values.shape.periodsPerDay, 7);
  EXPECT_EQ(values.shape.holidayCount, m_mainWindow.shape().HolidayCount());
  for (int k = 0; k < grid::kSlotsPerColumn; ++k) {
    EXPECT_EQ(values.shape.sectionShown[static_cast<std::size_t>(k)],
              mirrors().sectionPanelShown(k));
  }
  EXPECT_TRUE(values.shape.sectionShown[5]);
  EXPECT_EQ(values.fontName, mirrors().combo(mainwindow::MirrorCombo::Font).text);
  EXPECT_EQ(values.heading.caption, mirrors().L1());
  EXPECT_FALSE(values.heading.caption.empty());
  EXPECT_EQ(values.heading.fontSize, mirrors().L1FontSize());
  EXPECT_EQ(values.placedTotal, m_mainWindow.recount().status().Label21());
  EXPECT_EQ(values.totalsLine, m_mainWindow.recount().status().Label32());
  EXPECT_EQ(values.gradeList, mirrors().Label9());
  EXPECT_EQ(values.periodsCaption, mirrors().Label13());
  for (int d = 0; d < grid::kDayCount; ++d) {
    EXPECT_EQ(values.dayCaptions[static_cast<std::size_t>(d)], m_mainWindow.dayLabels().Lab(d + 1));
  }
}

// One teacher's two rows of one subject: 7أ with 4 of its 5 lessons placed,
// 7ب with all 5, counted while 7ب stood first. The command's sort puts 7أ
// first; once the dialog is closed again the row list and hand placement
// take each row's own count.
TEST_F(PrintCommandTest, TheRowsAreRecountedAfterTheCommandsSort) {
  constexpr int kGrade7 = 6;
  constexpr std::u16string_view kMaths = u"بيركارى";
  loadSchool({taughtRow(u"سارا", std::u16string(kMaths), u"5", 0, kGrade7),
              taughtRow(u"سارا", std::u16string(kMaths), u"5", 1, kGrade7)});
  m_state.teacherRegister.ExchangeRows(0, 1);
  for (int day = 0; day < 4; ++day) place(cellAt(day, 0, 0, kGrade7), kMaths);
  for (int day = 0; day < 5; ++day) place(cellAt(day, 1, 1, kGrade7), kMaths);
  tick();
  ASSERT_EQ(rowList().remaining(1), 0);  // 7ب

  command.Command1_MouseUp();
  dialog.Label14_Click();
  boxes().clear();  // the warning about 7أ

  ASSERT_EQ(m_state.teacherRegister.row(0).classMask,
            taughtRow(u"", u"", u"", 0, kGrade7).classMask);
  EXPECT_EQ(rowList().remaining(1), 1);
  EXPECT_EQ(rowList().remaining(2), 0);
  const CellIndex free7A = cellAt(5, 0, 0, kGrade7);
  pickCell(free7A);
  pickItem(1);
  placement().List1DblClick();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(m_state.grid.lessonText(free7A), kMaths);
}

// The job prints from a snapshot: the grid after it equals the grid before,
// blocked cells included, and the main window is idle again.
TEST_F(PrintCommandTest, AJobLeavesTheGridAsItWas) {
  loadTwoTeachers();
  placeAllLessons();
  place(cellAt(3, 6, 2, 4), grid::kBlockedText);
  tick();
  command.Command1_MouseUp();
  dialog.Command0_MouseUp();
  const std::vector<grid::GridCell> before = cells();

  advance(1ms);

  ASSERT_EQ(printers.documents.size(), 1u);
  EXPECT_EQ(printers.jobNames.back(), u"ئازادى.PDF");
  EXPECT_GT(printers.lastDocument().pageCount(), 0);
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(m_state.grid.lessonText(cellAt(3, 6, 2, 4)), grid::kBlockedText);
  EXPECT_EQ(m_mainWindow.window().loadState(), mainwindow::LoadState::Idle);
  EXPECT_EQ(m_state.messageBoxes.applicationTitle(), mainwindow::applicationTitleFor(u"ئازادى"));
  // The register window's totals: the two taught class-sections, "--" elsewhere.
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(grid::GradeColumn(0), 0)).text, u"2");
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(grid::GradeColumn(1), 1)).text, u"1");
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(grid::GradeColumn(2), 0)).text, u"--");
}

TEST_F(PrintCommandTest, APrinterFailureIsToldAfterTheJobHasEnded) {
  loadTwoTeachers();
  placeAllLessons();
  command.Command1_MouseUp();
  printers.failure = Error{"out of paper"};
  m_mainWindow.recount().status().setP12Visible(true);
  dialog.Command0_MouseUp();
  advance(1ms);

  ASSERT_FALSE(boxes().empty());
  EXPECT_EQ(boxes().back().text, kPrintFailedMessage);
  EXPECT_EQ(m_mainWindow.window().loadState(), mainwindow::LoadState::Idle);
  EXPECT_FALSE(m_mainWindow.recount().status().P12Visible());
  EXPECT_EQ(m_state.messageBoxes.applicationTitle(), mainwindow::applicationTitleFor(u"ئازادى"));
}

TEST_F(PrintCommandTest, TheErrorsCommandFillsTheErrorListAndPrintsNothing) {
  loadTwoTeachers();
  place(cellAt(1, 0, 0, 0), u"كوردى");  // one lesson left: the totals differ
  tick();
  command.Command1_MouseUp();
  const std::vector<grid::GridCell> before = cells();
  dialog.Command1_MouseUp();
  advance(100ms);

  EXPECT_TRUE(printers.documents.empty());
  EXPECT_TRUE(errorList.shown());
  EXPECT_EQ(errorList.L().rfind(u" ـ 1  ـ ", 0), 0u);
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(m_mainWindow.window().loadState(), mainwindow::LoadState::Idle);
}

}  // namespace
}  // namespace kelvane::printing
