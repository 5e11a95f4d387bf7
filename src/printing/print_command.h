#pragma once

namespace kelvane {
class SettingsStore;
}
namespace kelvane::grid {
class TimetableGrid;
}
namespace kelvane::mainwindow {
class MainWindow;
}
namespace kelvane::reg {
class RegisterForm;
class RegisterSorter;
class TeacherRegister;
}  // namespace kelvane::reg

namespace kelvane::printing {

class Form3;

// What the print command works on. Nothing here is owned; all of it must
// outlive the command.
struct PrintCommandParts {
  mainwindow::MainWindow& mainWindow;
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
