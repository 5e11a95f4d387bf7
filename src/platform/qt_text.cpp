#include "platform/qt_text.h"

#include <QFile>

#include "common/font_text.h"
#include "common/text_input.h"

namespace kelvane {

QString fontTextToQString(std::u16string_view stored) {
  return toQString(FontTextToUnicode(stored));
}

QString fontTextWithArabicLastWord(std::u16string_view stored) {
  // Past the last blank; the whole text when there is none.
  const std::size_t lastWord = stored.find_last_of(u' ') + 1;
  return fontTextToQString(stored.substr(0, lastWord)) + toQString(stored.substr(lastWord));
}

QString titleToQString(std::u16string_view stored) { return toQString(typedKurdishText(stored)); }

QString isolatedPath(const QString& path) {
  // A "/" between two Kurdish names would take their direction and join them into one
  // right-to-left run, the later folder at the left; the left-to-right mark after it keeps
  // it a separator that reads left to right.
  QString marked = path;
  marked.replace(u'/', QStringLiteral("/\u200E"));
  return leftToRightIsolate(marked);
}

QString pathToQString(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace kelvane
