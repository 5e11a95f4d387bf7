#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_arrangement_host.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_settings_store.h"
#include "fakes/test_folder.h"
#include "generation/arrangement_engine.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::testing {

// A 72-character class mask with one class slot (1..72) ticked.
inline std::u16string slotMask(int slot) {
  std::u16string mask(grid::kClassSlotCount, u'0');
  mask[static_cast<std::size_t>(slot - 1)] = u'1';
  return mask;
}

// The class slot of a section and grade column.
inline int slotOf(int gradeColumn, int section) {
  return grid::ClassSlot(grid::GradeColumn(gradeColumn), section).value();
}

// A row taught to one class-section, its class text the section's key.
inline reg::AssignmentRow rowFor(std::u16string teacher, std::u16string subject, int share,
                                 int gradeColumn, int section) {
  const std::string digits = std::to_string(share);
  return {std::move(teacher), std::move(subject), std::u16string(digits.begin(), digits.end()),
          grid::cellClassKey(grid::GradeColumn(gradeColumn), section, grid::GradeNaming::NineGrade),
          slotMask(slotOf(gradeColumn, section))};
}

// Everything an arrangement run works with, on the virtual clock with a
// fixed seed and fake ports; the confirmation is answered Yes.
class ArrangementWorld {
 public:
  ArrangementWorld() {
    std::filesystem::create_directories(paths.userDataFolder() / "Data");
    settings.load();
    messages.answers.assign(8, message_result::kYes);
    // The main window's timers a run starts, as one-shot requests.
    scheduler.setHandler(TimerId::School1Timer10, [this] {
      host.recountFlag = true;
      host.recountCountdown = 1;
      scheduler.setInterval(TimerId::School1Timer10, 0);
    });
    scheduler.setHandler(TimerId::School1Timer2,
                         [this] { scheduler.setInterval(TimerId::School1Timer2, 0); });
  }

  // The engine, made on first use so that a test can set the scene first.
  generation::ArrangementEngine& engine() {
    if (!m_engine) {
      m_engine = std::make_unique<generation::ArrangementEngine>(
          generation::ArrangementPorts{scheduler, random, wallClock, messageBoxes, paths, host},
          generation::ArrangementDocument{grid, codes, keys, table, teacherRegister, form, settings,
                                          summary, sorter});
    }
    return *m_engine;
  }

  void setRows(const std::vector<reg::AssignmentRow>& rows) {
    std::vector<reg::NumberedRow> numbered;
    for (const reg::AssignmentRow& row : rows) {
      numbered.push_back({static_cast<int>(numbered.size()) + 1, row});
    }
    teacherRegister.replaceRows(std::move(numbered));
    long long total = 0;
    for (const reg::AssignmentRow& row : rows)
      total += std::stoll(std::string(row.share.begin(), row.share.end()));
    const std::string digits = std::to_string(total);
    teacherRegister.setDeclaredTotalText(std::u16string(digits.begin(), digits.end()));
    teacherRegister.RecountEnteredTotal();
  }

  // Runs the timers for a span of virtual time.
  void advance(double seconds) {
    driver.advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6)));
  }
  // Runs the timers until none is left or the limit passes.
  bool runUntilIdle(double limitSeconds = 100000) {
    return driver.runUntilIdle(
        std::chrono::microseconds(static_cast<long long>(limitSeconds * 1e6)));
  }
  // Runs the timers, one due time after the other, until done() holds or the
  // limit passes; true when done() held.
  template <typename Done>
  bool runUntil(Done done, double limitSeconds = 100000) {
    const Instant end =
        driver.now() + std::chrono::microseconds(static_cast<long long>(limitSeconds * 1e6));
    while (!done() && driver.nextWake() && *driver.nextWake() <= end) {
      driver.advance(*driver.nextWake() - driver.now());
    }
    return done();
  }
  // Runs until the progress window shows its result (the elapsed time).
  bool runUntilResult(double limitSeconds = 100000) {
    const Instant end =
        driver.now() + std::chrono::microseconds(static_cast<long long>(limitSeconds * 1e6));
    while (!engine().form0().elapsedVisible() && driver.nextWake() && *driver.nextWake() <= end) {
      driver.advance(*driver.nextWake() - driver.now());
    }
    return engine().form0().elapsedVisible();
  }

  std::u16string text(int cell) const { return grid.lessonText(grid::CellIndex(cell)); }

  TestFolder folder;
  FakePaths paths{folder.path()};
  VirtualClock driver;
  Scheduler scheduler{driver};
  FixedSeedRandom random{7};
  FixedClock wallClock{LocalDateTime{2024, 3, 11, 10, 0, 0, 0}};
  FakeMessagePort messages;
  MessageBoxes messageBoxes{messages};
  FakeSettingsStore settingsStore;
  grid::TimetableGrid grid;
  const grid::ClassDayCodes codes = grid::BuildClassDayCodes();
  const grid::CellClassKeys keys;
  const grid::PermutationTable table = grid::generatePermutationTable();
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm form{teacherRegister};
  reg::RegisterSettings settings{settingsStore};
  reg::WorkloadSummary summary{teacherRegister, form, scheduler, [] { return 42; }};
  reg::RegisterSorter sorter{teacherRegister, form, scheduler, grid};
  FakeArrangementHost host{grid, codes};

 private:
  std::unique_ptr<generation::ArrangementEngine> m_engine;
};

class ArrangementFixture : public ::testing::Test, public ArrangementWorld {};

// The pieces of a run without the engine around them, for the steps that
// the timers reach only deep inside a run.
class RunContextFixture : public ArrangementFixture {
 protected:
  // Follows the grid with the lesson model under the host's shape.
  void attach() {
    context.refreshShape();
    lessons.attach(context.shape);
    life.begin();
  }

  generation::ArrangementRun run;
  generation::Form0 form0;
  generation::LessonModel lessons{grid, teacherRegister, keys};
  generation::RunLife life;
  generation::ArrangementContext context{
      generation::ArrangementPorts{scheduler, random, wallClock, messageBoxes, paths, host},
      generation::ArrangementDocument{grid, codes, keys, table, teacherRegister, form, settings,
                                      summary, sorter},
      run,
      form0,
      lessons,
      life,
      {}};
};

}  // namespace kelvane::testing
