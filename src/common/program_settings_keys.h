#pragma once

#include <string>
#include <string_view>

#include "common/fwd.h"

// The program's own settings file, one section: every key the program reads or
// writes there is named here once, and read and written through the two
// functions below.
namespace kelvane::program_settings {

inline constexpr std::string_view kApplication = "Velmorane";
inline constexpr std::string_view kSection = "Settings";

inline constexpr std::string_view kLanguageKey = "Language";     // the start-up's language number
inline constexpr std::string_view kSetupKey = "Reg";             // "Setup" from the first start on
inline constexpr std::string_view kProgramPathKey = "Path";      // where the program stands
inline constexpr std::string_view kFontKey = "Font";             // the grid font's list index
inline constexpr std::string_view kFontSizeKey = "FontSize";     // the heading's font size
inline constexpr std::string_view kTableNumberKey = "Option-1";  // `OO1`
inline constexpr std::string_view kTeacherListKey = "OptionD";   // the teacher list's digit
inline constexpr std::string_view kListIndexKey = "ListIndex";

// The register window's arranging settings and its announcement panel.
inline constexpr std::string_view kQualityKey = "Inshaa";
inline constexpr std::string_view kAnnouncementKey = "Mulahaza";
inline constexpr std::string_view kSameDayRepeatKey = "Mulahaza-Dars";
inline constexpr std::string_view kAnnouncementTextKey = "Mulahaza-Web";

// "Clk<field>-<row>": the caption of hours cell `T<field>` of a day row.
inline std::string schoolHoursKey(int row, int field) {
  return "Clk" + std::to_string(field) + "-" + std::to_string(row);
}

// The stored value of the key, or fallback when it holds none.
std::u16string read(const SettingsStore& store, std::string_view key,
                    std::u16string_view fallback = {});
void write(SettingsStore& store, std::string_view key, std::u16string_view value);

}  // namespace kelvane::program_settings
