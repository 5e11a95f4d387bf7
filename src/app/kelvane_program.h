#pragma once

#include <memory>

#include "common/message_boxes.h"
#include "common/observer.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "generation/class_day_rearrangement.h"
#include "generation/ui/form1.h"
#include "grid/timetable_grid.h"
#include "mainwindow/main_window.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "options/school_options.h"
#include "platform/qt_program_control.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "startup/startup_sequence.h"

namespace kelvane {

class Clock;
class DisplayProbe;
class FileDialogPort;
class FontLoader;
class MessagePort;
class Paths;
class SchedulerDriver;
class SettingsStore;
class SingleInstanceLock;
namespace reg::ui {
class Form2;
}
namespace mainwindow::ui {
class School1;
}
namespace options::ui {
class Form7;
}
namespace startup::ui {
class Form6;
}

// What the program is given from outside: the Qt implementations in main(),
// fakes or temporary folders in tests.
struct ProgramPorts {
  SchedulerDriver& schedulerDriver;
  SettingsStore& settings;
  const Paths& paths;
  MessagePort& messages;
  const Clock& clock;
  FontLoader& fonts;
  const DisplayProbe& display;
  SingleInstanceLock& instanceLock;
  FileDialogPort& fileDialogs;
};

// The application object: owns the document state (grid, register, options,
// the document's place and its saver), the start-up and main-window logic and
// the windows, and wires them together. One exists per run of Kelvane; every
// member lives as long as the program.
class KelvaneProgram {
 public:
  explicit KelvaneProgram(const ProgramPorts& ports);
  ~KelvaneProgram();

  // Runs the start-up window's load; the rest of the start-up follows on the
  // scheduler's timers. The program may already be ending afterwards (a
  // second copy, a scaled display): see control().
  void start();

  QtProgramControl& control() { return m_control; }
  Scheduler& scheduler() { return m_scheduler; }
  const grid::TimetableGrid& grid() const { return m_grid; }
  const reg::TeacherRegister& teacherRegister() const { return m_register; }
  const options::DocumentPlace& place() const { return m_place; }
  const mainwindow::MainWindow& mainWindowCore() const { return m_mainWindow; }
  mainwindow::ui::School1* mainWindow() const { return m_school1.get(); }
  startup::ui::Form6* startUpWindow() const { return m_form6.get(); }
  reg::ui::Form2* registerWindow() const { return m_form2.get(); }
  reg::RegisterWindowModel& registerWindowModel() { return *m_registerWindow; }
  options::ui::Form7* optionsWindow() const { return m_form7.get(); }

 private:
  void loadMainWindow();

  const ProgramPorts m_ports;
  Scheduler m_scheduler;
  QtProgramControl m_control{m_scheduler};
  MessageBoxes m_messageBoxes;

  grid::TimetableGrid m_grid;
  reg::TeacherRegister m_register;
  reg::RegisterForm m_registerForm{m_register};
  options::SchoolOptions m_options;
  options::DocumentPlace m_place;
  options::DocumentSaver m_saver;
  reg::RegisterSorter m_sorter;

  ClockSeededRandom m_random;
  mainwindow::MainWindow m_mainWindow;
  options::OptionsWindowModel m_optionsWindow;
  std::unique_ptr<startup::StartUpSequence> m_startUp;

  reg::OfflineConnectivity m_connectivity;
  std::unique_ptr<reg::RegisterWindowModel> m_registerWindow;
  ScopedConnection m_registerShownConnection;
  ScopedConnection m_registerCaptionsConnection;
  generation::ui::QtForm1Port m_form1;
  std::unique_ptr<generation::ClassDayRearrangement> m_rearrangement;
  ScopedConnection m_rearrangementConnection;

  std::unique_ptr<startup::ui::Form6> m_form6;
  std::unique_ptr<mainwindow::ui::School1> m_school1;
  std::unique_ptr<reg::ui::Form2> m_form2;
  std::unique_ptr<options::ui::Form7> m_form7;
};

}  // namespace kelvane
