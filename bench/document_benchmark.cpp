// Reading a timetable document and bringing it into the program, for first
// lines of 64 KiB, 1 MiB and 4 MiB, with the length in one kind of field at a
// time. Two stages:
//
//   BM_ReadAndApply  the file read, checked and applied to the grid, the
//                    register and the options, and the register sorted
//                    (core only)
//   BM_StartUp       the whole program started offscreen on that document
//                    until its main window is usable and drawn
//
// Each prints the time per MiB of the document (s_per_MiB), the start-up also
// the time above a start on a document without the long text per MiB of that
// text (s_per_MiB_over_empty); reading is linear when the three sizes give
// about the same figure. Run a release build with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/kelvane_program.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/program_fixture.h"
#include "grid/timetable_grid.h"
#include "mainwindow/ui/school1.h"
#include "options/document_place.h"
#include "options/document_reader.h"
#include "options/school_options.h"
#include "options/timetable_document.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/teacher_register.h"

namespace {

using namespace kelvane;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double kMiB = 1024.0 * 1024.0;

// Where the length of the document goes.
enum class LongField { CellText, SchoolName, TeacherName, SchoolHoursCaption, RegisterRows };

std::u16string filler(std::size_t length) {
  constexpr std::u16string_view kWords = u"ئازاد كوردى بيركارى ";
  std::u16string text;
  text.reserve(length);
  while (text.size() < length) text += kWords;
  text.resize(length);
  if (text.back() == u' ') text.back() = u'ى';
  return text;
}

// A valid document of a normal school whose first line is `bytes` long, the
// length put into one field (or into many small register rows).
std::string documentBytes(LongField field, std::size_t bytes) {
  options::TimetableDocument document = options::emptyTimetableDocument();
  document.declaredTotal = u"24";
  document.rows.push_back({1, {u"ئازاد", u"كوردى", u"2", u"  [1]أ", std::u16string(72, u'0')}});
  document.cellTexts[0] = u"كوردى";
  const std::size_t base = options::serialize(document).value().size();
  const std::size_t extra = bytes > base ? bytes - base : 0;
  switch (field) {
    case LongField::CellText:
      document.cellTexts[1] = filler(extra);
      break;
    case LongField::SchoolName:
      document.options.headingFields[0] = filler(extra);
      break;
    case LongField::TeacherName:
      document.rows[0].row.teacher += filler(extra);
      break;
    case LongField::SchoolHoursCaption:
      document.options.schoolHours[0][0] = filler(extra);
      break;
    case LongField::RegisterRows: {
      const reg::NumberedRow row = document.rows[0];
      document.rows.push_back(row);
      // One row's bytes, with room for the row count's longer number.
      const std::size_t rowBytes = options::serialize(document).value().size() - base + 1;
      document.rows.pop_back();
      for (std::size_t added = 0; added + rowBytes <= extra; added += rowBytes) {
        document.rows.push_back(row);
      }
      break;
    }
  }
  return options::serialize(document).value();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void setTimePerMiB(benchmark::State& state, std::size_t bytes) {
  state.counters["s_per_MiB"] = benchmark::Counter(
      static_cast<double>(bytes) / kMiB,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

void BM_ReadAndApply(benchmark::State& state) {
  const auto field = static_cast<LongField>(state.range(0));
  const std::string bytes = documentBytes(field, static_cast<std::size_t>(state.range(1)));
  QTemporaryDir folder;
  const fs::path path = fs::path(folder.path().toStdString()) / "school.KUQ";
  writeBytes(path, bytes);
  for (auto _ : state) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    grid::TimetableGrid grid;
    reg::TeacherRegister teacherRegister;
    reg::RegisterForm registerForm(teacherRegister);
    options::SchoolOptions schoolOptions;
    reg::RegisterSorter sorter(teacherRegister, registerForm, scheduler, grid);
    options::DocumentPlace place(path.parent_path() / "scratch.KUQ");
    const options::DocumentTargets targets{grid, teacherRegister, registerForm, schoolOptions,
                                           scheduler};
    if (!options::ReadTimetableDocument(path, targets, place)) {
      state.SkipWithError("the document was not read");
      return;
    }
    // The register's sort the reader starts.
    clock.advance(1ms);
    benchmark::DoNotOptimize(grid.lessonText(grid::CellIndex(1)).size());
  }
  setTimePerMiB(state, bytes.size());
}

// The whole program started on the document at path, from its start to a
// usable main window drawn once; the seconds it took, or nothing when the
// program did not become usable.
std::optional<double> startUpSeconds(const fs::path& path) {
  testing::ProgramFixture fixture(path.parent_path() / "program-run");
  fixture.settings.write("Movra", "Settings", "Movra Path", path.u16string());

  const auto started = std::chrono::steady_clock::now();
  KelvaneProgram program(fixture.ports());
  program.start();
  fixture.clock.advance(7s);
  if (!program.mainWindow() || !program.mainWindow()->isEnabled() ||
      !fixture.messages.shown.empty()) {
    return std::nullopt;
  }
  benchmark::DoNotOptimize(program.mainWindow()->grab().width());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// The start-up on a document of a normal school whose first line holds
// nothing long: the median of a few starts, taken once.
double emptyStartUpSeconds(const fs::path& folder) {
  static const double seconds = [&] {
    const fs::path path = folder / "empty" / "school.KUQ";
    const std::string bytes = documentBytes(LongField::CellText, 0);
    std::vector<double> times;
    for (int start = 0; start < 5; ++start) {
      writeBytes(path, bytes);
      times.push_back(startUpSeconds(path).value_or(0));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }();
  return seconds;
}

// Reported per MiB of the document, and per MiB above the start-up on a
// document without the long text (s_per_MiB_over_empty): the program's own
// fixed start-up would otherwise swamp the smaller sizes.
void BM_StartUp(benchmark::State& state) {
  const auto field = static_cast<LongField>(state.range(0));
  const std::string bytes = documentBytes(field, static_cast<std::size_t>(state.range(1)));
  QTemporaryDir folder;
  const fs::path root(folder.path().toStdString());
  const double empty = emptyStartUpSeconds(root);
  const fs::path path = root / "school.KUQ";
  // One start unmeasured: what the first drawing of new letters loads stays loaded.
  writeBytes(path, bytes);
  startUpSeconds(path);
  double total = 0;
  for (auto _ : state) {
    writeBytes(path, bytes);  // the program may have saved over it
    const std::optional<double> seconds = startUpSeconds(path);
    if (!seconds) {
      state.SkipWithError("the program did not become usable on the document");
      return;
    }
    total += *seconds;
    state.SetIterationTime(*seconds);
  }
  setTimePerMiB(state, bytes.size());
  const double added = static_cast<double>(bytes.size() - documentBytes(field, 0).size()) / kMiB;
  state.counters["s_per_MiB_over_empty"] =
      (total / static_cast<double>(state.iterations()) - empty) / added;
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (const LongField field : {LongField::CellText, LongField::SchoolName, LongField::TeacherName,
                                LongField::SchoolHoursCaption, LongField::RegisterRows}) {
    for (const long bytes : {64L * 1024, 1024L * 1024, 4L * 1024 * 1024 - 4096}) {
      benchmark->Args({static_cast<long>(field), bytes});
    }
  }
  benchmark->ArgNames({"field", "bytes"});
}

BENCHMARK(BM_ReadAndApply)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUp)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // glibc raises its threshold for serving a block with fresh pages to the
  // largest block freed so far, so whether an iteration's long texts land on
  // pages already touched would depend on the sizes run before it. A fixed
  // threshold gives every iteration fresh pages for them, as a program start has.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
