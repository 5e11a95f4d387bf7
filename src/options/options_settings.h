#pragma once

#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/program_settings_keys.h"
#include "options/school_options.h"

// The settings the options window reads and writes: the school hours, and the
// main window's choices that applying the options (and the exit) store.
namespace kelvane::options {

// `OO1`: the table number stored under its key; nothing changes it.
inline constexpr std::u16string_view kTableNumberCaption = u"0";

using program_settings::schoolHoursKey;

// The six rows from "Clk0-0" .. "Clk5-5"; a missing or empty value gives the
// cell's default ("AM", "00", "08", "PM", "00", "12"), and so does a value a
// document cannot hold. Separators and line breaks are dropped from a value.
SchoolHours readSchoolHoursSettings(const SettingsStore& settings);
void storeSchoolHoursSettings(SettingsStore& settings, const SchoolHours& hours);

// What the main window shows of the document's choices, as stored by the
// result button, saving under another name and the exit.
struct DocumentChoices {
  std::u16string fontSize;         // `School1.Combo1` text
  std::u16string teacherListText;  // `School1.Combo5` text
  int listIndex = -1;              // `School1.List1` selection
};

// "FontSize", "Option-1", "OptionD" (the teacher list's digit) and "ListIndex".
void storeDocumentChoices(SettingsStore& settings, const DocumentChoices& choices);

}  // namespace kelvane::options
