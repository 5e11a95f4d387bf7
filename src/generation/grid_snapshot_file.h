#pragma once

#include <filesystem>
#include <string>

#include "common/fwd.h"
#include "common/result.h"
#include "grid/fwd.h"

// The `GridSnapshotFile`: a copy of the grid's lesson texts that every
// arrangement run leaves behind. The program writes it and never reads it.
namespace kelvane::generation {

// Data/DataBase-<n>.HTA in the per-user folder, n = the snapshot file number.
std::filesystem::path gridSnapshotPath(const Paths& paths, int snapshotFileNumber);

// One line in code page 1256: the texts of cells 0..2267, each followed by
// the field delimiter (bytes 9E 9E), then CR LF. Fails when a text holds a
// character the code page lacks.
[[nodiscard]] Result<std::string> gridSnapshotBytes(const grid::TimetableGrid& grid);

// Replaces the file as a whole; the old file stays when anything fails.
[[nodiscard]] Status WriteGridSnapshotFile(const grid::TimetableGrid& grid, const Paths& paths,
                                           int snapshotFileNumber);

}  // namespace kelvane::generation
