#pragma once

namespace kelvane::mainwindow {

// The main window's hidden selector lists.
enum class MirrorCombo {
  HeadingFontSize,   // Combo1
  Font,              // Combo2
  ClassGroup,        // Combo3
  SectionsPerGrade,  // Combo4
  TeacherList,       // Combo5
  PeriodsPerDay,     // Combo6
};

// The mirrors and status controls whose handlers the mirrors run.
enum class MirrorControl {
  HeadingFontSize,   // Combo1
  Font,              // Combo2
  ClassGroup,        // Combo3
  SectionsPerGrade,  // Combo4
  TeacherList,       // Combo5
  PeriodsPerDay,     // Combo6
  SchoolName,        // TT1
  Address,           // TT2
  Telephone,         // TT3
  DayOff,            // Chk
  HolidayCount,      // Label36
  GradeList,         // Label9
  HeadingLine,       // L1
  ToolPanelSwitch,   // Check2
  TableCount,        // Label31, which has no handler
  HeadingDate,       // the options window's TT7, which has none either
};

enum class MirrorEventKind {
  Click,   // an item was chosen: the Click handler ran
  Change,  // a text really changed: the Change handler ran
  Set,     // a value was set without a handler (the load, a tooltip, the table count)
};

// A change of a mirror, after its handler ran. `index` is the day of a `Chk`.
struct MirrorEvent {
  MirrorControl control = MirrorControl::HeadingFontSize;
  MirrorEventKind kind = MirrorEventKind::Change;
  int index = 0;
  friend bool operator==(const MirrorEvent&, const MirrorEvent&) = default;
};

}  // namespace kelvane::mainwindow
