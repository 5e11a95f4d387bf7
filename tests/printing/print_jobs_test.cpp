/*
 * Tests PrintJobs inside a PrintingRig. The rig wires a fake host, fake printers, a scheduler, the
 * dialog and an error list. A job is started from the dialog or called directly, and runTimers
 * drives it to its end. At the end the host records a fixed list of steps, the job's timer is
 * stopped, any failure is reported in one message box, and the grid is left untouched. When an
 * error check is requested, the error list is filled instead of printing.
 */
#include "printing/print_jobs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "options/save_failed_message.h"
#include "printing/error_check.h"
#include "printing_rig.h"

namespace kelvane::printing {
namespace {

using testing::PageOperation;
using testing::PrintingRig;

// The host steps every printing job records as it ends, in order. Tests clear host.calls just
// before running the timers, so only the job's own steps are compared. The error check records
// just the first four.
const std::vector<std::u16string> kPaperSteps = {
    u"snapshot",      u"load state Yes", u"class totals", u"load state No",
    u"restore title", u"hide busy",      u"reselect rows"};

// A grid with lessons, teachers, a clash and blocked seventh periods, as the
// recount leaves it.
void fillSchool(PrintingRig& rig) {
  // A single teacher row that declares 4 lessons for one class-section, with a declared total of
  // 4.
  rig.teacherRegister.appendRow({u"سارا", u"كوردى", u"4", u"  [1]أ", testing::classMask({1})});
  rig.teacherRegister.setDeclaredTotalText(u"4");
  // Period index 6 of every day, section and grade column holds the blocked text. The jobs must
  // print these cells empty.
  for (int d = 0; d < grid::kDayCount; ++d) {
    for (int s = 0; s < grid::kSectionCount; ++s) {
      for (int g = 0; g < grid::kColumnCount; ++g) {
        rig.grid.setLessonText(grid::CellIndex(d, 6, s, grid::GradeColumn(g)), grid::kBlockedText);
      }
    }
  }
  // One taught cell is given the clash colour. This gives the school an error for the error pages.
  const grid::CellIndex taught(0, 0, 0, grid::GradeColumn(0));
  rig.grid.setLessonText(taught, u"كوردى");
  rig.grid.setTeacherCaption(taught, u"سارا");
  rig.grid.setLabelColor(taught, grid::ClashColor);
  rig.mainWindow.placedTotal = u"1";
}

// Copies the cells into a vector, so a before/after comparison is by value and not by reference to
// the live grid.
std::vector<grid::GridCell> cellsOf(const grid::TimetableGrid& grid) {
  return {grid.cells().begin(), grid.cells().end()};
}

// An interval of 0 means the job's timer was stopped. The job is named after the school name
// alone. In this empty school every caption the host recorded reads "--".
TEST(PrintJobsTest, DayTablesJobRunsItsEndStepsAndStopsItsTimer) {
  PrintingRig rig;
  rig.open();
  rig.dialog.Command0_MouseUp();
  rig.host.calls.clear();
  rig.runTimers();

  EXPECT_EQ(rig.host.calls, kPaperSteps);
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer14), 0);
  ASSERT_EQ(rig.printers.documents.size(), 1u);
  EXPECT_TRUE(rig.printers.lastDocument().ended);
  EXPECT_EQ(rig.printers.jobNames, std::vector<std::u16string>{u"ئازادى"});
  EXPECT_TRUE(rig.errorList.loaded());
  EXPECT_FALSE(rig.errorList.shown());
  EXPECT_TRUE(rig.messages.shown.empty());
  for (const std::u16string& caption : rig.host.captions) EXPECT_EQ(caption, u"--");
}

// ClassTablesJob clears Check4 and leaves Check1 set. DayTablesJob leaves Check4 as it was.
TEST(PrintJobsTest, ClassTablesJobClearsSingleTablesAndDayTablesJobLeavesIt) {
  PrintingRig rig;
  rig.open();
  rig.dialog.Check4_Click(true);
  rig.jobs.ClassTablesJob();
  EXPECT_FALSE(rig.dialog.Check4());
  EXPECT_TRUE(rig.dialog.Check1());

  rig.dialog.Check4_Click(true);
  rig.jobs.DayTablesJob();
  EXPECT_TRUE(rig.dialog.Check4());
}

