/*
 * Handles the two ways out of the main window. Both return Ended at once if the program is already
 * ending; otherwise they store settings, write the document and end the program. A failed write
 * goes through endWithoutSaving. Only the exit command asks about an unnamed scratch document and
 * deletes the scratch file after a successful write.
 */
#include "mainwindow/exit_command.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "common/message_boxes.h"
#include "common/program_control.h"
#include "common/program_settings_keys.h"
#include "common/settings_store.h"
#include "common/text_value.h"
#include "mainwindow/main_window_settings.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/options_window_hooks.h"
#include "mainwindow/row_status_list.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_settings.h"

namespace kelvane::mainwindow {

ExitCommand::ExitCommand(const OptionMirrors& mirrors, const RowStatusList& rowList,
                         options::DocumentPlace& place, options::DocumentSaver& saver,
                         SettingsStore& settings, MessageBoxes& messageBoxes,
                         ProgramControl& programControl, OptionsWindowHooks& optionsWindow)
    : m_mirrors(mirrors),
      m_rowList(rowList),
      m_place(place),
      m_saver(saver),
      m_settings(settings),
      m_messageBoxes(messageBoxes),
      m_programControl(programControl),
      m_optionsWindow(optionsWindow) {}

void ExitCommand::storeSetting(std::string_view key, std::u16string_view value) {
  program_settings::write(m_settings, key, value);
}

ExitOutcome ExitCommand::Label14Click() {
  if (m_programControl.ending()) return ExitOutcome::Ended;
  // These settings are stored before any question is asked, so they are kept even when the user
  // stays.
  options::storeDocumentChoices(
      m_settings, {m_mirrors.combo(MirrorCombo::HeadingFontSize).text,
                   m_mirrors.combo(MirrorCombo::TeacherList).text, m_rowList.selectedIndex()});
  storeSetting(program_settings::kFontKey,
               decimalText(m_mirrors.combo(MirrorCombo::Font).listIndex));

  if (m_place.isScratchDocument()) {
    const int answer = m_messageBoxes.UnicodeMessageBox(
        kKeepTableQuestion, MessageStyleBase + message_style::kYesNoCancel);
    if (answer == message_result::kYes) {
      m_optionsWindow.showOptionsWindowForExit();
      // Closed without saving: the work lives only in the scratch document.
      if (m_place.isScratchDocument()) return ExitOutcome::Stayed;
    } else if (answer != message_result::kNo) {
      return ExitOutcome::Stayed;
    }
  }

  // The saver has told the user when the write failed.
  if (!m_saver.writeDocument()) return endWithoutSaving();
  std::error_code ignored;
  // The error_code overload reports a failed delete instead of throwing, and that result is
  // ignored, so the program still ends.
  std::filesystem::remove(m_place.scratchDocument(), ignored);
  m_programControl.endProgram(0);
  return ExitOutcome::Ended;
}

ExitOutcome ExitCommand::windowClosed() {
  if (m_programControl.ending()) return ExitOutcome::Ended;
  // Only the font size is stored here, not the document choices or font index that the exit
  // command stores.
  storeSetting(program_settings::kFontSizeKey, m_mirrors.combo(MirrorCombo::HeadingFontSize).text);
  if (!m_saver.writeDocument()) return endWithoutSaving();
  m_programControl.endProgram(0);
  return ExitOutcome::Ended;
}

ExitOutcome ExitCommand::endWithoutSaving() {
  const int answer = m_messageBoxes.UnicodeMessageBox(
      kEndWithoutSavingQuestion,
      MessageStyleBase + message_style::kYesNo + message_style::kDefaultButton2);
  if (answer != message_result::kYes) return ExitOutcome::Stayed;
  m_programControl.endProgram(0);
  return ExitOutcome::Ended;
}

}  // namespace kelvane::mainwindow
