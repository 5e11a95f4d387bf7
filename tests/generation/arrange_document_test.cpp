/*
 * Runs the arrange-document tool, built alongside the tests, as a child process on generated
 * school documents and checks what it prints and what it writes. A successful run must print a
 * summary line whose counts add up and show no clashes. Its output file, read back by the
 * program's own reader, must scan to the same placed count with no clashing cells and no row over
 * its share. A run that meets a limit must end with status 2 and leave no output file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "common/text_files.h"
#include "fakes/test_folder.h"
#include "grid/timetable_grid.h"
#include "grid_scan.h"
#include "headless_arranger.h"
#include "options/document_reader.h"
#include "register/teacher_register.h"
#include "school_generator.h"

namespace kelvane::testing {
namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the tool through the shell with the given arguments and collects everything it writes to
// standard output. The status is the tool's exit code, or -1 when the pipe could not be opened or
// the tool did not exit normally, so a crashed run never reads as status 0.
Outcome arrange(const std::string& arguments) {
  Outcome outcome;
  const std::string command = std::string(KELVANE_ARRANGE_DOCUMENT) + " " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

void writeDocument(const std::filesystem::path& path, const options::TimetableDocument& document) {
  ASSERT_TRUE(writeFileAtomically(path, options::serialize(document).value()));
}

TEST(ArrangeDocumentTest, ArrangesA54ClassSchoolIntoADocumentTheReaderTakes) {
  const TestFolder folder;
  const std::filesystem::path in = folder.path() / "school.KUQ";
  const std::filesystem::path out = folder.path() / "arranged.KUQ";
  writeDocument(in, tools::generateSchool({9, 6, 7, 1, false}));

  const Outcome outcome =
      arrange("--in " + in.string() + " --out " + out.string() + " --seed 5 --quality 0");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  int declared = 0;
  int placed = 0;
  int left = 0;
  int clashes = -1;
  ASSERT_EQ(std::sscanf(outcome.output.c_str(), "declared %d placed %d left %d clashes %d",
                        &declared, &placed, &left, &clashes),
            4)
      << outcome.output;
  // The generator's parameters fix the declared total at 2268. Every declared lesson is either
  // placed or left, so the two must add back up to it.
  EXPECT_EQ(declared, 2268);
  EXPECT_EQ(placed + left, declared);
  EXPECT_EQ(clashes, 0);

  // Read back with the program's reader and scanned without the engine.
  Result<options::TimetableDocument> document = options::readDocumentFile(out);
  ASSERT_TRUE(document) << document.error().message;
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  // Text k of the document's list fills grid cell k, so the file's cell order must match the
  // grid's index order for the scan to see the arrangement the tool wrote.
  for (std::size_t k = 0; k < document.value().cellTexts.size(); ++k) {
    grid.setLessonText(grid::CellIndex(static_cast<int>(k)), document.value().cellTexts[k]);
  }
  teacherRegister.replaceRows(document.value().rows);
  const tools::GridScan scan =
      tools::scanGrid(grid, teacherRegister, tools::shapeFor(document.value().options));
  // The independent scan must find exactly as many placed lessons as the tool reported.
  EXPECT_EQ(scan.placedTotal, placed);
  EXPECT_EQ(scan.clashingCells, 0);
  EXPECT_EQ(scan.rowsOverShare, 0);
}

TEST(ArrangeDocumentTest, ALimitMessageIsPrintedAndEndsWithStatusTwo) {
  const TestFolder folder;
  const std::filesystem::path in = folder.path() / "school.KUQ";
  options::TimetableDocument document = tools::generateSchool({3, 1, 5, 1, false});
  document.options.comboIndex(options::OptionCombo::PeriodsPerDay) = 0;  // three periods
  writeDocument(in, document);
  const Outcome outcome =
      arrange("--in " + in.string() + " --out " + (folder.path() / "out.KUQ").string());
  // Status 2 with 18 somewhere in the message, and no file at the output path: the limit stops the
  // tool before it writes anything.
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("18"), std::string::npos) << outcome.output;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.KUQ"));
}

}  // namespace
}  // namespace kelvane::testing
