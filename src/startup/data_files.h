#pragma once

#include <filesystem>

#include "common/fwd.h"
#include "common/result.h"

// The files the start-up window makes sure of before the main window loads:
// the data files in the per-user Data folder and the scratch document.
namespace kelvane::startup {

inline constexpr int kDataFileSetCount = 5;

// A data file that could not be written, or the Data folder when it could not
// be made, and why.
struct DataFileFailure {
  std::filesystem::path path;
  Error cause;
};
using DataFilesStatus = Result<Done, DataFileFailure>;

// For n = 0..4, the RegisterFile ListData-<n+1>.HTA (an empty register) and
// then the GridSnapshotFile DataBase-<n>.HTA (an empty grid), each written
// whole and only when it does not exist; the Data folder is created when
// missing. Files that exist are never touched. Stops at the first file that
// cannot be written.
[[nodiscard]] DataFilesStatus CreateDefaultDataFiles(const Paths& paths);

// Copies the empty document that ships in the program's Data folder to the
// scratch document when there is none yet, creating the scratch document's
// folder (mode 0700) when it is missing. An existing scratch document is kept
// as it is: it holds the work of an earlier run.
[[nodiscard]] Status copyEmptyDocument(const Paths& paths);

// Creates each missing folder of the path with mode 0700.
[[nodiscard]] Status createPrivateFolders(const std::filesystem::path& folder);

}  // namespace kelvane::startup
