#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fwd.h"
#include "launcher/desktop_shortcut.h"
#include "startup/document_hand_over.h"

// Tervalona, the small program the user starts instead of Kelvane: it hands
// its command line to Kelvane through the settings, makes its desktop
// shortcut on its first run, starts Kelvane and ends.
namespace kelvane::launcher {

// Start1 in twips; its picture Image1 is larger and the window cuts it off.
inline constexpr int kStart1Width = 9210;
inline constexpr int kStart1Height = 6045;
inline constexpr int kImage1Width = 9240;
inline constexpr int kImage1Height = 7335;

inline constexpr int kTimer1Interval = 1000;
inline constexpr double kEndWaitSeconds = 2.5;
// Appended to the command line given to the main program, which ignores it.
inline constexpr std::u16string_view kMainProgramSuffix = u"/admin";

// The outside world of the launcher. Every reference must outlive it.
struct LauncherPorts {
  Scheduler& scheduler;
  SettingsStore& settings;
  ProcessPort& processes;
  ProgramControl& programControl;
};

// Where the launcher runs and what it was started with.
struct LauncherContext {
  std::filesystem::path executable;  // the launcher's own absolute path
  std::u16string commandLine;        // as the system gave it (fromSystemBytes)
  std::filesystem::path homeFolder;
  std::filesystem::path configFolder;  // where user-dirs.dirs is looked for
};

// The keys that start the launcher from its desktop shortcut.
inline constexpr std::string_view kShortcutHotkey = "Ctrl+Alt+T";

// The command line as one text: the arguments joined by single blanks.
std::u16string joinCommandLine(const std::vector<std::u16string>& arguments);

// The launcher's shortcut in the given desktop folder: named after the
// launcher's executable, starting it in its own folder with its hotkey, with
// the icon that ships beside it.
DesktopShortcut launcherShortcut(const std::filesystem::path& executable,
                                 const std::filesystem::path& desktopFolder);

struct Start1State {
  bool visible = false;
  std::u16string caption;
};

// The launcher's window Start1 and its one timer: 1 s after the load the work
// runs once, then 2.5 s after the main program was started the launcher ends.
// Every step that fails is skipped without a word. The window only draws
// state().
class Launcher {
 public:
  Launcher(const LauncherPorts& ports, LauncherContext context);
  ~Launcher();

  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // Start1's load: the caption, the window, Timer1.
  void start();

  const Start1State& state() const { return m_state; }

 private:
  void Timer1();
  void storeHandOver();
  void makeShortcutOnFirstRun();
  void startMainProgram();

  LauncherPorts m_ports;
  LauncherContext m_context;
  Start1State m_state;
};

}  // namespace kelvane::launcher
