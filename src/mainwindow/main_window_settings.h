#pragma once

#include <string_view>

namespace kelvane {
class SettingsStore;
}

// Where the main window keeps its settings, and the settings read as numbers.
namespace kelvane::mainwindow {

inline constexpr std::string_view kSettingsApplication = "Velmorane";
inline constexpr std::string_view kSettingsSection = "Settings";

// `OO1`: the table number the exit stores under "Option-1"; nothing changes it.
inline constexpr std::u16string_view kTableNumberCaption = u"0";

// Settings read as numbers and held to the values file names allow.
int tableNumberSetting(const SettingsStore& settings);        // "Option-1": 0..4
int teacherListNumberSetting(const SettingsStore& settings);  // "OptionD": 1..5

}  // namespace kelvane::mainwindow
