/*
 * Registers a font file for this process and makes the program's family name resolve to it,
 * directly or through a substitution to the file's own family name; otherwise it substitutes
 * fallback fonts and returns false.
 */
#include "platform/qt_font_loader.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "platform/qt_text.h"

namespace kelvane {

bool QtFontLoader::addFont(const std::filesystem::path& file, std::u16string_view family) {
  const QString familyName = toQString(family);
  const QString fileName = pathToQString(file);
  if (QFileInfo(fileName).isFile()) {
    const int id = QFontDatabase::addApplicationFont(fileName);
    // A negative id means Qt could not load the file, so it counts as adding no family.
    const QStringList added = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (added.contains(familyName)) return true;
    // The file's own family name differs from the one the program asks for.
    if (!added.isEmpty()) {
      QFont::insertSubstitution(familyName, added.first());
      return true;
    }
  }
  // This is reached when the path is not a regular file or Qt found no family in it.
  QFont::insertSubstitutions(
      familyName, {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  return false;
}

}  // namespace kelvane
