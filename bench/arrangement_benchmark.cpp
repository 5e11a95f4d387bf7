/*
 * Benchmarks arrangement runs on the virtual clock through a headless arranger. runSchool
 * generates a school from a plan, builds and loads a fresh arranger in every iteration with timing
 * paused, and times only StartArrangement through runUntilResult, then reports the run's virtual
 * seconds and the lessons left as counters. SevenLessonDay fills a register and grid by hand,
 * wires an ArrangementContext over the arranger's parts, and times repeated order searches of one
 * class-day. All arrangers of the process share one work folder, which each benchmark removes
 * after its loop.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generation/class_day_order_search.h"
#include "generation/run_searches.h"
#include "headless_arranger.h"
#include "school_generator.h"

namespace {

using namespace kelvane;

// Named by the process id, so every arranger of this process uses the same folder.
std::filesystem::path benchFolder() {
  return std::filesystem::temp_directory_path() / ("kelvane-bench-" + std::to_string(::getpid()));
}

// A whole run to its result, on the virtual clock: the time measured is the
// computing alone, the pauses and intervals of the run cost nothing.
void runSchool(benchmark::State& state, const tools::SchoolPlan& plan) {
  const options::TimetableDocument document = tools::generateSchool(plan);
  const int quality = static_cast<int>(state.range(0));
  double virtualSeconds = 0;
  int left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      tools::HeadlessArranger arranger(benchFolder(), 1);
      arranger.load(document);
      arranger.settings.selectArrangeQuality(quality);
      // Called once while timing is paused, so whatever its first call does is left out of the
      // measured time.
      arranger.engine();
      state.ResumeTiming();
      const Instant start = arranger.driver.now();
      arranger.engine().StartArrangement();
      arranger.runUntilResult();
      // Instant counts microseconds here, so 2,500,000 becomes 2.5 virtual seconds.
      virtualSeconds = static_cast<double>((arranger.driver.now() - start).count()) / 1e6;
      left = arranger.host.lessonsLeft;
      // Paused before the block closes so the arranger's destruction goes uncounted, and resumed
      // after it so each iteration ends with timing running, as it began.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  // Both counters hold the last iteration's values, not a sum or mean.
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["left"] = left;
  std::filesystem::remove_all(benchFolder());
}

// The first two plan values multiply to the class count in the names, as 9 × 2 = 18 and 9 × 6 =
// 54.
void BM_Run18Classes(benchmark::State& state) { runSchool(state, {9, 2, 7, 1, false}); }
void BM_Run54ClassesFull(benchmark::State& state) { runSchool(state, {9, 6, 7, 1, false}); }
void BM_Run54ClassesSixthFree(benchmark::State& state) { runSchool(state, {9, 6, 7, 1, true}); }
// Every teacher as full as every class-section: many lessons stay left and
// the run uses its whole budget.
void BM_Run54ClassesFullTeachersFull(benchmark::State& state) {
  runSchool(state, {9, 6, 7, 1, false, 42});
}
// Each Arg becomes the quality read by state.range(0).
BENCHMARK(BM_Run18Classes)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run54ClassesFull)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run54ClassesSixthFree)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run54ClassesFullTeachersFull)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

// One order search over a class-day of seven lessons whose every order
// clashes (two other class-sections clash in its day row), with the run's
// own gauge and pauses on the virtual clock.
class SevenLessonDay {
 public:
  SevenLessonDay() : m_arranger(benchFolder(), 1) {
    std::vector<reg::NumberedRow> rows;
    const auto row = [](std::u16string teacher, std::u16string subject, int column) {
      // All slots '0' except a '1' at section 0 of the given column.
      std::u16string mask(grid::kClassSlotCount, u'0');
      mask[static_cast<std::size_t>(grid::ClassSlot(grid::GradeColumn(column), 0).itemIndex())] =
          u'1';
      return reg::AssignmentRow{
          std::move(teacher), std::move(subject), u"1",
          grid::cellClassKey(grid::GradeColumn(column), 0, grid::GradeNaming::NineGrade), mask};
    };
    for (int k = 0; k < 7; ++k) {
      // k = 0 gives "1", so rows 1 to 7 are t1/s1 through t7/s7.
      const std::u16string digit(1, static_cast<char16_t>(u'1' + k));
      rows.push_back({k + 1, row(u"t" + digit, u"s" + digit, 0)});
    }
    // Teacher x gets lessons in two other class-sections, placed in the grid below.
    rows.push_back({8, row(u"x", u"y", 1)});
    rows.push_back({9, row(u"x", u"z", 2)});
    m_arranger.teacherRegister.replaceRows(rows);
    for (int p = 0; p < 7; ++p) {
      m_arranger.grid.setLessonText(m_classDay.cell(p),
                                    u"s" + std::u16string(1, static_cast<char16_t>(u'1' + p)));
    }
    m_arranger.grid.setLessonText(grid::CellIndex(0, 6, 0, grid::GradeColumn(1)), u"y");
    m_arranger.grid.setLessonText(grid::CellIndex(0, 6, 0, grid::GradeColumn(2)), u"z");
    // attach reads m_context.shape, so the shape is refreshed first; the run life and Form_Load
    // follow before any search.
    m_context.refreshShape();
    m_lessons.attach(m_context.shape);
    m_life.begin();
    m_form0.Form_Load();
  }

  generation::SearchOutcome search() {
    return m_searches.search(m_classDay, generation::kSweepSearch);
  }

 private:
  // Members are initialized in declaration order: m_lessons and m_context read m_arranger and the
  // earlier members, and m_searches reads m_context, so this order must hold.
  tools::HeadlessArranger m_arranger;
  // The class-day the grid is filled in and the one searched.
  const grid::ClassDay m_classDay{0, 0, grid::GradeColumn(0)};
  generation::ArrangementRun m_run;
  generation::Form0 m_form0;
  generation::LessonModel m_lessons{m_arranger.grid, m_arranger.teacherRegister, m_arranger.keys};
  generation::RunLife m_life;
  generation::ArrangementContext m_context{
      generation::ArrangementPorts{m_arranger.scheduler, m_arranger.random, m_arranger.wallClock,
                                   m_arranger.messageBoxes, m_arranger.paths, m_arranger.host},
      generation::ArrangementDocument{m_arranger.grid, m_arranger.codes, m_arranger.keys,
                                      m_arranger.table, m_arranger.teacherRegister, m_arranger.form,
                                      m_arranger.settings, m_arranger.summary, m_arranger.sorter},
      m_run,
      m_form0,
      m_lessons,
      m_life,
      {}};
  generation::RunSearches m_searches{m_context};
};

void BM_OrderSearchEveryOrderClashes(benchmark::State& state) {
  SevenLessonDay day;
  for (auto _ : state) {
    // Any outcome but Exhausted means an order was kept, so the benchmark stops with an error.
    if (day.search() != generation::SearchOutcome::Exhausted) state.SkipWithError("kept an order");
  }
  std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_OrderSearchEveryOrderClashes)->Unit(benchmark::kMicrosecond);

}  // namespace
