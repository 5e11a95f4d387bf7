#include "mainwindow/exit_command.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "common/message_boxes.h"
#include "common/program_control.h"
#include "common/settings_store.h"
#include "mainwindow/main_window_setup.h"
#include "options/document_place.h"
#include "options/document_saver.h"

namespace kelvane::mainwindow {
namespace {

std::u16string toText(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

ExitCommand::ExitCommand(const School1State& state, options::DocumentPlace& place,
                         options::DocumentSaver& saver, SettingsStore& settings,
                         MessageBoxes& messageBoxes, ProgramControl& programControl,
                         ShowOptionsWindow showOptionsWindow)
    : m_state(state),
      m_place(place),
      m_saver(saver),
      m_settings(settings),
      m_messageBoxes(messageBoxes),
      m_programControl(programControl),
      m_showOptionsWindow(std::move(showOptionsWindow)) {}

void ExitCommand::storeSetting(std::string_view key, std::u16string_view value) {
  m_settings.write(kSettingsApplication, kSettingsSection, key, value);
}

ExitOutcome ExitCommand::Label14Click() {
  if (m_programControl.ending()) return ExitOutcome::Ended;
  storeSetting("FontSize", m_state.Combo1.text);
  storeSetting("Option-1", m_state.OO1);
  storeSetting("OptionD", std::u16string_view(m_state.Combo5.text).substr(0, 1));
  storeSetting("ListIndex", toText(m_state.listIndex));
  storeSetting("Font", toText(m_state.Combo2.listIndex));

  if (m_place.isScratchDocument()) {
    const int answer = m_messageBoxes.UnicodeMessageBox(
        kKeepTableQuestion, m_state.MessageStyleBase + message_style::kYesNoCancel);
    if (answer == message_result::kYes) {
      if (m_showOptionsWindow) m_showOptionsWindow();
      // Closed without saving: the work lives only in the scratch document.
      if (m_place.isScratchDocument()) return ExitOutcome::Stayed;
    } else if (answer != message_result::kNo) {
      return ExitOutcome::Stayed;
    }
  }

  // The saver has told the user when the write failed.
  if (!m_saver.writeDocument()) return ExitOutcome::Stayed;
  std::error_code ignored;
  std::filesystem::remove(m_place.scratchDocument(), ignored);
  m_programControl.endProgram(0);
  return ExitOutcome::Ended;
}

ExitOutcome ExitCommand::windowClosed() {
  if (m_programControl.ending()) return ExitOutcome::Ended;
  storeSetting("FontSize", m_state.Combo1.text);
  if (!m_saver.writeDocument()) return ExitOutcome::Stayed;
  m_programControl.endProgram(0);
  return ExitOutcome::Ended;
}

}  // namespace kelvane::mainwindow
