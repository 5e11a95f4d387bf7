#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane::launcher {

// The user's configuration folder: $XDG_CONFIG_HOME when it holds an absolute
// path, else ~/.config.
std::filesystem::path userConfigFolder(const std::filesystem::path& home,
                                       std::string_view xdgConfigHome);

// The folder whose files the desktop shows: the desktop folder named in the
// user's folder list (user-dirs.dirs in the configuration folder) when that
// folder exists, else ~/Desktop when it exists. A list that sets the desktop
// to the home folder turns the desktop off. Nothing when there is none.
std::optional<std::filesystem::path> findDesktopFolder(const std::filesystem::path& home,
                                                       const std::filesystem::path& configFolder);

}  // namespace kelvane::launcher
