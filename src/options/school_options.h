#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "register/school_shape_source.h"

// The school's options as the options window's controls hold them, and the
// model that owns them for the program.
namespace kelvane::options {

// The five option lists, in the order the document stores their indexes.
enum class OptionCombo {
  HeadingFontSize,    // Combo1: "8".."26"
  ClassGroup,         // Combo2: the nine sets of grades
  PeriodsPerDay,      // Combo3: "3".."7"
  SectionsPerGrade,   // Combo4: 1..6 sections
  TeacherListNumber,  // Combo5: the five teacher lists
};
inline constexpr int kOptionComboCount = 5;

// The index of a list with no item chosen.
inline constexpr int kNoItem = -1;

// The items of each list, index 0 first.
std::span<const std::u16string_view> comboItems(OptionCombo combo);
int comboItemCount(OptionCombo combo);
// True for kNoItem and for every index of an item of the list.
bool isComboIndex(OptionCombo combo, int index);

enum class HeadingField { SchoolName, Address, Telephone };
inline constexpr int kHeadingFieldCount = 3;
inline constexpr std::u16string_view kHeadingPlaceholder = u"--------";

// Day-off boxes, Friday first. A box holds 0 (not ticked), 1 (ticked) or 2
// (greyed, which counts like a tick).
using reg::kWeekDayCount;
using HolidayDays = std::array<int, kWeekDayCount>;

// One row per school day, Saturday..Thursday; in each row the from AM/PM,
// from minute, from hour, to AM/PM, to minute and to hour captions.
inline constexpr int kSchoolHoursRowCount = 6;
inline constexpr int kSchoolHoursFieldCount = 6;
using SchoolHoursRow = std::array<std::u16string, kSchoolHoursFieldCount>;
using SchoolHours = std::array<SchoolHoursRow, kSchoolHoursRowCount>;

// The captions of a row whose settings are empty.
SchoolHoursRow defaultSchoolHoursRow();

// Everything a timetable document stores of the options, as plain values.
// Default-constructed, it holds what the options window sets at its load
// before the document is read.
struct SchoolOptionValues {
  // By OptionCombo; kNoItem when no item is chosen.
  std::array<int, kOptionComboCount> comboIndexes = {kNoItem, 1, 3, 1, 0};
  std::array<std::u16string, kHeadingFieldCount> headingFields = {
      std::u16string(kHeadingPlaceholder), std::u16string(kHeadingPlaceholder),
      std::u16string(kHeadingPlaceholder)};
  HolidayDays holidayDays = {1, 0, 0, 0, 0, 0, 0};
  SchoolHours schoolHours = {defaultSchoolHoursRow(), defaultSchoolHoursRow(),
                             defaultSchoolHoursRow(), defaultSchoolHoursRow(),
                             defaultSchoolHoursRow(), defaultSchoolHoursRow()};

  int comboIndex(OptionCombo combo) const { return comboIndexes[static_cast<std::size_t>(combo)]; }
  int& comboIndex(OptionCombo combo) { return comboIndexes[static_cast<std::size_t>(combo)]; }
  const std::u16string& headingField(HeadingField field) const {
    return headingFields[static_cast<std::size_t>(field)];
  }

  friend bool operator==(const SchoolOptionValues&, const SchoolOptionValues&) = default;
};

enum class OptionAspect {
  ComboIndex,    // index = the OptionCombo
  HeadingField,  // index = the HeadingField
  HolidayDay,    // index = the day, 0 = Friday
  SchoolHours,   // index = the day row
  Everything,    // a whole set replaced at once (a document was read)
};

struct SchoolOptionsChange {
  OptionAspect aspect = OptionAspect::Everything;
  int index = 0;
  friend bool operator==(const SchoolOptionsChange&, const SchoolOptionsChange&) = default;
};

// The options window's `SchoolOptions`: owned once by the application object;
// the options window edits it, the document writer reads it and the document
// reader replaces it whole. Listeners hear of every real change after it is
// complete.
class SchoolOptions {
 public:
  SchoolOptions() = default;
  SchoolOptions(const SchoolOptions&) = delete;
  SchoolOptions& operator=(const SchoolOptions&) = delete;

  const SchoolOptionValues& values() const { return m_values; }
  int comboIndex(OptionCombo combo) const { return m_values.comboIndex(combo); }
  // The chosen item's text; empty when no item is chosen.
  std::u16string_view comboText(OptionCombo combo) const;
  const std::u16string& headingField(HeadingField field) const {
    return m_values.headingField(field);
  }
  int holidayDay(int day) const { return m_values.holidayDays[static_cast<std::size_t>(day)]; }
  const SchoolHoursRow& schoolHoursRow(int row) const {
    return m_values.schoolHours[static_cast<std::size_t>(row)];
  }

  // The index must satisfy isComboIndex.
  void setComboIndex(OptionCombo combo, int index);
  void setHeadingField(HeadingField field, std::u16string_view text);
  // value 0, 1 or 2.
  void setHolidayDay(int day, int value);
  void setSchoolHoursCaption(int row, int field, std::u16string_view caption);

  // Replaces every value, the day-off boxes included, and only then tells the
  // listeners, once (Everything), even when nothing differed: a read document
  // always runs the day-off handling once, on the complete set of days off.
  void apply(const SchoolOptionValues& values);

  const Signal<const SchoolOptionsChange&>& changed() const { return m_changed; }

 private:
  SchoolOptionValues m_values;
  Signal<const SchoolOptionsChange&> m_changed;
};

}  // namespace kelvane::options
