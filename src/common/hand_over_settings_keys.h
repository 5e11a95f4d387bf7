#pragma once

#include <string_view>

// The settings file the launcher and the program share: the launcher writes
// the document it was started with there, and the program's start-up takes it
// over. Every key of that file is named here once.
namespace kelvane::hand_over_settings {

inline constexpr std::string_view kApplication = "Movra";
inline constexpr std::string_view kSection = "Settings";

inline constexpr std::string_view kDocumentPathKey = "Movra Path";
inline constexpr std::string_view kPathNameKey = "Movra PathName";
// Empty until the launcher's first run has made the desktop shortcut.
inline constexpr std::string_view kFirstRunKey = "Movra";

}  // namespace kelvane::hand_over_settings
