#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/colors.h"
#include "options/fwd.h"
#include "options/school_options.h"

namespace kelvane::options {

// The cells of a school-hours row, `T0`..`T5`.
enum SchoolHoursCell {
  FromAmPm = 0,
  FromMinute = 1,
  FromHour = 2,
  ToAmPm = 3,
  ToMinute = 4,
  ToHour = 5,
};

// The two groups of a row and the spinner that steps each: `VScroll1` the
// from-time, `VScroll2` the to-time.
enum class HoursGroup { From, To };

// A spinner's values: the upper arrow gives StepBack, the lower StepForward;
// it rests at SpinnerRest between steps.
inline constexpr int kSpinnerStepBack = 0;
inline constexpr int kSpinnerRest = 1;
inline constexpr int kSpinnerStepForward = 2;

// The back colour of the cell a group's spinner steps.
inline constexpr grid::Color kSpinnerTargetColor = 0xFFFF80;

// The day captions of the rows, Saturday..Thursday.
inline constexpr std::array<std::u16string_view, kSchoolHoursRowCount> kSchoolHoursDayCaptions = {
    u" شهممه ", u" يهك شهممه ", u" دوو شهممه ", u" سىَ شهممه ", u" چوار شهممه ", u" پيَنج شهممه "};
inline constexpr std::u16string_view kSchoolHoursHeading = u"كاتهكانى دهوامى قوتابخانه";
inline constexpr std::u16string_view kFromWord = u"له";
inline constexpr std::u16string_view kToWord = u"تا";

// `TimeSchool`(row): the to-time, "  -  " and the from-time of a row,
// "12:00 PM  -  08:00 AM" with the defaults.
std::u16string schoolHoursRowText(const SchoolHoursRow& row);

HoursGroup groupOf(int cell);

// The school-hours block of the options window: six rows of six caption
// cells, stored in the options, shown in the main window's `TimeSchool`
// labels, stepped by one spinner per group of a row. Which cell of each group
// a spinner steps is this block's own state. The options window owns it.
class SchoolHoursEditor {
 public:
  SchoolHoursEditor(SchoolOptions& options, MainWindowLink& link);
  SchoolHoursEditor(const SchoolHoursEditor&) = delete;
  SchoolHoursEditor& operator=(const SchoolHoursEditor&) = delete;

  // The cell a group's spinner steps; the hour cells until a click.
  int spinnerTarget(int row, HoursGroup group) const;
  bool isSpinnerTarget(int row, int cell) const;

  // `T<cell>.Click`(row): the clicked cell becomes its group's spinner target.
  void T_Click(int row, int cell);

  // Writes a caption and runs the cell's change handling: an empty caption
  // becomes the cell's default, and `TimeSchool`(row) shows the row.
  void setCaption(int row, int cell, std::u16string_view caption);
  // The change handling of every cell, for captions written as a whole set.
  void captionsChanged();

  // `VScroll1.Change` / `VScroll2.Change`(row) with the spinner's value:
  // StepForward or StepBack steps the target cell of the group in this row
  // and every later row, then holds every row's minutes and hours of the
  // group to their ranges; SpinnerRest does nothing (the spinner going back).
  void VScroll_Change(int row, HoursGroup group, int value);

  // A row's spinner targets changed.
  const Signal<int>& targetsChanged() const { return m_targetsChanged; }

 private:
  void captionChanged(int row, int cell);
  void keepInRange(int row, int cell);

  SchoolOptions& m_options;
  MainWindowLink& m_link;
  // By row: the target cell of the from-group and of the to-group.
  std::array<std::array<int, 2>, kSchoolHoursRowCount> m_targets;
  Signal<int> m_targetsChanged;
};

}  // namespace kelvane::options
