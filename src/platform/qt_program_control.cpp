#include "platform/qt_program_control.h"

#include <QCoreApplication>

#include "common/scheduler.h"

namespace kelvane {

void QtProgramControl::endProgram(int exitCode) {
  m_ending = true;
  m_exitCode = exitCode;
  m_scheduler.stopAll();
  // Quits every event loop of the thread, not only the innermost one.
  QCoreApplication::exit(exitCode);
}

}  // namespace kelvane
