/*
 * Reads the main window's numeric settings, held to the range the file names allow.
 */
#include "mainwindow/main_window_settings.h"

#include <algorithm>

#include "common/program_settings_keys.h"
#include "common/settings_store.h"
#include "common/text_value.h"
#include "register/register_files.h"

namespace kelvane::mainwindow {

int tableNumberSetting(const SettingsStore& settings) {
  const std::u16string text = program_settings::read(settings, program_settings::kTableNumberKey);
  // The value is clamped, so "7" gives 4 and "-2" gives 0.
  return static_cast<int>(std::clamp(valueOfText(text), 0LL, 4LL));
}

int teacherListNumberSetting(const SettingsStore& settings) {
  // The teacher list number is the register's own file-number setting.
  return reg::registerFileNumberSetting(settings);
}

}  // namespace kelvane::mainwindow
