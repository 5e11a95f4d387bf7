#pragma once

#include "common/settings_store.h"

namespace kelvane {

// One INI file per application name under the user's configuration folder
// ($XDG_CONFIG_HOME/<application>.ini); a section is an INI group. The file
// keeps only well-formed text: a value that holds bytes of a name that is no
// UTF-8 (fromSystemBytes) is kept as those bytes, a byte array of the file,
// and read back as the same text. Every other value is stored as text, as it
// always was.
class QtSettingsStore final : public SettingsStore {
 public:
  std::optional<std::u16string> read(std::string_view application, std::string_view section,
                                     std::string_view key) const override;
  void write(std::string_view application, std::string_view section, std::string_view key,
             std::u16string_view value) override;
  void remove(std::string_view application, std::string_view section,
              std::string_view key) override;
};

}  // namespace kelvane
