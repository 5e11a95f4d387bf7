/*
 * Reads and writes the school-hours table and the main window's document choices in the settings
 * store, using one key per value. Reading fills every missing, empty or unstorable cell from the
 * per-field defaults, so the returned table is complete.
 */
#include "options/options_settings.h"

#include <cstddef>

#include "common/settings_store.h"
#include "common/text_input.h"
#include "common/text_value.h"

namespace kelvane::options {

SchoolHours readSchoolHoursSettings(const SettingsStore& settings) {
  const SchoolHoursRow defaults = defaultSchoolHoursRow();
  SchoolHours hours;
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int field = 0; field < kSchoolHoursFieldCount; ++field) {
      // A value the document could not hold (edited by hand) counts as missing:
      // it would make every later save fail.
      const StoredText stored = toStoredText(
          stripFieldText(program_settings::read(settings, schoolHoursKey(row, field))));
      // A value that toStoredText rejects becomes empty here and so takes the default on the next
      // line.
      std::u16string caption = stored.ok() ? stored.text : std::u16string();
      // Defaults are indexed by field only, so every row gets the same default for a given field.
      if (caption.empty()) caption = defaults[static_cast<std::size_t>(field)];
      hours[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] = std::move(caption);
    }
  }
  return hours;
}

void storeSchoolHoursSettings(SettingsStore& settings, const SchoolHours& hours) {
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int field = 0; field < kSchoolHoursFieldCount; ++field) {
      program_settings::write(
          settings, schoolHoursKey(row, field),
          hours[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)]);
    }
  }
}

void storeDocumentChoices(SettingsStore& settings, const DocumentChoices& choices) {
  const auto store = [&settings](std::string_view key, std::u16string_view value) {
    program_settings::write(settings, key, value);
  };
  store(program_settings::kFontSizeKey, choices.fontSize);
  // The table-number key always receives kTableNumberCaption, whatever choices holds.
  store(program_settings::kTableNumberKey, kTableNumberCaption);
  store(program_settings::kTeacherListKey,
        std::u16string_view(choices.teacherListText).substr(0, 1));
  // The index is stored as decimal text, including the default -1.
  store(program_settings::kListIndexKey, decimalText(choices.listIndex));
}

}  // namespace kelvane::options
