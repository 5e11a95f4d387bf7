#pragma once

#include <string_view>

#include "mainwindow/window_state.h"
#include "printing/print_snapshot.h"

namespace kelvane::printing {

// What the print dialog and the print jobs do to the main window and the
// register window. The program's main window implements it; tests record it.
class PrintHost {
 public:
  virtual ~PrintHost() = default;

  // The school as it is now, for a job to print from (takePrintSnapshot
  // with the main window's own values).
  virtual PrintSnapshot takeSnapshot() = 0;

  // `LoadState`: `Printing` while a job runs, `Idle` when it is done.
  virtual void setLoadState(mainwindow::LoadState state) = 0;
  // The title a print command gives the application (the spool name).
  virtual void setApplicationTitle(std::u16string_view title) = 0;
  // Back to the school's title: its caption and name, or the product title.
  virtual void restoreApplicationTitle() = 0;
  virtual void hideBusyIndicator() = 0;

  // Selects an item of the row list as a click would (the warnings of the
  // print command point at the row they name).
  virtual void selectRowStatusListRow(int item) = 0;
  // Sets the row list's selection to none and back, so that its selection
  // handling runs again.
  virtual void reselectRowStatusList() = 0;

  // The register window's class-section totals.
  virtual void setClassWeekTotalsCaptions(const ClassTotalCaptions& captions) = 0;

  // The print dialog closed by a command: the main window shows and its
  // command labels are enabled again.
  virtual void returnToMainWindow() = 0;
};

}  // namespace kelvane::printing