// The name becomes the test's suffix through the lambda in the instantiation below.
struct GridKeepingCase {
  const char* name;
  bool classTables;
  bool errorCheck;
};

class GridKeepingTest : public ::testing::TestWithParam<GridKeepingCase> {};

TEST_P(GridKeepingTest, TheGridIsNeverWrittenAndBlockedCellsPrintEmpty) {
  PrintingRig rig;
  fillSchool(rig);
  rig.open();
  // Only the ErrorReport case requests the check.
  if (GetParam().errorCheck) rig.dialog.requestErrorCheck();
  const std::vector<grid::GridCell> before = cellsOf(rig.grid);
  int changes = 0;
  const ScopedConnection watching =
      rig.grid.changed().connect([&](const grid::GridChange&) { ++changes; });

  if (GetParam().classTables) {
    rig.jobs.ClassTablesJob();
  } else {
    rig.jobs.DayTablesJob();
  }

  // Equal cells plus zero changed() signals show the job never wrote to the grid. Every document
  // must have drawn something, and no drawn text may contain the blocked text.
  EXPECT_EQ(cellsOf(rig.grid), before);
  EXPECT_EQ(changes, 0);
  for (const auto& document : rig.printers.documents) {
    EXPECT_TRUE(document->drewAnything());
    for (const PageOperation& op : document->texts()) {
      EXPECT_EQ(op.text.find(grid::kBlockedText), std::u16string::npos) << toUtf8(op.text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, GridKeepingTest,
                         ::testing::Values(GridKeepingCase{"DayTables", false, false},
                                           GridKeepingCase{"ClassTables", true, false},
                                           GridKeepingCase{"ErrorReport", true, true}),
                         [](const ::testing::TestParamInfo<GridKeepingCase>& info) {
                           return std::string(info.param.name);
                         });

// A failing printer is told as such; a PDF file that the system would not
// let be written is told as a file save is, saying why.
TEST(PrintJobsTest, AFailureIsToldAfterTheJobHasEnded) {
  // The non-ASCII path must come back unchanged in the message's separate path field.
  const std::filesystem::path pdf = "/srv/خشته/ئازادى.pdf";
  const std::u16string printerFailed(kPrintFailedMessage);
  const std::u16string fileFailed = u"مةلةفةكة خةزن ناكريت ";
  struct Case {
    const char* what;
    std::filesystem::path file;
    int systemError;
    std::u16string message;
    std::u16string path;  // shown apart from the message, exactly
  };
  const std::u16string pdfPath = u"/srv/خشته/ئازادى.pdf";
  const std::vector<Case> cases = {
      {"a printer", {}, 0, printerFailed, u""},
      {"the PDF printer", pdf, 0, printerFailed, pdfPath},
      {"a PDF on a full disk", pdf, ENOSPC, fileFailed + u"شويَني بةتالَ لةسةر ديسكةكة نةماوة",
       pdfPath},
      {"a PDF over the file size limit", pdf, EFBIG, fileFailed + u"ضونكة زوَر طةورةية", pdfPath},
      {"a PDF name too long", pdf, ENAMETOOLONG, std::u16string(options::kRefusedNameMessage),
       pdfPath},
      {"a PDF without permission", pdf, EACCES,
       fileFailed + u"لةوانةية شويَني مةلةفةكة طوَرِابيَت\r\n"
                    u"ياخود لةوانةية مةلةفةكة تةنها بوَ خويَندنةوةبيَت",
       pdfPath},
  };
  // Each case uses a fresh rig. A system error of 0 always gives the printer message, even when a
  // PDF file is set. ENAMETOOLONG gives the refused-name message. The other errno values append
  // their reason to the file-save text. The path field is empty only when no file was set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintingRig rig;
    rig.printers.failure = Error{"refused", c.systemError};
    rig.printers.file = c.file;
    rig.open();
    rig.dialog.Command0_MouseUp();
    rig.host.calls.clear();
    rig.runTimers();

    EXPECT_EQ(rig.host.calls, kPaperSteps);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, c.message);
    EXPECT_EQ(rig.messages.shown[0].path, c.path);
    EXPECT_EQ(rig.messages.shown[0].title, u"چاپكردن");
    EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer14), 0);
  }
}

