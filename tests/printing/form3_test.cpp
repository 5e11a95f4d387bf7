/*
 * Drives the Form3 print dialog through a PrintingRig that holds its grid, register, printers,
 * scheduler, host and message fakes. Opening it pre-picks sections a teacher is set in, skipping
 * period index 6, sections beyond the school and grade rows not in use. Row ticks, single boxes
 * and the Check2 tables box are then kept in step. Other tests follow what each command, key and
 * timer starts: job naming for PDF printers, the Timer4 and Timer14 jobs, the no-printer message,
 * the printer list's order, and the warning about the first uneven register row.
 */
#include "printing/form3.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "printing_rig.h"

namespace kelvane::printing {
namespace {

using testing::PrintingRig;

const grid::GradeColumn kGrade1(0);

// Sets a teacher caption in the rig's grid at day, period, section and grade column, which is what
// opening the dialog looks at to pre-pick that section.
void teach(PrintingRig& rig, int day, int period, int section, int grade) {
  rig.grid.setTeacherCaption(grid::CellIndex(day, period, section, grid::GradeColumn(grade)),
                             u"سارا");
}

// classGroup and sections open the dialog; grade and section name the one box checked, and picked
// tells whether opening ticked it.
struct PrePickCase {
  const char* name;
  int classGroup;
  int sections;
  std::function<void(PrintingRig&)> teach;
  int grade;
  int section;
  bool picked;
};

class PrePickTest : public ::testing::TestWithParam<PrePickCase> {};

TEST_P(PrePickTest, PicksTheClassSectionsSomeTeacherStandsIn) {
  const PrePickCase& c = GetParam();
  // Teaching is set before open, which is when the picks are made.
  PrintingRig rig(c.sections);
  c.teach(rig);
  rig.open(c.classGroup, c.sections);
  EXPECT_EQ(rig.picked(c.grade, c.section), c.picked);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, PrePickTest,
    ::testing::Values(PrePickCase{"TaughtInTheSixthLesson", 1, 6,
                                  [](PrintingRig& r) { teach(r, 5, 5, 2, 4); }, 4, 2, true},
                      PrePickCase{"TaughtOnlyInTheSeventhLesson", 1, 6,
                                  [](PrintingRig& r) {
                                    // Period index 6 on every day still leaves section 2 of grade
                                    // 4 unpicked, while period index 5 alone picks it in the first
                                    // case.
                                    for (int d = 0; d < 6; ++d) teach(r, d, 6, 2, 4);
                                  },
                                  4, 2, false},
                      PrePickCase{"NothingTaught", 1, 6, [](PrintingRig&) {}, 0, 0, false},
                      PrePickCase{"SectionBeyondTheSchool", 1, 3,
                                  [](PrintingRig& r) { teach(r, 0, 0, 4, 0); }, 0, 4, false},
                      PrePickCase{"GradeRowNotInUse", 5, 6,
                                  [](PrintingRig& r) { teach(r, 0, 0, 0, 6); }, 6, 0, false},
                      PrePickCase{"GradeRowInUse", 5, 6,
                                  [](PrintingRig& r) { teach(r, 0, 0, 0, 2); }, 2, 0, true}),
    [](const ::testing::TestParamInfo<PrePickCase>& info) { return std::string(info.param.name); });

// Class group 5 uses grade rows 0 to 2, so row 3 and its section boxes are disabled though the
// dialog is shown.
TEST(Form3Test, GradeRowsNotInUseAreDisabledWithTheirBoxes) {
  PrintingRig rig;
  rig.open(5, 6);  // grades 1..3
  EXPECT_TRUE(rig.dialog.rowEnabled(2));
  EXPECT_FALSE(rig.dialog.rowEnabled(3));
  EXPECT_FALSE(rig.picks.pick(grid::ClassSlot(grid::GradeColumn(3), 0)).enabled);
  EXPECT_TRUE(rig.picks.pick(grid::ClassSlot(grid::GradeColumn(2), 0)).enabled);
  EXPECT_TRUE(rig.dialog.shown());
}

TEST(Form3Test, RowsBoxesAndTablesStayInStep) {
  PrintingRig rig;
  rig.open(1, 6);
  ASSERT_EQ(rig.dialog.rowPick(0), RowPick::None);
  EXPECT_FALSE(rig.dialog.Check2());

  // Ticking row 0 picks its six sections and no seventh, and Check2 turns on.
  rig.dialog.C1_Click(0, true);
  EXPECT_EQ(rig.dialog.rowPick(0), RowPick::All);
  for (int s = 0; s < 6; ++s) EXPECT_TRUE(rig.picked(0, s));
  EXPECT_FALSE(rig.picked(0, 6));
  EXPECT_TRUE(rig.dialog.Check2());

  // Unticking sections one by one leaves the row at Some until the sixth goes, when it falls to
  // None and Check2 turns off.
  rig.dialog.C_Click(grid::ClassSlot(kGrade1, 3), false);
  EXPECT_EQ(rig.dialog.rowPick(0), RowPick::Some);
  for (const int s : {0, 1, 2, 4}) rig.dialog.C_Click(grid::ClassSlot(kGrade1, s), false);
  EXPECT_EQ(rig.dialog.rowPick(0), RowPick::Some);
  EXPECT_TRUE(rig.dialog.Check2());
  rig.dialog.C_Click(grid::ClassSlot(kGrade1, 5), false);
  EXPECT_EQ(rig.dialog.rowPick(0), RowPick::None);
  EXPECT_FALSE(rig.dialog.Check2());
}

TEST(Form3Test, ARowWithSomePicksKeepsThemWhenAnotherRowIsTicked) {
  PrintingRig rig;
  rig.open(1, 6);
  rig.dialog.C_Click(grid::ClassSlot(kGrade1, 1), true);
  rig.dialog.C1_Click(4, true);
  EXPECT_EQ(rig.dialog.rowPick(0), RowPick::Some);
  EXPECT_TRUE(rig.picked(0, 1));
  EXPECT_FALSE(rig.picked(0, 0));
  EXPECT_EQ(rig.dialog.rowPick(4), RowPick::All);
}

TEST(Form3Test, TheTablesBoxPicksEveryGradeRowInUseOrNone) {
  PrintingRig rig;
  rig.open(3, 2);  // grades 1, 2, 3, 7, 8, 9
  // Check2 ticks every in-use row (0 to 2 and 6 to 8) fully, both sections each and never a third;
  // unticking it clears every row.
  rig.dialog.Check2_MouseUp(true);
  for (int g = 0; g < 9; ++g) {
    const bool inUse = g < 3 || g > 5;
    EXPECT_EQ(rig.dialog.rowPick(g), inUse ? RowPick::All : RowPick::None) << g;
    EXPECT_EQ(rig.picked(g, 1), inUse) << g;
    EXPECT_FALSE(rig.picked(g, 2)) << g;
  }
  EXPECT_TRUE(rig.dialog.Check2());
  rig.dialog.Check2_MouseUp(false);
  for (int g = 0; g < 9; ++g) EXPECT_EQ(rig.dialog.rowPick(g), RowPick::None);
  EXPECT_FALSE(rig.picked(0, 0));
  EXPECT_FALSE(rig.dialog.Check2());
}

TEST(Form3Test, SingleTablesAndTheTeacherListExcludeEachOther) {
  PrintingRig rig;
  rig.open();
  ASSERT_TRUE(rig.dialog.Check1());
  rig.dialog.Check4_Click(true);
  EXPECT_FALSE(rig.dialog.Check1());
  rig.dialog.Check4_Click(false);
  EXPECT_TRUE(rig.dialog.Check1());

  PrintingRig empty;
  // Opened directly with an empty remaining list and false, Check1 starts unticked.
  empty.dialog.open({grid::ClassGroup(1), 6, {}, false}, empty.grid, empty.teacherRegister);
  EXPECT_FALSE(empty.dialog.Check1());
}

TEST(Form3Test, Timer16CountsThePicksOnce) {
  PrintingRig rig;
  teach(rig, 0, 0, 0, 0);
  teach(rig, 0, 0, 1, 0);
  rig.open();
  // Label1 reads "00" until Timer16 runs; it then shows the two picks and the timer's interval is
  // 0, so it counts once. With no picks it stays "00".
  EXPECT_EQ(rig.dialog.Label1(), u"00");
  rig.runTimers();
  EXPECT_EQ(rig.dialog.Label1(), u"2");
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer16), 0);

