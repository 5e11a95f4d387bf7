#include "common/settings_store.h"

namespace kelvane {

std::u16string GetSetting(const SettingsStore& store, std::string_view application,
                          std::string_view section, std::string_view key,
                          std::u16string_view fallback) {
  if (auto value = store.read(application, section, key)) return std::move(*value);
  return std::u16string(fallback);
}

}  // namespace kelvane
