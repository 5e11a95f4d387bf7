/*
 * Reads, writes and removes single values in a per-application INI file in the user scope, opening
 * a new QSettings for each call. The section and key are joined with a slash, so the section
 * becomes an INI group. Text that is not valid UTF-16 is stored as bytes and turned back into text
 * when read.
 */
#include "platform/qt_settings_store.h"

#include <QByteArray>
#include <QSettings>

#include "common/utf8.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

// Each byte becomes one Latin-1 character.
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
  // write stores a byte array only for text that is not valid UTF-16, and fromSystemBytes turns it
  // back into that text.
  if (value.typeId() == QMetaType::QByteArray) {
    return fromSystemBytes(value.toByteArray().toStdString());
  }
  return toU16(value.toString());
}

void QtSettingsStore::write(std::string_view application, std::string_view section,
                            std::string_view key, std::u16string_view value) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, latin1(application));
  const QString text = toQString(value);
  if (text.isValidUtf16()) {
    settings.setValue(keyPath(section, key), text);
  } else {
    settings.setValue(keyPath(section, key), QByteArray::fromStdString(toSystemBytes(value)));
  }
}

void QtSettingsStore::remove(std::string_view application, std::string_view section,
                             std::string_view key) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, latin1(application));
  settings.remove(keyPath(section, key));
}

}  // namespace kelvane
