#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "common/fwd.h"
#include "common/message_boxes.h"
#include "common/observer.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "generation/arrangement_engine.h"
#include "generation/class_day_rearrangement.h"
#include "generation/main_window_host.h"
#include "generation/ui/form1.h"
#include "grid/timetable_grid.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ui/school1.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "options/school_options.h"
#include "platform/qt_program_control.h"
#include "printing/err1.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"
#include "startup/startup_sequence.h"

namespace kelvane {

class MessagePort;
class SchedulerDriver;
namespace reg::ui {
class Form2;
}
namespace options::ui {
class Form7;
}
namespace startup::ui {
class Form6;
}
namespace printing {
class Form3;
class MainWindowPrintHost;
class PrintCommand;
class PrintJobs;
class PrinterPort;
namespace ui {
class Err1;
class Form3;
}  // namespace ui
}  // namespace printing
namespace generation::ui {
class Form0Window;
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
  // The system's printers and the PDF printer.
  printing::PrinterPort& printers;
};

// The application object: owns the document state (grid, register, options,
// the document's place and its saver), the start-up and main-window logic and
// the windows, and wires them together. One exists per run of Kelvane; every
// member lives as long as the program. It is also what the start-up, the
// main window and the main window's commands ask for the other windows.
class KelvaneProgram final : private startup::StartUpHooks,
                             private mainwindow::OptionsWindowHooks,
                             private mainwindow::ui::MainWindowCommands {
 public:
  explicit KelvaneProgram(const ProgramPorts& ports);
  ~KelvaneProgram() override;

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
  // The arrangement engine and its progress window, once the main window
  // has loaded its order table.
  generation::ArrangementEngine* arrangementEngine() const { return m_engine.get(); }
  generation::ui::Form0Window* progressWindow() const { return m_form0.get(); }

  // The PDF printer's file for the named job, asked for over the program's
  // windows: never the document in use, an existing file only when the user
  // agrees. Nothing when the user cancels.
  std::optional<std::filesystem::path> choosePdfFile(std::u16string_view jobName);

  // Made at the first print command, then kept.
  printing::ui::Form3* printDialog() const { return m_form3.get(); }
  printing::ui::Err1* errorListWindow() const { return m_err1.get(); }

 private:
  // StartUpHooks
  void loadMainWindow() override;
  void showMainWindow() override;
  void showRegisterButton() override;
  void showFailurePages() override;
  // OptionsWindowHooks
  void loadOptionsWindow() override;
  void showOptionsWindowForExit() override;
  // MainWindowCommands
  void openRegister() override;
  void openOptions() override;
  void openPrint() override;

  void createArrangement();
  // The register window's arrange button: the run, with its progress window
  // shown modally until the run has ended.
  void arrange();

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
  generation::MainWindowRearrangementHost m_rearrangementHost{m_mainWindow};
  std::unique_ptr<generation::ClassDayRearrangement> m_rearrangement;
  ScopedConnection m_rearrangementConnection;

  std::unique_ptr<printing::MainWindowPrintHost> m_printHost;
  std::unique_ptr<printing::Form3> m_printDialog;
  printing::Err1 m_errorList;
  std::unique_ptr<printing::PrintJobs> m_printJobs;
  std::unique_ptr<printing::PrintCommand> m_printCommand;
  std::unique_ptr<generation::MainWindowArrangementHost> m_arrangementHost;
  std::unique_ptr<generation::ArrangementEngine> m_engine;

  std::unique_ptr<startup::ui::Form6> m_form6;
  std::unique_ptr<mainwindow::ui::School1> m_school1;
  std::unique_ptr<reg::ui::Form2> m_form2;
  std::unique_ptr<options::ui::Form7> m_form7;
  // Windows over the main window, gone before it.
  std::unique_ptr<printing::ui::Form3> m_form3;
  std::unique_ptr<printing::ui::Err1> m_err1;
  std::unique_ptr<generation::ui::Form0Window> m_form0;
};

}  // namespace kelvane
