/*
 * Starts the Tervalona launcher. It copies the command-line arguments before Qt edits them, then
 * builds a scheduler on the Qt driver, the program control, the settings and the process port.
 * These go to a Launcher together with the executable path, the joined command line, the home
 * folder and the configuration folder. The launcher is started before its Start1 window is built
 * over it, and then the event loop runs.
 */
#include <QApplication>
#include <QDir>
#include <QString>

#include <string>
#include <vector>

#include "common/file_size_limit.h"
#include "common/scheduler.h"
#include "common/utf8.h"
#include "launcher/desktop_folder.h"
#include "launcher/launcher.h"
#include "launcher/ui/start1.h"
#include "platform/qt_process_port.h"
#include "platform/qt_program_control.h"
#include "platform/qt_scheduler_driver.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_text.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  kelvane::ignoreFileSizeLimitSignal();
  // Taken before QApplication removes the options it knows: the command line
  // is handed on as it was given, byte for byte, also a name that is no UTF-8.
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(kelvane::fromSystemBytes(argv[i]));

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tervalona"));
  kelvane::installQtTranslations(application);

  kelvane::QtSchedulerDriver driver;
  // The program control and the launcher both run on this one scheduler, which is driven by Qt's
  // timers.
  kelvane::Scheduler scheduler(driver);
  kelvane::QtProgramControl control(scheduler);
  kelvane::QtSettingsStore settings;
  kelvane::QtProcessPort processes;

  // XDG_CONFIG_HOME is passed as read; qgetenv gives an empty value when it is unset, and
  // userConfigFolder works from that and the home folder.
  const std::filesystem::path home = kelvane::toPath(QDir::homePath());
  kelvane::launcher::Launcher launcher(
      {scheduler, settings, processes, control},
      {.executable = kelvane::toPath(QCoreApplication::applicationFilePath()),
       .commandLine = kelvane::launcher::joinCommandLine(arguments),
       .homeFolder = home,
       .configFolder =
           kelvane::launcher::userConfigFolder(home, qgetenv("XDG_CONFIG_HOME").toStdString())});
  // Started before the window that shows it is built.
  launcher.start();
  kelvane::launcher::ui::Start1 start1(launcher);
  return QApplication::exec();
}