  PrintingRig none;
  none.open();
  none.runTimers();
  EXPECT_EQ(none.dialog.Label1(), u"00");
}

struct JobNameCase {
  const char* name;
  std::u16string printer;
  std::u16string jobName;
};

class JobNameTest : public ::testing::TestWithParam<JobNameCase> {};

// A printer name holding p, d and f together, in any case, gets ".PDF" after the job name, while
// letters apart do not. Printing sets the host's title with the job name, returns to the main
// window, starts Timer14 at 1, hides the dialog and sets Label1 to "0".
TEST_P(JobNameTest, APdfPrinterNamesTheJobAfterTheSchoolAndPdf) {
  PrintingRig rig;
  rig.printers.names = {GetParam().printer};
  rig.printers.current = 0;
  rig.dialog.Form_Load();
  rig.open();
  rig.dialog.Command0_MouseUp();
  EXPECT_EQ(rig.dialog.jobName(), GetParam().jobName);
  EXPECT_EQ(rig.host.calls.back(), u"main window");
  EXPECT_EQ(rig.host.calls.end()[-2], u"title Tervalona  " + GetParam().jobName);
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer14), 1);
  EXPECT_FALSE(rig.dialog.shown());
  EXPECT_EQ(rig.dialog.Label1(), u"0");
}

