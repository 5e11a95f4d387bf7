#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "options/fwd.h"

// The reader side of the launcher's hand-over: the launcher leaves the path of
// the document it was started with in a setting, and the start-up window takes
// it over exactly once.
namespace kelvane::startup {

// Twice in turn: one leading and one trailing double quote go when present.
std::u16string stripHandOverQuotes(std::u16string_view path);

// Reads "Movra Path", clears it at once and makes the named file the current
// document when it is an existing regular file; anything else leaves the
// scratch document in use. The setting holds the name as the launcher was
// given it, byte for byte (fromSystemBytes). A name that names no regular file
// (missing, a folder, a FIFO, a device) comes back, for the start-up to tell
// the user; an empty setting is no name.
[[nodiscard]] std::optional<std::filesystem::path> DocumentHandOver(SettingsStore& settings,
                                                                    options::DocumentPlace& place);

}  // namespace kelvane::startup
