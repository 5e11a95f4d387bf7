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
// 5 March 2024.
class OptionsWindowTest : public ::testing::Test {
 protected:
  OptionsWindowTest()
      : m_state(m_folder.path()),
        m_saver(m_state.scheduler, m_state.place, m_state.sources(), m_state.messageBoxes),
        m_window({m_state.scheduler, m_settings, m_clock, m_state.messageBoxes, m_dialogs},
                 {m_state.grid, m_state.teacherRegister, m_state.registerForm, m_state.options,
                  m_state.place, m_saver},
                 m_link, [this](const std::filesystem::path& path, std::string_view bytes) {
                   namedWrites.push_back(path);
                   if (failNamedWrites) return Status(Error{"no room"});
                   return writeFileAtomically(path, bytes);
                 }) {
    m_clock.set({2024, 3, 5, 10, 30, 0, 0});
  }

  std::filesystem::path folder() const { return m_folder.path(); }
  std::filesystem::path scratch() const { return m_state.paths.scratchDocumentPath(); }
  const SchoolOptions& options() const { return m_state.options; }

  // A document file holding what the given state holds.
  static std::string documentBytes(const DocumentState& source) {
    return serialize(captureDocument(source.sources())).value();
  }
  void writeDocument(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    writeBytes(path, bytes);
  }
  // The current state as a document file would hold it.
  std::string currentBytes() const { return documentBytes(m_state); }

  // Loads the window with the document at path (the scratch document when empty).
  void load(const std::filesystem::path& path = {}) {
    if (path.empty()) {
      writeDocument(scratch(), documentBytes(DocumentState(folder() / "empty")));
    }
    m_state.place.setCurrentDocumentPath(path.empty() ? scratch() : path);
    m_window.Form_Load();
    m_link.log.clear();
    m_state.messagePort.shown.clear();
  }

  std::u16string setting(const std::string& key) const {
    return GetSetting(m_settings, "Velmorane", "Settings", key, u"<none>");
  }

  void advance(std::chrono::milliseconds span) { m_state.clock.advance(span); }
  int interval(TimerId id) const { return m_state.scheduler.interval(id); }

  kelvane::testing::TestFolder m_folder;
  DocumentState m_state;
  kelvane::testing::FakeSettingsStore m_settings;
  FixedClock m_clock;
  kelvane::testing::FakeFileDialogPort m_dialogs;
  RecordingMainWindowLink m_link;
  DocumentSaver m_saver;
  std::vector<std::filesystem::path> namedWrites;
  bool failNamedWrites = false;
  OptionsWindowModel m_window;
};

}  // namespace kelvane::options::testing
