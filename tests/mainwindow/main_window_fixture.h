/*
 * Builds the main window and the options window with their saver, register sorter and fake ports,
 * so each test starts from a program that is ready to load, on a virtual clock. The document state
 * owns the scheduler, grid, register, options and document place that both windows share. The main
 * window gets this fixture as its options-window hooks, and the options window is wired to the
 * main window through its options link. Tests write a document, call load(), then step virtual
 * time with advance() to run the timers the load starts. Every save goes through a writer that
 * counts each call and can be made to fail.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/random.h"
#include "common/text_files.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "grid/permutation_table.h"
#include "mainwindow/main_window.h"
#include "options/document_fixture.h"
#include "options/options_window_model.h"
#include "register/register_sorter.h"

namespace kelvane::mainwindow::testing {

using namespace std::chrono_literals;
using kelvane::testing::TestFolder;
using options::testing::DocumentState;

// Screen size in twips, at 15 twips a pixel. With the 16635 by 10890 twip window the load centres,
// this gives a left of 6082 and a top of 2255.
inline constexpr int kScreenWidth = 1920 * 15;
inline constexpr int kScreenHeight = 1080 * 15;

// The main window's core and the options window as the program builds them,
// on the virtual clock with fake ports. Every write of the automatic save is
// counted.
class MainWindowFixture : public ::testing::Test, private OptionsWindowHooks {
 protected:
  // Members are built in declaration order, not in the order written here. So m_folder must come
  // before m_state. m_state, m_settings, m_clock, m_random, m_control and m_saver must come before
  // m_mainWindow. m_mainWindow and m_fileDialogs must come before m_optionsWindow.
  MainWindowFixture()
      : m_state(m_folder.path()),
        m_control(&m_state.scheduler),
        m_saver(m_state.scheduler, m_state.place, m_state.sources(), m_state.messageBoxes,
                [this](const std::filesystem::path& path, std::string_view bytes) -> Status {
                  // The path is recorded before the failure switch is checked, so a failed save
                  // still shows up in writtenPaths.
                  writtenPaths.push_back(path);
                  // Lets a test make every save fail without touching the disk.
                  if (failWrites) return Error{"disk full"};
                  return writeFileAtomically(path, bytes);
                }),
        m_sorter(m_state.teacherRegister, m_state.registerForm, m_state.scheduler, m_state.grid),
        m_mainWindow({m_state.scheduler, m_settings, m_state.paths, m_clock, m_state.messageBoxes,
                      m_control},
                     m_random,
                     {m_state.grid, m_state.teacherRegister, m_state.registerForm, m_state.options,
                      m_state.place, m_saver},
                     *this),
        m_optionsWindow(
            {m_state.scheduler, m_settings, m_clock, m_state.messageBoxes, m_fileDialogs},
            {m_state.grid, m_state.teacherRegister, m_state.registerForm, m_state.options,
             m_state.place, m_saver},
            m_mainWindow.optionsLink()) {
    // Fixes the wall clock that the heading date is read from. This clock is separate from the
    // virtual clock that advance() moves.
    m_clock.set({2024, 3, 5, 10, 30, 0, 0});
  }

  void installPermutationTable() {
    // Without this file the load stops with the file-not-found box and ends the program, so tests
    // that expect a good load call this first.
    const std::filesystem::path data = m_state.paths.programFolder() / "Data";
    std::filesystem::create_directories(data);
    options::testing::writeBytes(data / "Tabedit.swf",
                                 grid::permutationTableFileText(grid::generatePermutationTable()));
  }

  // A document holding the given state's grid, register and options.
  static std::string documentBytes(const DocumentState& source) {
    // Goes through the same capture and serialize steps a save uses, so the bytes have the
    // document format the load parses.
    return options::serialize(options::captureDocument(source.sources())).value();
  }

  std::filesystem::path namedDocument() const { return m_folder.path() / "school.KUQ"; }
  std::filesystem::path scratchDocument() const { return m_state.paths.scratchDocumentPath(); }

  void writeDocument(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    options::testing::writeBytes(path, bytes);
  }

  std::u16string setting(const std::string& key) const {
    return GetSetting(m_settings, "Velmorane", "Settings", key, u"<none>");
  }
  void putSetting(const std::string& key, std::u16string_view value) {
    m_settings.write("Velmorane", "Settings", key, value);
  }

  bool load() {
    // Each progress step the load reports is added to progress. A load alone adds 250, and its
    // first timer tick brings the total to 750.
    return setup().Form_Load(kScreenWidth, kScreenHeight, [this](int step) { progress += step; });
  }

  // Moves virtual time on, running whatever falls due.
  void advance(std::chrono::milliseconds span) { m_state.clock.advance(span); }

  MainWindowSetup& setup() { return m_mainWindow.setup(); }
  const OptionMirrors& mirrors() { return m_mainWindow.mirrors(); }
  RowStatusList& rowList() { return m_mainWindow.recount().rowList(); }

  // The options window the exit command shows for a document never saved
  // under a name; nothing until a test says what it does.
  virtual void showOptionsWindow() {}

 private:
  // The hooks the main window calls through the *this it was given: one loads the options window
  // model, the other forwards to the overridable showOptionsWindow.
  void loadOptionsWindow() override { m_optionsWindow.Form_Load(); }
  void showOptionsWindowForExit() override { showOptionsWindow(); }

 protected:
  TestFolder m_folder;
  DocumentState m_state;
  kelvane::testing::FakeSettingsStore m_settings;
  FixedClock m_clock;
  FixedSeedRandom m_random{5};
  kelvane::testing::FakeProgramControl m_control;
  std::vector<std::filesystem::path> writtenPaths;
  bool failWrites = false;
  // Sum of the steps passed to load()'s progress callback. It is never reset, so it grows across
  // several loads in one test.
  int progress = 0;
  kelvane::testing::FakeFileDialogPort m_fileDialogs;
  options::DocumentSaver m_saver;
  reg::RegisterSorter m_sorter;
  MainWindow m_mainWindow;
  options::OptionsWindowModel m_optionsWindow;
};

}  // namespace kelvane::mainwindow::testing
