#pragma once

#include "common/fwd.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "options/fwd.h"
#include "printing/print_class_picks.h"
#include "printing/print_command.h"
#include "printing/print_host.h"
#include "register/fwd.h"

namespace kelvane::printing {

// What the main window host reads and writes. Nothing here is owned; all of
// it must outlive the host.
struct MainWindowPrintHostParts {
  mainwindow::MainWindow& mainWindow;
  const grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const options::SchoolOptions& options;
  // Holds the application title.
  MessageBoxes& messageBoxes;
  // The register window's class-section totals, which every job rewrites.
  reg::WorkloadSummary& summary;
};

// The print command's, the print dialog's and the print jobs' way into the
// program's main window: the snapshot a job prints from, with the main
// window's own values (the shape, the grid's font, the heading line, the
// status texts, the day captions), and the steps the command and a job take
// on the main window's models.
class MainWindowPrintHost final : public PrintHost, public PrintCommandHost {
 public:
  explicit MainWindowPrintHost(const MainWindowPrintHostParts& parts);

  // The print dialog's class-section boxes, as the main window's layout offers them.
  PrintClassPicks& picks() { return m_picks; }

  // The main window's values as a job prints them.
  MainWindowPrintValues mainWindowValues() const;

  PrintSnapshot takeSnapshot() override;
  void setLoadState(mainwindow::LoadState state) override;
  void setApplicationTitle(std::u16string_view title) override;
  void restoreApplicationTitle() override;
  void hideBusyIndicator() override;
  void selectRowStatusListRow(int item) override;
  void reselectRowStatusList() override;
  void setClassWeekTotalsCaptions(const ClassTotalCaptions& captions) override;
  void returnToMainWindow() override;

  // PrintCommandHost
  void setBusyIndicatorShown(bool shown) override;
  bool rearrangementShown() const override;
  std::u16string headingFontSize() const override;
  PrintDialogOpening dialogOpening() const override;
  void closeSwapPanel() override;

 private:
  MainWindowPrintHostParts m_parts;
  PrintClassPicks m_picks;
};

}  // namespace kelvane::printing
