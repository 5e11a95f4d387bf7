/*
 * Builds a register window model for tests over a fresh teacher register, run on a virtual clock,
 * with fake message, path, settings and connectivity ports whose files sit in a per-test folder.
 * The fixture also stands in for the main window by implementing the hook interface, where it
 * counts save requests and register closes and tracks the caption flag. It collects every
 * duplicate entry the model reports. SetUp makes the user data folder's Data directory before it
 * builds the model, and it calls Form_Load last. Tests then drive the entry through typeEntry and
 * add, and read register columns back through column.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_connectivity_probe.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_school_shape.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "grid/timetable_grid.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/register_window_model.h"
#include "register/teacher_register.h"

namespace kelvane::testing {

// The register window's model over a fresh register, on the virtual clock,
// with every port faked and its files in the test's own folder.
class RegisterWindowFixture : public ::testing::Test, private reg::MainWindowHooks {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_paths.userDataFolder() / "Data");
    // The fixture hands itself over as the main-window hooks; the cast selects the privately
    // inherited base, which only this class's own members can reach.
    m_model = std::make_unique<reg::RegisterWindowModel>(
        reg::RegisterWindowPorts{m_register, m_form, m_sorter, m_grid, m_scheduler, m_boxes,
                                 m_paths, m_settings, m_probe, shape},
        static_cast<reg::MainWindowHooks&>(*this));
    // Installed before Form_Load, so duplicates reported from the very first call onward land in
    // duplicates.
    m_model->setDuplicateHandler(
        [this](const reg::DuplicateEntry& entry) { duplicates.push_back(entry); });
    m_model->Form_Load();
  }
  // Drops the model while every port, member and hook it refers to is still alive.
  void TearDown() override { m_model.reset(); }

  reg::RegisterEntry& entry() { return m_model->entry(); }

  void typeEntry(std::u16string_view name, std::u16string_view subject, std::u16string_view share,
                 int slot) {
    // Each field gets the whole text with the caret at its end and no selection; for example, a
    // name of "Ali" becomes {"Ali", 3, 0, 0}.
    entry().setName({std::u16string(name), static_cast<int>(name.size()), 0, 0});
    entry().setSubject({std::u16string(subject), static_cast<int>(subject.size()), 0, 0});
    entry().setShare(share);
    // A slot of zero or less leaves the class boxes as they are.
    if (slot > 0) entry().classBoxClicked(slot);
  }

  // Adds a row through the entry, with a declared total that passes.
  void add(std::u16string_view name, std::u16string_view subject, std::u16string_view share,
           int slot) {
    // Only a declared total still at "000" is raised to "100"; a total a test has already set,
    // such as "036", is kept.
    if (m_register.declaredTotalText() == u"000") m_register.setDeclaredTotalText(u"100");
    typeEntry(name, subject, share, slot);
    entry().AddAssignment();
  }

  std::vector<std::u16string> column(std::u16string reg::AssignmentRow::*field) const {
    std::vector<std::u16string> texts;
    // Reads one text member of every row, in register order, through a pointer to member, for
    // example column(&reg::AssignmentRow::teacher).
    for (int i = 0; i < m_register.rowCount(); ++i) texts.push_back(m_register.row(i).*field);
    return texts;
  }

  // Nine grades, six sections, a week of 36 lessons.
  FakeSchoolShape shape;
  // What the commands ask of the main window.
  void disableDocumentCaption() override { documentCaptionEnabled = false; }
  void enableCommandLabels() override { documentCaptionEnabled = true; }
  void closeSwapPanel() override {}
  void saveRequest() override { ++saveRequests; }
  void registerClosed() override { ++closedCalls; }

  int saveRequests = 0;
  int closedCalls = 0;
  // The main window's `Label2`, as the commands leave it.
  bool documentCaptionEnabled = true;
  std::vector<reg::DuplicateEntry> duplicates;

  TestFolder m_folder;
  // Initialised from m_folder, which has to stay declared above it so that it is constructed
  // first.
  const std::filesystem::path m_root = m_folder.path();
  VirtualClock m_clock;
  Scheduler m_scheduler{m_clock};
  FakeMessagePort m_port;
  MessageBoxes m_boxes{m_port};
  FakePaths m_paths{m_root};
  FakeSettingsStore m_settings;
  FakeConnectivityProbe m_probe;
  grid::TimetableGrid m_grid;
  reg::TeacherRegister m_register;
  reg::RegisterForm m_form{m_register};
  // Declared after the register, form, scheduler and grid it takes, so that all of them exist when
  // it is constructed.
  reg::RegisterSorter m_sorter{m_register, m_form, m_scheduler, m_grid};
  std::unique_ptr<reg::RegisterWindowModel> m_model;
};

}  // namespace kelvane::testing
