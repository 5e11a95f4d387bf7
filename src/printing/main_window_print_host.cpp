/*
 * Adapts the main window, the register's workload summary and the message boxes to the interfaces
 * the print command and the print jobs call. Most methods forward one call to a part held by
 * reference in m_parts. mainWindowValues gathers the shape, option mirrors, status texts and day
 * captions into one value, and takeSnapshot passes it to takePrintSnapshot with the grid,
 * register, options and class picks. The class picks are built from the main window's layout at
 * construction and live as long as the host.
 */
#include "printing/main_window_print_host.h"

#include "common/message_boxes.h"
#include "grid/timetable_grid.h"
#include "mainwindow/heading_line.h"
#include "mainwindow/main_window.h"
#include "options/school_options.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::printing {
namespace {

// The heading line is printed in bold, as the sheets' heading always is.
constexpr bool kHeadingLineBold = true;

}  // namespace

MainWindowPrintHost::MainWindowPrintHost(const MainWindowPrintHostParts& parts)
    : m_parts(parts), m_picks(parts.mainWindow.layout()) {}

MainWindowPrintValues MainWindowPrintHost::mainWindowValues() const {
  const mainwindow::MainWindow& mainWindow = m_parts.mainWindow;
  const mainwindow::SchoolShape& shape = mainWindow.shape();
  const mainwindow::OptionMirrors& mirrors = mainWindow.mirrors();
  const mainwindow::StatusTotals& status = mainWindow.recount().status();

  MainWindowPrintValues values;
  values.shape.classGroup = shape.classGroup();
  values.shape.sectionsPerGrade = shape.sectionsPerGrade();
  values.shape.periodsPerDay = shape.periodsPerDay();
  values.shape.holidayCount = shape.HolidayCount();
  values.shape.daysOff = shape.daysOff();
  // One flag per section slot of a column, read from the option mirrors' section panels.
  for (int k = 0; k < grid::kSlotsPerColumn; ++k) {
    values.shape.sectionShown[static_cast<std::size_t>(k)] = mirrors.sectionPanelShown(k);
  }
  values.fontName = mirrors.combo(mainwindow::MirrorCombo::Font).text;
  // The size is converted to double, the type the page device's setFontSize takes.
  values.heading = {mirrors.L1(), static_cast<double>(mirrors.L1FontSize()), kHeadingLineBold};
  values.placedTotal = status.Label21();
  values.totalsLine = status.Label32();
  values.gradeList = mirrors.Label9();
  values.periodsCaption = mirrors.Label13();
  for (int d = 0; d < grid::kDayCount; ++d) {
    // Day labels are numbered from 1, so dayCaptions[0] takes Lab(1) and the last entry takes
    // Lab(kDayCount).
    values.dayCaptions[static_cast<std::size_t>(d)] = mainWindow.dayLabels().Lab(d + 1);
  }
  return values;
}

PrintSnapshot MainWindowPrintHost::takeSnapshot() {
  return takePrintSnapshot(m_parts.grid, m_parts.teacherRegister, m_parts.options, m_picks,
                           mainWindowValues());
}

void MainWindowPrintHost::setLoadState(mainwindow::LoadState state) {
  m_parts.mainWindow.window().setLoadState(state);
}

void MainWindowPrintHost::setApplicationTitle(std::u16string_view title) {
  m_parts.messageBoxes.setApplicationTitle(std::u16string(title));
}

void MainWindowPrintHost::restoreApplicationTitle() {
  // Rebuilt from the school-name heading field, not from a saved title, so it follows the options
  // as they stand when the job ends.
  m_parts.messageBoxes.setApplicationTitle(mainwindow::applicationTitleFor(
      m_parts.options.headingField(options::HeadingField::SchoolName)));
}

void MainWindowPrintHost::hideBusyIndicator() {
  // This is the same indicator setBusyIndicatorShown switches, here turned off under the PrintHost
  // name.
  m_parts.mainWindow.recount().status().setP12Visible(false);
}

void MainWindowPrintHost::selectRowStatusListRow(int item) {
  m_parts.mainWindow.rowListPicking().clickItem(item);
}

void MainWindowPrintHost::reselectRowStatusList() {
  mainwindow::RowStatusList& list = m_parts.mainWindow.recount().rowList();
  const int selected = list.selectedIndex();
  // Deselecting first makes the next select a change, so the list's selection handling runs again
  // even though the index is the same.
  list.select(-1);
  list.select(selected);
}

void MainWindowPrintHost::setClassWeekTotalsCaptions(const ClassTotalCaptions& captions) {
  m_parts.summary.showPrintedClassTotals(captions);
}

// The main window stays shown under the dialog and its commands are never
// disabled for it; the dialog's closing is all there is to undo.
void MainWindowPrintHost::returnToMainWindow() {}

void MainWindowPrintHost::setBusyIndicatorShown(bool shown) {
  m_parts.mainWindow.recount().status().setP12Visible(shown);
}

bool MainWindowPrintHost::rearrangementShown() const {
  return m_parts.mainWindow.swapTool().rearrangementShown();
}

std::u16string MainWindowPrintHost::headingFontSize() const {
  return m_parts.mainWindow.mirrors().combo(mainwindow::MirrorCombo::HeadingFontSize).text;
}

PrintDialogOpening MainWindowPrintHost::dialogOpening() const {
  const mainwindow::MainWindow& mainWindow = m_parts.mainWindow;
  const mainwindow::RowStatusList& rowList = mainWindow.recount().rowList();
  PrintDialogOpening opening;
  opening.classGroup = mainWindow.shape().classGroup();
  opening.sectionsPerGrade = mainWindow.shape().sectionsPerGrade();
  // Item 0 is the list's heading; the rows follow it.
  for (int item = 1; item < rowList.count(); ++item) {
    // remainingCounts[i] belongs to item i + 1, and a row without a remaining count is taken as 0;
    // an empty list gives an empty vector.
    opening.remainingCounts.push_back(rowList.remaining(item).value_or(0));
  }
  opening.rowListHasRows = rowList.count() > 0;
  return opening;
}

void MainWindowPrintHost::closeSwapPanel() { m_parts.mainWindow.swapTool().closePanel(); }

}  // namespace kelvane::printing
