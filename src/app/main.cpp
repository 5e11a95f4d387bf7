/*
 * Starts the Kelvane program. It turns off the file-size-limit signal, sets up a right-to-left Qt
 * application with translations, builds the platform ports and hands them to KelvaneProgram. It
 * then enters the event loop unless start() already decided to end. The printer port asks the
 * program for a PDF file through a pointer that is set only once the program exists.
 */
#include <QApplication>

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/kelvane_program.h"
#include "common/clock.h"
#include "common/file_size_limit.h"
#include "platform/qt_display_probe.h"
#include "platform/qt_file_dialog_port.h"
#include "platform/qt_font_loader.h"
#include "platform/qt_message_port.h"
#include "platform/qt_paths.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_scheduler_driver.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_single_instance_lock.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  // Comes before anything else, so no later write in this process can be ended by SIGXFSZ.
  kelvane::ignoreFileSizeLimitSignal();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvane"));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  kelvane::installQtTranslations(application);

  kelvane::QtSchedulerDriver driver;
  kelvane::QtSettingsStore settings;
  kelvane::QtPaths paths;
  kelvane::QtMessagePort messages;
  kelvane::SystemClock clock;
  kelvane::QtFontLoader fonts;
  kelvane::QtDisplayProbe display;
  kelvane::QtSingleInstanceLock instanceLock(paths);
  kelvane::QtFileDialogPort fileDialogs;
  // The program asks for the file: it knows the document in use.
  kelvane::KelvaneProgram* running = nullptr;
  // The lambda captures the pointer by reference. Until the program is constructed and the pointer
  // set, a request for a PDF file returns nothing.
  kelvane::QtPrinterPort printers(
      [&running](std::u16string_view jobName) -> std::optional<std::filesystem::path> {
        if (!running) return std::nullopt;
        return running->choosePdfFile(jobName);
      });

  kelvane::KelvaneProgram program({driver, settings, paths, messages, clock, fonts, display,
                                   instanceLock, fileDialogs, printers});
  running = &program;
  program.start();
  // When start() has already chosen to end, its exit code is returned and the event loop is never
  // entered.
  if (program.control().ending()) return program.control().exitCode();
  return QApplication::exec();
}
