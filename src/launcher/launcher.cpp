/*
 * Runs the launcher's single pass: start shows the window and arms a timer, and the timer's
 * handler stores the command line and the launcher's folder in the settings, tries the desktop
 * shortcut on the first run, starts the program named by the pointer file and ends the process.
 * The scheduler handler bound in the constructor points at this object, so the destructor stops
 * the timer and clears it.
 */
#include "launcher/launcher.h"

#include <utility>

#include "common/hand_over_settings_keys.h"
#include "common/process_port.h"
#include "common/program_control.h"
#include "common/scheduler.h"
#include "common/settings_store.h"
#include "common/utf8.h"
#include "launcher/desktop_folder.h"
#include "launcher/launcher_pointer_file.h"

namespace kelvane::launcher {
namespace {

using hand_over_settings::kApplication;
using hand_over_settings::kDocumentPathKey;
using hand_over_settings::kFirstRunKey;
using hand_over_settings::kPathNameKey;
using hand_over_settings::kSection;

constexpr int kExitCode = 0;

// Only ASCII a to z change; every other character stays as it is.
std::u16string inCapitals(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

std::u16string pathText(const std::filesystem::path& path) { return fromUtf8(path.string()); }

}  // namespace

// {"a", "b c"} gives "a b c": arguments are not quoted, so blanks inside one argument cannot be
// told apart from the joins.
std::u16string joinCommandLine(const std::vector<std::u16string>& arguments) {
  std::u16string line;
  for (const std::u16string& argument : arguments) {
    if (!line.empty()) line += u' ';
    line += argument;
  }
  return line;
}

DesktopShortcut launcherShortcut(const std::filesystem::path& executable,
                                 const std::filesystem::path& desktopFolder) {
  // For /opt/k/Tervalona the entry is <desktop>/Tervalona.desktop and the icon
  // /opt/k/Tervalona.svg; replace_extension swaps any extension the executable already has.
  const std::u16string name = pathText(executable.filename());
  std::filesystem::path file = desktopFolder / executable.filename();
  file += ".desktop";
  return DesktopShortcut{
      .file = file,
      .name = name,
      .target = executable,
      .hotkey = std::string(kShortcutHotkey),
      .icon = std::filesystem::path(executable).replace_extension(".svg"),
      .description = name,
      .workingFolder = executable.parent_path(),
  };
}

Launcher::Launcher(const LauncherPorts& ports, LauncherContext context)
    : m_ports(ports), m_context(std::move(context)) {
  m_ports.scheduler.setHandler(TimerId::Start1Timer1, [this] { Timer1(); });
}

Launcher::~Launcher() {
  // Stopping the timer and dropping the handler keeps any later tick from calling into a destroyed
  // launcher.
  m_ports.scheduler.setInterval(TimerId::Start1Timer1, 0);
  m_ports.scheduler.setHandler(TimerId::Start1Timer1, {});
}

void Launcher::start() {
  m_state.caption = pathText(m_context.executable.filename());
  m_state.visible = true;
  m_ports.scheduler.setInterval(TimerId::Start1Timer1, kTimer1Interval);
}

void Launcher::Timer1() {
  // An interval of zero stops the timer, so the work runs only once.
  m_ports.scheduler.setInterval(TimerId::Start1Timer1, 0);
  // The main program reads the command line once as it starts, so it is
  // stored before the main program is started.
  storeHandOver();
  makeShortcutOnFirstRun();
  startMainProgram();
  // The process ends this long after the start attempt, whether or not the main program was
  // started.
  m_ports.scheduler.wait(kEndWaitSeconds);
  m_ports.programControl.endProgram(kExitCode);
}

void Launcher::storeHandOver() {
  m_ports.settings.write(kApplication, kSection, kDocumentPathKey, m_context.commandLine);
  m_ports.settings.write(kApplication, kSection, kPathNameKey,
                         pathText(m_context.executable.parent_path()));
}

void Launcher::makeShortcutOnFirstRun() {
  // Any stored value means the first run is over; only emptiness is tested.
  if (!inCapitals(GetSetting(m_ports.settings, kApplication, kSection, kFirstRunKey)).empty()) {
    return;
  }
  const std::u16string folder = pathText(m_context.executable.parent_path());
  // The marker is written before the desktop is looked for, so with no desktop folder later runs
  // do not try again.
  m_ports.settings.write(kApplication, kSection, kFirstRunKey, inCapitals(folder));

  const auto desktop = findDesktopFolder(m_context.homeFolder, m_context.configFolder);
  if (!desktop) return;
  // A shortcut that cannot be written is skipped like every failing step.
  (void)writeDesktopShortcut(launcherShortcut(m_context.executable, *desktop), m_ports.processes);
}

void Launcher::startMainProgram() {
  const auto program = readLauncherPointerFile(launcherPointerFilePath(m_context.executable));
  if (!program) return;
  std::u16string argument = m_context.commandLine;
  // The suffix is appended with no blank between: "a.ktt" becomes "a.ktt/admin".
  argument += kMainProgramSuffix;
  (void)m_ports.processes.startDetached(*program, {std::move(argument)});
}

}  // namespace kelvane::launcher
