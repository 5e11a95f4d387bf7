#pragma once

#include <string_view>

#include "common/fwd.h"
#include "mainwindow/fwd.h"
#include "options/fwd.h"

namespace kelvane::mainwindow {

inline constexpr std::u16string_view kKeepTableQuestion = u"ئايه ئهتهويَت ئهم خشهيه ههلَبگريت";
// Asked after a final save failed: end the program without saving?
inline constexpr std::u16string_view kEndWithoutSavingQuestion =
    u"ئايه ئهتهويَت بهرنامهكه دابخهيت بهبيَ خهزنكردن ؟";

enum class ExitOutcome {
  Stayed,  // the program goes on
  Ended,   // the program is ending
};

// The two ways out of the main window: its exit command `Label14` and
// closing the window some other way. Neither loses a document it could not
// write without asking: after a failed final save the user chooses between
// staying (the default) and ending with the files left as they are.
// Everything it is given must outlive it.
class ExitCommand {
 public:
  // The mirrors and the row list give the settings the exit stores.
  ExitCommand(const OptionMirrors& mirrors, const RowStatusList& rowList,
              options::DocumentPlace& place, options::DocumentSaver& saver, SettingsStore& settings,
              MessageBoxes& messageBoxes, ProgramControl& programControl,
              OptionsWindowHooks& optionsWindow);

  // `Label14` click: stores the settings; for a document never saved under a
  // name asks whether to keep it (Cancel stays; Yes shows the options window
  // and stays when the document still has no name; No goes on); writes the
  // document, deletes the scratch document and ends the program. A failed
  // write asks whether to end without saving: No keeps the program, Yes
  // ends it and deletes nothing, the scratch document included.
  ExitOutcome Label14Click();

  // The window manager closes the main window: stores the font size, writes
  // the document without asking and ends the program, keeping the scratch
  // document for the next start. A failed write asks as the exit command does.
  ExitOutcome windowClosed();

 private:
  void storeSetting(std::string_view key, std::u16string_view value);
  // After the saver's failure message: Yes ends the program, anything else stays.
  ExitOutcome endWithoutSaving();

  const OptionMirrors& m_mirrors;
  const RowStatusList& m_rowList;
  options::DocumentPlace& m_place;
  options::DocumentSaver& m_saver;
  SettingsStore& m_settings;
  MessageBoxes& m_messageBoxes;
  ProgramControl& m_programControl;
  OptionsWindowHooks& m_optionsWindow;
};

}  // namespace kelvane::mainwindow
