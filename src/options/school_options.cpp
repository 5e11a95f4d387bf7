/*
 * Holds the fixed item lists of the five option combos and the setters of SchoolOptions. Each
 * setter writes one value into m_values and then notifies m_changed with the aspect and index it
 * touched, but only when the new value differs from the stored one. apply instead replaces the
 * whole set and always notifies once, with Everything. comboText and isComboIndex read the same
 * tables the options window fills its combos from, so a stored index is a position in these
 * arrays.
 */
#include "options/school_options.h"

#include <cassert>

namespace kelvane::options {
namespace {

// Nineteen sizes, so the indexes of this list run 0..18; emptyTimetableDocument looks up "14" here
// by its text, not by its position.
constexpr std::u16string_view kHeadingFontSizeItems[] = {
    u"8",  u"9",  u"10", u"11", u"12", u"13", u"14", u"15", u"16", u"17",
    u"18", u"19", u"20", u"21", u"22", u"23", u"24", u"25", u"26"};

// Documents store the index, not the text, so reordering or inserting items here changes the
// meaning of every saved ClassGroup index.
constexpr std::u16string_view kClassGroupItems[] = {u"1=پوَلى 1,2,3,4,5,6,7,8,9",
                                                    u"2=پوَلى 1,2,3,4,5,6",
                                                    u"3=پوَلى 1,2,3,7,8,9",
                                                    u"4=پوَلى 4,5,6,7,8,9",
                                                    u"5=پوَلى 1,2,3",
                                                    u"6=پوَلى 4,5,6",
                                                    u"7=پوَلى 7,8,9",
                                                    u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى",
                                                    u"9=پوَلى 12,11,10,9,8,7علمى,ئهدبى"};

constexpr std::u16string_view kPeriodsPerDayItems[] = {u"3", u"4", u"5", u"6", u"7"};

constexpr std::u16string_view kSectionsPerGradeItems[] = {u"1-هـوَبه", u"2-هـوَبه", u"3-هـوَبه",
                                                          u"4-هـوَبه", u"5-هـوَبه", u"6-هـوَبه"};

constexpr std::u16string_view kTeacherListItems[] = {u"1- ليستى يهكهم", u"2- ليستى دووهم",
                                                     u"3- ليستى سييهم", u"4- ليستى چوارهم",
                                                     u"5- ليستى پيَنجهم"};

}  // namespace

// Returns a span over a static array, valid for the whole run. The switch covers every
// OptionCombo, so the fallback is reached only by a value cast from an integer outside the enum.
// Debug builds stop there, and release builds get an empty list.
std::span<const std::u16string_view> comboItems(OptionCombo combo) {
  switch (combo) {
    case OptionCombo::HeadingFontSize:
      return kHeadingFontSizeItems;
    case OptionCombo::ClassGroup:
      return kClassGroupItems;
    case OptionCombo::PeriodsPerDay:
      return kPeriodsPerDayItems;
    case OptionCombo::SectionsPerGrade:
      return kSectionsPerGradeItems;
    case OptionCombo::TeacherListNumber:
      return kTeacherListItems;
  }
  assert(false && "unknown option list");
  return {};
}

int comboItemCount(OptionCombo combo) { return static_cast<int>(comboItems(combo).size()); }

// kNoItem (-1) passes along with 0..count-1: for PeriodsPerDay, -1..4 pass and 5 fails.
bool isComboIndex(OptionCombo combo, int index) {
  return index >= kNoItem && index < comboItemCount(combo);
}

SchoolHoursRow defaultSchoolHoursRow() { return {u"AM", u"00", u"08", u"PM", u"00", u"12"}; }

std::u16string_view SchoolOptions::comboText(OptionCombo combo) const {
  const int index = comboIndex(combo);
  // kNoItem gives an empty view instead of indexing the table at -1.
  if (index == kNoItem) return {};
  return comboItems(combo)[static_cast<std::size_t>(index)];
}

void SchoolOptions::setComboIndex(OptionCombo combo, int index) {
  // Callers must pass an index that isComboIndex accepts; this assert is the only check made here.
  assert(isComboIndex(combo, index));
  int& current = m_values.comboIndex(combo);
  // Setting the value already stored notifies nobody.
  if (current == index) return;
  current = index;
  m_changed.notify({OptionAspect::ComboIndex, static_cast<int>(combo)});
}

void SchoolOptions::setHeadingField(HeadingField field, std::u16string_view text) {
  std::u16string& current = m_values.headingFields[static_cast<std::size_t>(field)];
  if (current == text) return;
  current = text;
  m_changed.notify({OptionAspect::HeadingField, static_cast<int>(field)});
}

void SchoolOptions::setHolidayDay(int day, int value) {
  // day counts from Friday (0) to Thursday (6); value 2 is the greyed box.
  assert(day >= 0 && day < kWeekDayCount);
  assert(value >= 0 && value <= 2);
  int& current = m_values.holidayDays[static_cast<std::size_t>(day)];
  if (current == value) return;
  current = value;
  m_changed.notify({OptionAspect::HolidayDay, day});
}

void SchoolOptions::setSchoolHoursCaption(int row, int field, std::u16string_view caption) {
  assert(row >= 0 && row < kSchoolHoursRowCount);
  assert(field >= 0 && field < kSchoolHoursFieldCount);
  std::u16string& current =
      m_values.schoolHours[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)];
  if (current == caption) return;
  current = caption;
  // The change names only the row, not the field, so listeners learn which day row changed but not
  // which caption.
  m_changed.notify({OptionAspect::SchoolHours, row});
}

// Notifies even when values equals the current set, unlike the single-value setters.
void SchoolOptions::apply(const SchoolOptionValues& values) {
  m_values = values;
  m_changed.notify({OptionAspect::Everything, 0});
}

}  // namespace kelvane::options
