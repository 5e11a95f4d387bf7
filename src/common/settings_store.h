#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The per-user settings store: values kept by application, section and key.
// Application and section names and keys are ASCII; values are any text.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::u16string> read(std::string_view application,
                                             std::string_view section,
                                             std::string_view key) const = 0;
  virtual void write(std::string_view application, std::string_view section,
                     std::string_view key, std::u16string_view value) = 0;
  virtual void remove(std::string_view application, std::string_view section,
                      std::string_view key) = 0;
};

// The stored value, or fallback when the key holds none.
std::u16string GetSetting(const SettingsStore& store, std::string_view application,
                          std::string_view section, std::string_view key,
                          std::u16string_view fallback = {});

}  // namespace kelvane
