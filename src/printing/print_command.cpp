#include "printing/print_command.h"

#include <vector>

#include "common/program_settings_keys.h"
#include "common/settings_store.h"
#include "mainwindow/main_window_settings.h"
#include "register/register_form.h"
#include "register/register_sorter.h"

namespace kelvane::printing {

void PrintCommand::Command1_MouseUp() {
  PrintCommandHost& host = m_parts.host;
  // The section flags `B` the jobs read are kept in step by the option
  // mirrors on every change, so there is nothing to refresh here.
  host.setBusyIndicatorShown(true);
  m_parts.registerForm.tickSortOption(reg::SortOption::Option1);
  if (host.rearrangementShown()) return;

  program_settings::write(m_parts.settings, program_settings::kFontSizeKey,
                          host.headingFontSize());
  program_settings::write(m_parts.settings, program_settings::kTableNumberKey,
                          mainwindow::kTableNumberCaption);
  if (!m_dialogLoaded) {
    m_parts.dialog.Form_Load();
    m_dialogLoaded = true;
  }

  // The warning reads the register as it stands; the jobs print it sorted
  // by teacher, subject and class.
  m_parts.dialog.open(host.dialogOpening(), m_parts.grid, m_parts.teacherRegister);
  m_parts.sorter.sortBeforePrinting();
  host.setBusyIndicatorShown(false);
  host.closeSwapPanel();
}

}  // namespace kelvane::printing
