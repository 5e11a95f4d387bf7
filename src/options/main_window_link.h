#pragma once

#include <string>
#include <string_view>

#include "options/school_options.h"

namespace kelvane::options {

// What the options window reads and writes of the main window: the mirrors
// of the options and the labels that show them (`School1.Combo1`..`Combo6`,
// `TT1`..`TT3`, `L1`, `Label31`, `Label36`, `Chk`, `Lab`, `TimeSchool`), its
// row list and the picked row's fields, the swap tool, and the main window
// being covered by the options window. The main window's core implements it;
// each write runs the control's own change handling before it returns.
class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;

  // The mirror of an option list's text: `Combo1` (HeadingFontSize), `Combo3`
  // (ClassGroup), `Combo4` (SectionsPerGrade), `Combo5` (TeacherListNumber),
  // `Combo6` (PeriodsPerDay).
  virtual std::u16string mirrorText(OptionCombo combo) const = 0;
  virtual void writeMirror(OptionCombo combo, std::u16string_view text) = 0;
  // `TT1`..`TT3`; the school name also goes to `Label49`.
  virtual std::u16string headingFieldMirror(HeadingField field) const = 0;
  virtual void writeHeadingFieldMirror(HeadingField field, std::u16string_view text) = 0;
  // The options window's date `TT7`, which the main window's heading uses.
  virtual void setHeadingDate(std::u16string_view date) = 0;
  // `L1`, the printed heading, and its font size.
  virtual void writeHeadingLine(std::u16string_view line) = 0;
  virtual void setHeadingLineFontSize(int points) = 0;
  // `TableCount` into `Label31`.
  virtual void TableCount() = 0;

  // The day-off handling's outputs: `Label36` (`HolidayCount`) and its
  // tooltip, `Label37`'s tooltip, the day headers `Lab`(1..6) and `Chk`(day).
  virtual void setHolidayCountToolTip(std::u16string_view toolTip) = 0;
  virtual void writeHolidayCount(std::u16string_view caption) = 0;
  virtual void setLabel37ToolTip(std::u16string_view toolTip) = 0;
  virtual void setDayHeaderCaption(int slot, std::u16string_view caption) = 0;
  virtual void writeChk(int day, int value) = 0;

  // `TimeSchool`(row): the school hours of a day row.
  virtual void setTimeSchool(int row, std::u16string_view text) = 0;

  // `RowStatusList` emptied (the next recount fills it) and its selection.
  virtual void clearRowStatusList() = 0;
  virtual int rowListIndex() const = 0;
  // The options window covers the main window (disabled, its commands off)
  // or has left it usable again.
  virtual void setOptionsWindowShown(bool shown) = 0;
  // `Label20` := "Yes": the next recount places the day panels again.
  virtual void placeDayPanelsOnNextRecount() = 0;
  // `La`(0..2), the picked row's teacher, subject and share, emptied.
  virtual void clearRowFields() = 0;

  // The class-day re-arrangement's progress box `Picture2` is shown: the
  // options command does nothing meanwhile.
  virtual bool rearrangementShown() const = 0;
  // `CloseSwapPanel`: the lesson swap tool closes before the window opens.
  virtual void closeSwapPanel() = 0;
};

}  // namespace kelvane::options