// A called-off document begins nothing and shows no message, but still runs every end step.
TEST(PrintJobsTest, ACalledOffDocumentPrintsNothingAndEndsQuietly) {
  PrintingRig rig;
  rig.printers.callOff = true;
  rig.jobs.DayTablesJob();
  EXPECT_TRUE(rig.printers.documents.empty());
  EXPECT_EQ(rig.host.calls, kPaperSteps);
  EXPECT_TRUE(rig.messages.shown.empty());
}

// With both checks cleared and nothing taught, no job is even named. After fillSchool the error
// pages print alone, as one document with no NewPage operation.
TEST(PrintJobsTest, NothingToPrintBeginsNoDocument) {
  PrintingRig rig;
  rig.open();  // nothing taught: no class-section picked, no error
  rig.dialog.Check1_Click(false);
  rig.dialog.Check2_MouseUp(false);
  rig.jobs.DayTablesJob();
  EXPECT_TRUE(rig.printers.jobNames.empty());
  EXPECT_EQ(rig.host.calls, kPaperSteps);

  fillSchool(rig);  // a clash: the error pages print alone
  rig.jobs.DayTablesJob();
  ASSERT_EQ(rig.printers.documents.size(), 1u);
  EXPECT_TRUE(rig.printers.lastDocument().only(PageOperation::Kind::NewPage).empty());
}

// The first runTimers lets Timer16 count the picks before Command1 asks for the check. The check
// must clear its request, stop Timer4, and fill two numbered entries ending in CRLF. The list's
// title reports that count of 2.
TEST(PrintJobsTest, TheErrorCheckFillsTheErrorListNumberedAndPrintsNothing) {
  PrintingRig rig;
  fillSchool(rig);
  rig.mainWindow.placedTotal = u"6";
  rig.open();
  rig.runTimers();  // Timer16 counts the picks: one class-section is taught
  rig.dialog.Command1_MouseUp();
  rig.host.calls.clear();
  rig.runTimers(100);

  EXPECT_TRUE(rig.printers.jobNames.empty());
  EXPECT_EQ(rig.host.calls, (std::vector<std::u16string>{u"snapshot", u"load state Yes",
                                                         u"class totals", u"load state No"}));
  EXPECT_FALSE(rig.dialog.errorCheckRequested());
  EXPECT_EQ(rig.scheduler.interval(TimerId::School1Timer4), 0);
  ASSERT_TRUE(rig.errorList.shown());
  EXPECT_EQ(rig.errorList.La(), errorListTitle(2));
  const std::u16string& entries = rig.errorList.L();
  EXPECT_TRUE(entries.starts_with(u" ـ 1  ـ ههلَهى كوَى گشتى وانهكان : [4 "));
  EXPECT_NE(entries.find(u"\r\n ـ 2  ـ  [ سارا ]"), std::u16string::npos);
  EXPECT_TRUE(entries.ends_with(u"\r\n"));
  EXPECT_EQ(rig.errorList.Label1(), u" قوتابخانهى: ئازادى");
  EXPECT_EQ(rig.errorList.footer(0), u" ژمارهى هوَبهكان : 1");
  EXPECT_EQ(rig.errorList.footer(2), u" ژمارهى پوَلهكان : 1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(rig.errorList.footer(3), u" ژمارهى وانه له يهك روَژ دا : 7 وانه يه");
}

// With nothing taught and no clash, the list is empty and its title reports 0. Footer 1 repeats
// the main window's totals line.
TEST(PrintJobsTest, TheErrorCheckOfASoundTimetableShowsACountOfNought) {
  PrintingRig rig;
  rig.dialog.requestErrorCheck();
  rig.jobs.ClassTablesJob();
  EXPECT_TRUE(rig.errorList.shown());
  EXPECT_EQ(rig.errorList.La(), errorListTitle(0));
  EXPECT_TRUE(rig.errorList.L().empty());
  EXPECT_EQ(rig.errorList.footer(1), rig.mainWindow.totalsLine);
}

}  // namespace
}  // namespace kelvane::printing
