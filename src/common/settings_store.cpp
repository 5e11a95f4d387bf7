/*
 * Reads a stored setting or falls back to a given text, and keeps the program's own settings under
 * the one application and section named by kApplication and kSection.
 */
#include "common/settings_store.h"

#include "common/program_settings_keys.h"

namespace kelvane {

std::u16string GetSetting(const SettingsStore& store, std::string_view application,
                          std::string_view section, std::string_view key,
                          std::u16string_view fallback) {
  // A key that holds an empty text gives that empty text, not the fallback.
  if (auto value = store.read(application, section, key)) return std::move(*value);
  return std::u16string(fallback);
}

namespace program_settings {

std::u16string read(const SettingsStore& store, std::string_view key,
                    std::u16string_view fallback) {
  return GetSetting(store, kApplication, kSection, key, fallback);
}

void write(SettingsStore& store, std::string_view key, std::u16string_view value) {
  store.write(kApplication, kSection, key, value);
}

}  // namespace program_settings
}  // namespace kelvane