INSTANTIATE_TEST_SUITE_P(
    Printers, JobNameTest,
    ::testing::Values(JobNameCase{"PlainPrinter", u"HP LaserJet", u"ئازادى"},
                      JobNameCase{"PdfInCapitals", u"Print to PDF", u"ئازادى.PDF"},
                      JobNameCase{"PdfInSmallLetters", u"cups-pdf", u"ئازادى.PDF"},
                      JobNameCase{"PdfInMixedLetters", u"MyPdFWriter", u"ئازادى.PDF"},
                      JobNameCase{"LettersApart", u"P D F", u"ئازادى"}),
    [](const ::testing::TestParamInfo<JobNameCase>& info) { return std::string(info.param.name); });

TEST(Form3Test, SingleTablesStartTheClassTablesJob) {
  PrintingRig rig;
  rig.open();
  rig.dialog.Check4_Click(true);
  // Key 13 with Check4 ticked starts Timer4 at 1 and leaves Timer14 stopped.
  rig.dialog.Combo1_KeyPress(13);
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer4), 1);
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer14), 0);
}

TEST(Form3Test, WithoutAPrinterPrintingOnlyTellsSo) {
  PrintingRig rig;
  rig.printers.names.clear();
  rig.printers.current.reset();
  rig.dialog.Form_Load();
  // With no printer, Combo1 holds one entry, and both printing paths show the same message once
  // each, without hiding the dialog or starting Timer14.
  EXPECT_EQ(rig.dialog.Combo1(), std::vector<std::u16string>{u" نيه"});
  rig.open();
  for (const bool byKey : {false, true}) {
    if (byKey) {
      rig.dialog.Combo1_KeyPress(13);
    } else {
      rig.dialog.Command0_MouseUp();
    }
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.messages.shown.back().text, u" هيچ ناوى چاپيَك لهناو كوَمپيوتهركهت دا نيه ");
    EXPECT_EQ(rig.messages.shown.back().title, u"چاپكردن");
  }
  EXPECT_EQ(rig.messages.shown.size(), 2u);
  EXPECT_TRUE(rig.dialog.shown());
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer14), 0);
}

TEST(Form3Test, PrintersAreSortedAndTheCurrentOneIsShown) {
  PrintingRig rig;
  rig.printers.names = {u"Zeta", u"Alpha", u"Print to PDF"};
  rig.printers.current = 2;
  rig.dialog.Form_Load();
  // Names are sorted with a leading blank, and List1 holds each sorted name's index in the
  // unsorted list: Alpha 1, Print to PDF 2, Zeta 0.
  EXPECT_EQ(rig.dialog.Combo1(),
            (std::vector<std::u16string>{u" Alpha", u" Print to PDF", u" Zeta"}));
  EXPECT_EQ(rig.dialog.List1(), (std::vector<std::u16string>{u"1", u"2", u"0"}));
  // The current printer, index 2, is Print to PDF, shown at sorted position 1.
  EXPECT_EQ(rig.dialog.printerSelection(), 1);
  // Picking sorted position 2, Zeta, makes its unsorted index 0 current when printing.
  rig.dialog.Combo1_Click(2);
  rig.open();
  rig.dialog.Command0_MouseUp();
  EXPECT_EQ(rig.printers.current, 0);
}

TEST(Form3Test, EscapeOnlyHides) {
  PrintingRig rig;
  rig.open();
  rig.dialog.Combo1_KeyPress(27);
  EXPECT_FALSE(rig.dialog.shown());
  EXPECT_TRUE(rig.host.calls.empty());
}

