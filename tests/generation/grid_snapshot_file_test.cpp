/*
 * Checks the grid snapshot format. Each cell's text, in index order, is followed by two delimiter
 * bytes, then a CR LF ends the file, which is written as Data/DataBase-<n>.HTA under the user data
 * folder.
 */
#include "generation/grid_snapshot_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_files.h"
#include "fakes/fake_paths.h"
#include "fakes/test_folder.h"
#include "grid/timetable_grid.h"

namespace kelvane::generation {
namespace {

TEST(GridSnapshotFileTest, AnEmptyGridIsDelimitersThenALineEnd) {
  const grid::TimetableGrid grid;
  const Result<std::string> bytes = gridSnapshotBytes(grid);
  ASSERT_TRUE(bytes);
  std::string expected;
  // 2268 cells, each an empty text followed by two 0x9E bytes.
  for (int i = 0; i < 2268; ++i) expected += "\x9E\x9E";
  expected += "\r\n";
  EXPECT_EQ(bytes.value(), expected);
}

TEST(GridSnapshotFileTest, CellTextsStandInIndexOrderInTheNumberedFile) {
  testing::TestFolder folder;
  const testing::FakePaths paths(folder.path());
  std::filesystem::create_directories(paths.userDataFolder() / "Data");
  grid::TimetableGrid grid;
  grid.setLessonText(grid::CellIndex(0), u"#####");
  grid.setLessonText(grid::CellIndex(1), u"\u0628");
  ASSERT_TRUE(WriteGridSnapshotFile(grid, paths, 3));
  const Result<std::string> bytes = readFileBytes(paths.userDataFolder() / "Data/DataBase-3.HTA");
  ASSERT_TRUE(bytes);
  // The one-letter text takes one byte here, so the file holds 5 + 1 text bytes on top of the 4536
  // delimiter bytes and the two-byte line end.
  EXPECT_EQ(bytes.value().substr(0, 11), "#####\x9E\x9E\xC8\x9E\x9E\x9E");
  EXPECT_EQ(bytes.value().size(), 2268u * 2 + 5 + 1 + 2);
}

TEST(GridSnapshotFileTest, AMissingFolderFailsWithoutAFile) {
  testing::TestFolder folder;
  const testing::FakePaths paths(folder.path());
  const grid::TimetableGrid grid;
  // The Data folder is never created, so the write fails and leaves no file behind.
  EXPECT_FALSE(WriteGridSnapshotFile(grid, paths, 0));
  EXPECT_FALSE(std::filesystem::exists(paths.userDataFolder() / "Data/DataBase-0.HTA"));
}

}  // namespace
}  // namespace kelvane::generation
