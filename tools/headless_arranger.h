#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_arrangement_host.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_settings_store.h"
#include "generation/arrangement_engine.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/class_group.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "options/school_options.h"
#include "options/timetable_document.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"
#include "register/school_shape_source.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::tools {

// The class group a document's options choose.
grid::ClassGroup classGroupOf(const options::SchoolOptionValues& values);
// The shape a main window shows for a document's options.
generation::ArrangementShape shapeFor(const options::SchoolOptionValues& values);

// What the register window's models read of the school's shape: the shape
// the host shows at the moment they ask.
class HostSchoolShape final : public reg::SchoolShapeSource {
 public:
  explicit HostSchoolShape(const testing::FakeArrangementHost& host) : m_host(host) {}

  grid::ClassGroup classGroup() const override { return shownClassGroup; }
  int sectionsPerGrade() const override { return m_host.shapeShown.sectionsShown; }
  int WeeklyLessonLimit() const override;

  grid::ClassGroup shownClassGroup{1};

 private:
  const testing::FakeArrangementHost& m_host;
};

// An arrangement engine with everything it works with and no window: the
// virtual clock, a fixed seed, a wall clock standing at 10:00, a message
// port that answers every box with Yes, the register window's models and a
// main window of its own (testing::FakeArrangementHost). Files go below the
// given folder. The benchmarks, the headless arranger program and the tests
// of the engine all run arrangements this way.
class HeadlessArranger {
 public:
  explicit HeadlessArranger(const std::filesystem::path& folder, std::uint64_t seed = 7);
  HeadlessArranger(const HeadlessArranger&) = delete;
  HeadlessArranger& operator=(const HeadlessArranger&) = delete;

  // Made on first use, so that a caller can set the scene first.
  generation::ArrangementEngine& engine();

  // The document's grid, register and options, and the shape they give.
  void load(const options::TimetableDocument& document);
  options::TimetableDocument capture() const;

  // Runs the timers for a span of virtual time.
  void advance(double seconds);
  // Runs the timers, one due time after the other, until done() holds or the
  // limit passes; true when done() held.
  template <typename Done>
  bool runUntil(Done done, double limitSeconds = 100000) {
    const Instant end = driver.now() + toSpan(limitSeconds);
    while (!done() && driver.nextWake() && *driver.nextWake() <= end) {
      driver.advance(*driver.nextWake() - driver.now());
    }
    return done();
  }
  // Until the progress window shows its result (the elapsed time).
  bool runUntilResult(double limitSeconds = 100000);
  // The close button, then the timers until the main window is handed back.
  void closeProgressWindow();

  VirtualClock driver;
  Scheduler scheduler{driver};
  FixedSeedRandom random;
  FixedClock wallClock{LocalDateTime{2024, 3, 11, 10, 0, 0, 0}};
  testing::FakeMessagePort messages;
  MessageBoxes messageBoxes{messages};
  testing::FakePaths paths;
  testing::FakeSettingsStore settingsStore;
  grid::TimetableGrid grid;
  const grid::ClassDayCodes codes = grid::BuildClassDayCodes();
  const grid::CellClassKeys keys;
  const grid::PermutationTable table = grid::generatePermutationTable();
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm form{teacherRegister};
  reg::RegisterSettings settings{settingsStore};
  testing::FakeArrangementHost host{grid, codes};
  HostSchoolShape schoolShape{host};
  reg::WorkloadSummary summary{teacherRegister, form, scheduler, schoolShape};
  reg::RegisterSorter sorter{teacherRegister, form, scheduler, grid};
  options::SchoolOptions schoolOptions;

 private:
  static std::chrono::microseconds toSpan(double seconds) {
    return std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
  }

  std::unique_ptr<generation::ArrangementEngine> m_engine;
};

}  // namespace kelvane::tools
