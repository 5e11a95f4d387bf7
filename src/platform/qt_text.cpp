#include "platform/qt_text.h"

#include <QFile>

#include "common/font_text.h"

namespace kelvane {

QString fontTextToQString(std::u16string_view stored) {
  return toQString(FontTextToUnicode(stored));
}

QString pathToQString(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace kelvane
