#include "platform/qt_settings_store.h"

#include <QSettings>

#include "platform/qt_text.h"

namespace kelvane {
namespace {

QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString keyPath(std::string_view section, std::string_view key) {
  return latin1(section) + u'/' + latin1(key);
}

}  // namespace

std::optional<std::u16string> QtSettingsStore::read(std::string_view application,
                                                    std::string_view section,
                                                    std::string_view key) const {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, latin1(application));
  const QVariant value = settings.value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return toU16(value.toString());
}

void QtSettingsStore::write(std::string_view application, std::string_view section,
                            std::string_view key, std::u16string_view value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, latin1(application));
  settings.setValue(keyPath(section, key), toQString(value));
}

void QtSettingsStore::remove(std::string_view application, std::string_view section,
                             std::string_view key) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, latin1(application));
  settings.remove(keyPath(section, key));
}

}  // namespace kelvane