TEST(Form3Test, TheErrorsCommandAsksForTheErrorCheck) {
  PrintingRig rig;
  rig.open();
  // The errors command sets the request, starts Timer4 at 100, hides the dialog and calls the host
  // only to return to the main window.
  rig.dialog.Command1_MouseUp();
  EXPECT_TRUE(rig.dialog.errorCheckRequested());
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer4), 100);
  EXPECT_FALSE(rig.dialog.shown());
  EXPECT_EQ(rig.host.calls, std::vector<std::u16string>{u"main window"});
}

// remaining holds one value per register row; the case names read positive values as lessons left
// and negative ones as lessons over.
struct WarningCase {
  const char* name;
  std::vector<int> remaining;
  std::u16string selected;
  std::u16string text;
};

class WarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(WarningTest, OnlyTheFirstUnevenRowIsWarnedAbout) {
  // Three register rows with shares 4, 5 and 2 match the three remaining values by position.
  PrintingRig rig;
  rig.teacherRegister.appendRow({u"سارا", u"كوردى", u"4", u"  [1]أ", testing::classMask({1})});
  rig.teacherRegister.appendRow({u"دارا", u"زانست", u"5", u"  [1]ب", testing::classMask({2})});
  rig.teacherRegister.appendRow({u"ئاراس", u"وهرزش", u"2", u"  [1]ج", testing::classMask({3})});
  rig.dialog.open({grid::ClassGroup(1), 6, GetParam().remaining, true}, rig.grid,
                  rig.teacherRegister);
  if (GetParam().text.empty()) {
    EXPECT_TRUE(rig.messages.shown.empty());
    return;
  }
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].kind, MessageBoxKind::Kurdish);
  EXPECT_EQ(rig.messages.shown[0].title, u"ههلَه");
  EXPECT_EQ(rig.messages.shown[0].text, GetParam().text);
  // The host first selects the warned row, numbered from 1: in {0, 2, -1} the first nonzero value
  // is at index 1, so row 2; in {-12, 3, 0} it is at index 0, so row 1.
  EXPECT_EQ(rig.host.calls.front(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    RowLists, WarningTest,
    ::testing::Values(
        WarningCase{"EveryLessonPlaced", {0, 0, 0}, u"", u""},
        WarningCase{"LessonsLeftBeforeLessonsOver",
                    {0, 2, -1},
                    u"select row 2",
                    u" يهك له ماموستاكان وانهكانى ماوهتهوه \r\n\r\nدارا         وانهى  زانست    5= "
                    u"پشكى ههيه    وه    2= پشكى ماوهتهوه "},
        WarningCase{"LessonsOverBeforeLessonsLeft",
                    {-12, 3, 0},
                    u"select row 1",
                    u" يهك له ماموستاكان وانهكانى زياد داخل كراوه \r\n\r\nسارا          وانهى "
                    u"كوردى    4= پشكى ههيه    وه    12= پشكى زياده "}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(Form3Test, SecondarySchoolsCaptionTheirRowsByTrack) {
  PrintingRig rig;
  // Class group 9 shows Image5 and captions rows 3 and 8 by number; reopening with group 1 hides
  // it and gives row 8 another caption.
  rig.open(9, 6);
  EXPECT_TRUE(rig.dialog.Image5Visible());
  EXPECT_EQ(rig.dialog.rowCaption(0), u"پوَلى حهفتهم");
  EXPECT_EQ(rig.dialog.rowCaption(3), u"پوَلى 10");
  EXPECT_EQ(rig.dialog.rowCaption(8), u"پوَلى 12");
  rig.open(1, 6);
  EXPECT_FALSE(rig.dialog.Image5Visible());
  EXPECT_EQ(rig.dialog.rowCaption(8), u"پوَلى نوَيهم");
}

TEST(Form3Test, PrinterSetUpListsThePrintersAgain) {
  PrintingRig rig;
  rig.printers.names = {u"Alpha"};
  rig.printers.current = 0;
  // Command2 shows the printer setup once, then relists the printers and selects the current one.
  rig.dialog.Command2_MouseUp();
  EXPECT_EQ(rig.printers.setupShown, 1);
  EXPECT_EQ(rig.dialog.Combo1(), std::vector<std::u16string>{u" Alpha"});
  EXPECT_EQ(rig.dialog.printerSelection(), 0);
}

}  // namespace
}  // namespace kelvane::printing
