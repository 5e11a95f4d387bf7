#include "printing/print_jobs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "options/document_place.h"
#include "options/save_failed_message.h"
#include "printing/err1.h"
#include "printing/error_check.h"
#include "printing/form3.h"
#include "printing/page_device.h"
#include "printing/print_host.h"
#include "printing/print_sections.h"
#include "printing/print_snapshot.h"
#include "printing/printer_port.h"

namespace kelvane::printing {
namespace {

TimerId timerOf(PrintJobKind job) {
  return job == PrintJobKind::DayTables ? TimerId::School1Timer14 : TimerId::School1Timer4;
}

// A file the system would not let be written (a PDF on a full disk, without permission) is told
// as a file save is, naming the file and why; anything else as a printer failure, naming the
// file when there is one.
FileMessage printFailedMessage(const std::filesystem::path& file, const Error& cause) {
  if (!file.empty() && cause.systemError != 0) return options::saveFailedMessage(file, cause);
  return {std::u16string(kPrintFailedMessage),
          file.empty() ? std::u16string() : options::pathText(file)};
}

}  // namespace

PrintJobs::PrintJobs(const PrintJobPorts& ports, Form3& dialog, Err1& errorList)
    : m_ports(ports), m_dialog(dialog), m_errorList(errorList) {
  m_ports.scheduler.setHandler(TimerId::School1Timer14, [this] { DayTablesJob(); });
  m_ports.scheduler.setHandler(TimerId::School1Timer4, [this] { ClassTablesJob(); });
}

PrintJobs::~PrintJobs() {
  m_ports.scheduler.setHandler(TimerId::School1Timer14, {});
  m_ports.scheduler.setHandler(TimerId::School1Timer4, {});
}

void PrintJobs::DayTablesJob() {
  const PrintSnapshot snapshot = m_ports.host.takeSnapshot();
  m_ports.host.setLoadState(mainwindow::LoadState::Printing);
  printOnPaper(PrintJobKind::DayTables, snapshot);
}

void PrintJobs::ClassTablesJob() {
  const PrintSnapshot snapshot = m_ports.host.takeSnapshot();
  m_ports.host.setLoadState(mainwindow::LoadState::Printing);
  if (m_dialog.takeErrorCheckRequest()) {
    reportErrors(snapshot);
  } else {
    printOnPaper(PrintJobKind::ClassTables, snapshot);
  }
}

void PrintJobs::printOnPaper(PrintJobKind job, const PrintSnapshot& snapshot) {
  const PrintChoices choices{m_dialog.Check1(), m_dialog.Check2()};
  // With nothing to print no document is begun (a PDF printer would ask for
  // a file to leave empty). A document that could not be opened (the user
  // chose no PDF file) prints nothing; the job still ends as every job does.
  std::unique_ptr<PageDevice> device;
  if (choices.teacherList || choices.tables || ErrorCheck(snapshot).count > 0) {
    device = m_ports.printers.openDocument(m_dialog.jobName());
  }
  if (device) {
    device->setFontName(snapshot.mainWindow.fontName);
    device->setTextColor(kBlack);
    PrintSections(*device, snapshot, job, choices);
  }
  m_ports.host.setClassWeekTotalsCaptions(classTotalCaptions(snapshot.rows));

  m_errorList.clearList(snapshot.mainWindow.fontName);
  if (job == PrintJobKind::ClassTables) m_dialog.Check4_Click(false);
  const Status printed = device ? device->endDocument() : success();
  const std::filesystem::path file = device ? device->outputFile() : std::filesystem::path();
  device.reset();
  m_ports.host.setLoadState(mainwindow::LoadState::Idle);
  m_ports.host.restoreApplicationTitle();
  m_ports.scheduler.setInterval(timerOf(job), 0);
  m_ports.host.hideBusyIndicator();
  m_ports.host.reselectRowStatusList();
  if (!printed) {
    m_ports.messageBoxes.UnicodeMessageBox(printFailedMessage(file, printed.error()),
                                           MessageStyleBase, kPrintingTitle);
  }
}

void PrintJobs::reportErrors(const PrintSnapshot& snapshot) {
  m_errorList.clearList(snapshot.mainWindow.fontName);
  const ErrorList errors = ErrorCheck(snapshot);
  m_ports.host.setClassWeekTotalsCaptions(errors.captions);

  ErrorReport report;
  report.title = errorListTitle(errors.count);
  int number = 1;
  for (const ErrorEntry& entry : errors.entries) {
    report.entries += errorListText(entry, number++, errors, snapshot) + u"\r\n";
  }
  m_ports.scheduler.setInterval(TimerId::School1Timer4, 0);
  const MainWindowPrintValues& mainWindow = snapshot.mainWindow;
  report.school = u" قوتابخانهى: " + snapshot.schoolName;
  report.facts = {u" ژمارهى هوَبهكان : " + m_dialog.Label1(), mainWindow.totalsLine,
                  u" ژمارهى پوَلهكان : " + mainWindow.gradeList,
                  u" ژمارهى وانه له يهك روَژ دا : " + mainWindow.periodsCaption + u"يه"};
  m_errorList.showReport(report, mainWindow.fontName);
  m_ports.host.setLoadState(mainwindow::LoadState::Idle);
}

}  // namespace kelvane::printing
