#include "printing/print_command.h"

#include <vector>

#include "common/program_settings_keys.h"
#include "common/settings_store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_settings.h"
#include "printing/form3.h"
#include "register/register_form.h"
#include "register/register_sorter.h"

namespace kelvane::printing {

void PrintCommand::Command1_MouseUp() {
  mainwindow::MainWindow& mainWindow = m_parts.mainWindow;
  mainwindow::StatusTotals& status = mainWindow.recount().status();
  // The section flags `B` the jobs read are kept in step by the option
  // mirrors on every change, so there is nothing to refresh here.
  status.setP12Visible(true);
  m_parts.registerForm.tickSortOption(reg::SortOption::Option1);
  if (mainWindow.swapTool().rearrangementShown()) return;

  program_settings::write(
      m_parts.settings, program_settings::kFontSizeKey,
      mainWindow.mirrors().combo(mainwindow::MirrorCombo::HeadingFontSize).text);
  program_settings::write(m_parts.settings, program_settings::kTableNumberKey,
                          mainwindow::kTableNumberCaption);
  if (!m_dialogLoaded) {
    m_parts.dialog.Form_Load();
    m_dialogLoaded = true;
  }

  const mainwindow::RowStatusList& rowList = mainWindow.recount().rowList();
  PrintDialogOpening opening;
  opening.classGroup = mainWindow.shape().classGroup();
  opening.sectionsPerGrade = mainWindow.shape().sectionsPerGrade();
  // Item 0 is the list's heading; the rows follow it.
  for (int item = 1; item < rowList.count(); ++item) {
    opening.remainingCounts.push_back(rowList.remaining(item).value_or(0));
  }
  opening.rowListHasRows = rowList.count() > 0;
  // The warning reads the register as it stands; the jobs print it sorted
  // by teacher, subject and class.
  m_parts.dialog.open(opening, m_parts.grid, m_parts.teacherRegister);
  m_parts.sorter.sortBeforePrinting();
  status.setP12Visible(false);
  mainWindow.swapTool().closePanel();
}

}  // namespace kelvane::printing
