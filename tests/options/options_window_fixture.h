#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/text_files.h"
#include "document_fixture.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "options/document_saver.h"
#include "options/options_window_model.h"
#include "recording_main_window_link.h"

namespace kelvane::options::testing {

using namespace std::chrono_literals;

// The options window's model over the document state, with a main window that
// records what it is told, on the virtual clock with fake ports. Today is
// 5 March 2024. Every write of a named file is counted and can be made to fail.
struct OptionsWindowRig {
  explicit OptionsWindowRig(const std::filesystem::path& root)
      : state(root),
        saver(state.scheduler, state.place, state.sources(), state.messageBoxes),
        window({state.scheduler, settings, clock, state.messageBoxes, dialogs},
               {state.grid, state.teacherRegister, state.registerForm, state.options, state.place,
                saver},
               link, [this](const std::filesystem::path& path, std::string_view bytes) {
                 namedWrites.push_back(path);
                 if (beforeNamedWrite) beforeNamedWrite();
                 if (failNamedWrites) return Status(Error{"no room"});
                 return writeFileAtomically(path, bytes);
               }) {
    clock.set({2024, 3, 5, 10, 30, 0, 0});
  }
  OptionsWindowRig(const OptionsWindowRig&) = delete;
  OptionsWindowRig& operator=(const OptionsWindowRig&) = delete;

  std::filesystem::path scratch() const { return state.paths.scratchDocumentPath(); }
  const SchoolOptions& options() const { return state.options; }

  // Loads the window with the document at path; without one, with an empty
  // scratch document. The record of what the load did is then cleared.
  void load(const std::filesystem::path& path = {}) {
    if (path.empty()) {
      std::filesystem::create_directories(scratch().parent_path());
      writeBytes(scratch(), serialize(emptyTimetableDocument()).value());
    }
    state.place.setCurrentDocumentPath(path.empty() ? scratch() : path);
    window.Form_Load();
    link.log.clear();
    state.messagePort.shown.clear();
  }

  std::u16string setting(const std::string& key) const {
    return GetSetting(settings, "Velmorane", "Settings", key, u"<none>");
  }
  // The document as a file written now would hold it.
  TimetableDocument current() const { return captureDocument(state.sources()); }

  void advance(std::chrono::milliseconds span) { state.clock.advance(span); }
  int interval(TimerId id) const { return state.scheduler.interval(id); }
  // Forgets the timer requests made so far.
  void stopLayoutTimers() {
    for (TimerId id : {TimerId::School1Timer2, TimerId::School1Timer3, TimerId::School1Timer6,
                       TimerId::School1Timer24, TimerId::Form2Timer7, TimerId::Form7Timer1}) {
      state.scheduler.setInterval(id, 0);
    }
  }

  DocumentState state;
  kelvane::testing::FakeSettingsStore settings;
  FixedClock clock;
  kelvane::testing::FakeFileDialogPort dialogs;
  RecordingMainWindowLink link;
  DocumentSaver saver;
  std::vector<std::filesystem::path> namedWrites;
  std::function<void()> beforeNamedWrite;
  bool failNamedWrites = false;
  OptionsWindowModel window;
};

class OptionsWindowTest : public ::testing::Test {
 protected:
  OptionsWindowTest() : rig(m_folder.path() / "rig") {}

  std::filesystem::path folder() const { return m_folder.path(); }

  // A document file with what the callback puts into a fresh state.
  template <typename Fill>
  std::filesystem::path writeDocumentFile(const std::string& name, Fill fill) {
    DocumentState source(folder() / ("source-" + name));
    fill(source);
    const std::filesystem::path path = folder() / name;
    writeBytes(path, serialize(captureDocument(source.sources())).value());
    return path;
  }

  kelvane::testing::TestFolder m_folder;
  OptionsWindowRig rig;
};

}  // namespace kelvane::options::testing
