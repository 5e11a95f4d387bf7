#include "mainwindow/main_window_settings.h"

#include <algorithm>

#include "common/settings_store.h"
#include "common/text_value.h"
#include "register/register_files.h"

namespace kelvane::mainwindow {

int tableNumberSetting(const SettingsStore& settings) {
  const std::u16string text =
      GetSetting(settings, kSettingsApplication, kSettingsSection, "Option-1");
  return static_cast<int>(std::clamp(valueOfText(text), 0LL, 4LL));
}

int teacherListNumberSetting(const SettingsStore& settings) {
  return reg::registerFileNumberSetting(settings);
}

}  // namespace kelvane::mainwindow
