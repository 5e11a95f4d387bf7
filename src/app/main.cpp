#include <QApplication>

#include "app/kelvane_program.h"
#include "platform/qt_message_port.h"
#include "platform/qt_paths.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvane"));
  QApplication::setLayoutDirection(Qt::RightToLeft);

  kelvane::QtPaths paths;
  kelvane::QtMessagePort messages;
  kelvane::KelvaneProgram program(paths, messages);
  if (!program.start()) return 1;
  return QApplication::exec();
}
