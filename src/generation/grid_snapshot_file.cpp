/*
 * Builds the grid snapshot as one text line and writes it to a numbered file in the per-user data
 * folder. The line holds every cell's lesson text in grid order, each followed by the register's
 * field delimiter and ending in CR LF. It is encoded in code page 1256 before anything is written.
 */
#include "generation/grid_snapshot_file.h"

#include "common/cp1256.h"
#include "common/paths.h"
#include "common/text_files.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

std::filesystem::path gridSnapshotPath(const Paths& paths, int snapshotFileNumber) {
  // For example, snapshot number 3 gives `Data/DataBase-3.HTA` under the user data folder.
  return paths.userDataFolder() / "Data" /
         ("DataBase-" + std::to_string(snapshotFileNumber) + ".HTA");
}

Result<std::string> gridSnapshotBytes(const grid::TimetableGrid& grid) {
  std::u16string text;
  for (const grid::GridCell& cell : grid.cells()) {
    text += cell.lessonText;
    text += reg::FieldDelimiter;
  }
  text += u"\r\n";
  return cp1256::encode(text);
}

Status WriteGridSnapshotFile(const grid::TimetableGrid& grid, const Paths& paths,
                             int snapshotFileNumber) {
  Result<std::string> bytes = gridSnapshotBytes(grid);
  // An encoding failure returns before the file is touched.
  if (!bytes) return bytes.error();
  return writeFileAtomically(gridSnapshotPath(paths, snapshotFileNumber), bytes.value());
}

}  // namespace kelvane::generation
