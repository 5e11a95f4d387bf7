#pragma once

#include <string_view>

#include "common/fwd.h"
#include "printing/fwd.h"
#include "printing/print_job_kind.h"

namespace kelvane::printing {

// Told when printing failed; the job's end steps have run by then. A PDF
// file the system would not let be written is told as a file save is.
inline constexpr std::u16string_view kPrintFailedMessage =
    u" ببووره , چاپكردن سهرى نهگرت . تكايه چاپكهرهكه و پهيوهنديهكهى تاقيبكهرهوه ";

// Nothing here is owned; all of it must outlive the jobs.
struct PrintJobPorts {
  Scheduler& scheduler;
  PrinterPort& printers;
  MessageBoxes& messageBoxes;
  PrintHost& host;
};

// The two print jobs, each one tick of its main-window timer: `DayTablesJob`
// (Timer14) and `ClassTablesJob` (Timer4). A job prints, in order, the
// teacher list, its own tables and the error pages, from a snapshot taken
// when it starts, so the live grid is never written; `ClassTablesJob` fills
// the error list window instead when the print dialog's errors command asked
// for it. A printer failure is told after the job's end steps have run.
// Installs both timers' handlers and removes them when destroyed.
class PrintJobs {
 public:
  PrintJobs(const PrintJobPorts& ports, Form3& dialog, Err1& errorList);
  ~PrintJobs();
  PrintJobs(const PrintJobs&) = delete;
  PrintJobs& operator=(const PrintJobs&) = delete;

  void DayTablesJob();
  void ClassTablesJob();

 private:
  void printOnPaper(PrintJobKind job, const PrintSnapshot& snapshot);
  void reportErrors(const PrintSnapshot& snapshot);

  PrintJobPorts m_ports;
  Form3& m_dialog;
  Err1& m_errorList;
};

}  // namespace kelvane::printing
