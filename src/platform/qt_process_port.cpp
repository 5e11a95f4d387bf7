/*
 * Starts programs outside this one and finds programs on the search path through QProcess and
 * QStandardPaths. Both start methods pass the argument vector as a QStringList built by
 * argumentList, so each argument reaches the program as one item, without shell splitting.
 */
#include "platform/qt_process_port.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/qt_text.h"

namespace kelvane {
namespace {

QStringList argumentList(const std::vector<std::u16string>& arguments) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(arguments.size()));
  for (const std::u16string& argument : arguments) list.append(toQString(argument));
  return list;
}

}  // namespace

bool QtProcessPort::startDetached(const std::filesystem::path& program,
                                  const std::vector<std::u16string>& arguments) {
  return QProcess::startDetached(pathToQString(program), argumentList(arguments));
}

bool QtProcessPort::startDetachedQuietly(const std::filesystem::path& program,
                                         const std::vector<std::u16string>& arguments) {
  // This QProcess only carries the settings; startDetached launches a separate process that sends
  // its output and errors to the null device.
  QProcess process;
  process.setProgram(pathToQString(program));
  process.setArguments(argumentList(arguments));
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

std::optional<std::filesystem::path> QtProcessPort::findProgram(std::string_view name) const {
  const QString found = QStandardPaths::findExecutable(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  // An empty result means no executable of that name was found.
  if (found.isEmpty()) return std::nullopt;
  return toPath(found);
}

}  // namespace kelvane
