#pragma once

#include <string>

#include "common/fwd.h"
#include "grid/fwd.h"
#include "printing/form3.h"
#include "register/fwd.h"

namespace kelvane::printing {

// The main window as its print command sees it. The main window implements
// it (`MainWindowPrintHost`); the command reaches it in no other way.
class PrintCommandHost {
 public:
  virtual ~PrintCommandHost() = default;

  // The please-wait box `P12`.
  virtual void setBusyIndicatorShown(bool shown) = 0;
  // The class-day re-arrangement's progress box shows: the command waits.
  virtual bool rearrangementShown() const = 0;
  // The heading's font size as the options chose it (the mirror `Combo6`).
  virtual std::u16string headingFontSize() const = 0;
  // The school's shape and the row list's remaining counts, as the dialog
  // opens with them.
  virtual PrintDialogOpening dialogOpening() const = 0;
  virtual void closeSwapPanel() = 0;
};

// What the print command works on. Nothing here is owned; all of it must
// outlive the command.
struct PrintCommandParts {
  PrintCommandHost& host;
  const grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  reg::RegisterForm& registerForm;
  reg::RegisterSorter& sorter;
  SettingsStore& settings;
  Form3& dialog;
};

// The main window's print command (`Command1`): it gets the main window and
// the register ready and opens the print dialog, unless the class-day
// re-arrangement is at work.
class PrintCommand {
 public:
  explicit PrintCommand(const PrintCommandParts& parts) : m_parts(parts) {}

  // `School1.Command1.MouseUp`.
  void Command1_MouseUp();

 private:
  PrintCommandParts m_parts;
  bool m_dialogLoaded = false;
};

}  // namespace kelvane::printing
