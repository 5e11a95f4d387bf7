/*
 * Keeps settings in memory, keyed by application, section and key together. The public values map
 * lets a test seed settings before a run and inspect them afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "common/settings_store.h"

namespace kelvane::testing {

class FakeSettingsStore final : public SettingsStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;

  std::optional<std::u16string> read(std::string_view application, std::string_view section,
                                     std::string_view key) const override {
    // The three parts are compared as exact strings, so a lookup is case-sensitive.
    auto found = values.find(Key(application, section, key));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void write(std::string_view application, std::string_view section, std::string_view key,
             std::u16string_view value) override {
    // Writing a key that already exists replaces its value.
    values[Key(application, section, key)] = std::u16string(value);
  }
  void remove(std::string_view application, std::string_view section,
              std::string_view key) override {
    // Removing a key that is absent does nothing.
    values.erase(Key(application, section, key));
  }

  std::map<Key, std::u16string> values;
};

}  // namespace kelvane::testing
