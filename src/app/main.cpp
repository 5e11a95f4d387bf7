#include <QApplication>

#include "app/kelvane_program.h"
#include "common/clock.h"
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
#include "printing/pdf_file_request.h"

int main(int argc, char** argv) {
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
  kelvane::QtPrinterPort printers([&fileDialogs](std::u16string_view jobName) {
    return fileDialogs.show(kelvane::printing::pdfFileRequest(jobName));
  });

  kelvane::KelvaneProgram program({driver, settings, paths, messages, clock, fonts, display,
                                   instanceLock, fileDialogs, printers});
  program.start();
  if (program.control().ending()) return program.control().exitCode();
  return QApplication::exec();
}
