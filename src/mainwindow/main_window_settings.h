#pragma once

#include <string_view>

#include "common/fwd.h"
#include "options/options_settings.h"

// Where the main window keeps its settings, and the settings read as numbers.
namespace kelvane::mainwindow {

using options::kTableNumberCaption;

// Settings read as numbers and held to the values file names allow.
int tableNumberSetting(const SettingsStore& settings);        // "Option-1": 0..4
int teacherListNumberSetting(const SettingsStore& settings);  // "OptionD": 1..5

}  // namespace kelvane::mainwindow
