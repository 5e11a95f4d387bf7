/*
 * Resolves the program's folders through Qt: the running executable's folder, a Kelvane folder in
 * the generic writable data location, and a fixed scratch file inside that folder.
 */
#include "platform/qt_paths.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/qt_text.h"

namespace kelvane {

std::filesystem::path QtPaths::programFolder() const {
  return toPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path QtPaths::userDataFolder() const {
  return toPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) /
         "Kelvane";
}

// Built on userDataFolder(), so the scratch document always follows that folder.
std::filesystem::path QtPaths::scratchDocumentPath() const {
  return userDataFolder() / "~DF1C.tmp";
}

}  // namespace kelvane
