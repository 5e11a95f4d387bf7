#pragma once

#include <QLabel>
#include <QTest>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/text_files.h"
#include "common/virtual_clock.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "mainwindow/main_window.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/ui/school1.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "options/school_options.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow::ui::testing {

namespace fs = std::filesystem;
using namespace kelvane::testing;

inline void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The program's side of the main window: the options window's load reads
// the document; the window tests open no other window, and count the
// commands that would.
class ProgramWindows final : public OptionsWindowHooks, public MainWindowCommands {
 public:
  explicit ProgramWindows(options::OptionsWindowModel& optionsWindow)
      : m_optionsWindow(optionsWindow) {}
  void loadOptionsWindow() override { m_optionsWindow.Form_Load(); }
  void showOptionsWindowForExit() override {}
  void openRegister() override { ++registerOpened; }
  void openOptions() override { ++optionsOpened; }
  void openPrint() override { ++printOpened; }

  int registerOpened = 0;
  int optionsOpened = 0;
  int printOpened = 0;

 private:
  options::OptionsWindowModel& m_optionsWindow;
};

// The objects the program builds around its main window, on virtual time.
struct Program {
  explicit Program(const fs::path& root, const std::vector<reg::AssignmentRow>& rows = {})
      : paths(root) {
    writeText(paths.programFolder() / "Data" / "Tabedit.swf",
              grid::permutationTableFileText(grid::generatePermutationTable()));
    for (const reg::AssignmentRow& row : rows) teacherRegister.appendRow(row);
    // A document of the empty program, under a name.
    place.setCurrentDocumentPath(root / "school.KUQ");
    writeText(
        place.currentDocumentPath(),
        options::serialize(options::captureDocument({grid, teacherRegister, options})).value());
  }

  bool load() {
    mainWindow.layoutTimers().startDesignIntervals();
    return mainWindow.setup().Form_Load(1920 * 15, 1080 * 15);
  }

  // Loads, lets the start-up's three seconds pass and waits for the window
  // to be shown, as a user first meets it.
  bool loadShown() {
    using namespace std::chrono_literals;
    if (!load()) return false;
    clock.advance(3001ms);
    return QTest::qWaitForWindowExposed(&window);
  }

  // A label of the window's chrome, shown as the program shows it: the swap
  // panel open for its close label, the about menu for its entries, a
  // class-day's re-arrangement for its cancel label; nullptr when not shown.
  QLabel* shownChromeLabel(const QString& name) {
    if (name == QStringLiteral("Label11")) mainWindow.swapPanel().OpenSwapPanel();
    if (name == QStringLiteral("Label24") || name == QStringLiteral("Label25")) {
      mainWindow.chrome().Lab_1Click();
    }
    if (name == QStringLiteral("Label41")) {
      grid.setLessonText(grid::CellIndex(1, 0, 0, grid::GradeColumn(0)), u"بيركارى");
      messagePort.answers.push_back(message_result::kYes);
      mainWindow.rearrangement().HeaderMouseUp(1, 6);
    }
    auto* label = window.findChild<QLabel*>(name);
    return label != nullptr && label->isVisible() ? label : nullptr;
  }

  VirtualClock clock;
  Scheduler scheduler{clock};
  FakePaths paths;
  FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  FakeSettingsStore settings;
  FixedClock today{{2024, 3, 5}};
  FakeProgramControl control{&scheduler};
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm registerForm{teacherRegister};
  options::SchoolOptions options;
  options::DocumentPlace place{paths.scratchDocumentPath()};
  int writes = 0;
  bool failWrites = false;
  options::DocumentSaver saver{scheduler,
                               place,
                               {grid, teacherRegister, options},
                               messageBoxes,
                               [this](const fs::path& path, std::string_view bytes) -> Status {
                                 ++writes;
                                 if (failWrites) return Error{"disk full"};
                                 return writeFileAtomically(path, bytes);
                               }};
  reg::RegisterSorter sorter{teacherRegister, registerForm, scheduler, grid};
  FixedSeedRandom random{3};
  FakeFileDialogPort fileDialogs;
  // The options window's load reads the document into the main window.
  ProgramWindows windows{optionsWindow};
  mainwindow::MainWindow mainWindow{{scheduler, settings, paths, today, messageBoxes, control},
                                    random,
                                    {grid, teacherRegister, registerForm, options, place, saver},
                                    windows};
  options::OptionsWindowModel optionsWindow{
      {scheduler, settings, today, messageBoxes, fileDialogs},
      {grid, teacherRegister, registerForm, options, place, saver},
      mainWindow.optionsLink()};
  School1 window{
      MainWindowViewParts{mainWindow, place, grid, teacherRegister, messageBoxes, windows}};
};

}  // namespace kelvane::mainwindow::ui::testing
