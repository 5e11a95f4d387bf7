/*
 * Makes sure the per-user data files and the scratch document exist before the main window loads.
 * createPrivateFolders builds any missing folder. CreateDefaultDataFiles writes an empty register
 * and an empty grid snapshot for each of the five file sets through writeWhenMissing, which writes
 * only after fileExists reports the file absent. copyEmptyDocument copies the shipped empty
 * document the same way, so no function here overwrites a file that exists.
 */
#include "startup/data_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "common/paths.h"
#include "common/text_files.h"
#include "generation/grid_snapshot_file.h"
#include "grid/timetable_grid.h"
#include "register/register_files.h"

namespace kelvane::startup {
namespace {

// FieldDelimiter in code page 1256.
constexpr std::string_view kDelimiter = "\x9E\x9E";
constexpr std::string_view kLineEnd = "\r\n";

std::filesystem::path dataFolder(const Paths& paths) { return paths.userDataFolder() / "Data"; }

// A declared total of 0, a row count of 0 and five empty items.
std::string emptyRegisterFileBytes() {
  std::string bytes = "0";
  bytes += kDelimiter;
  bytes += "0";
  for (int i = 0; i < 6; ++i) bytes += kDelimiter;
  bytes += kLineEnd;
  return bytes;
}

// A failed check is returned as an error rather than read as absent, so a file that cannot be
// examined is never overwritten.
Result<bool> fileExists(const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error)
    return Error{"cannot look for " + path.string() + ": " + error.message(), error.value()};
  return exists;
}

Status writeWhenMissing(const std::filesystem::path& path, std::string_view bytes) {
  Result<bool> exists = fileExists(path);
  if (!exists) return exists.error();
  if (exists.value()) return success();
  return writeFileAtomically(path, bytes);
}

}  // namespace

// Walks the path one component at a time, so an absolute path begins with its root, which mkdir
// reports as EEXIST. Folders that already exist keep their own mode; only folders made here get
// 0700.
Status createPrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const std::filesystem::path& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return Error{"cannot create " + partial.string() + ": " + std::strerror(errno), errno};
  }
  // A file where the folder should be also ends in EEXIST above.
  std::error_code error;
  // A failed check also ends here as not a folder.
  if (!std::filesystem::is_directory(folder, error)) {
    return Error{"not a folder: " + folder.string()};
  }
  return success();
}

DataFilesStatus CreateDefaultDataFiles(const Paths& paths) {
  const std::filesystem::path folder = dataFolder(paths);
  if (Status created = createPrivateFolders(folder); !created) {
    return DataFileFailure{folder, created.error()};
  }
  // Both contents are made before the loop, so a snapshot that cannot be built stops the run
  // before any file is written.
  const std::string registerBytes = emptyRegisterFileBytes();
  // An empty grid's snapshot, as an arrangement run writes one.
  const Result<std::string> snapshotBytes = generation::gridSnapshotBytes(grid::TimetableGrid());
  if (!snapshotBytes) return DataFileFailure{folder, snapshotBytes.error()};
  for (int n = 0; n < kDataFileSetCount; ++n) {
    // Register files are numbered 1..5 and snapshots 0..4; each pair is written before the next n.
    const std::filesystem::path registerFile = reg::registerFilePath(paths, n + 1);
    if (Status written = writeWhenMissing(registerFile, registerBytes); !written) {
      return DataFileFailure{registerFile, written.error()};
    }
    const std::filesystem::path snapshotFile = generation::gridSnapshotPath(paths, n);
    if (Status written = writeWhenMissing(snapshotFile, snapshotBytes.value()); !written) {
      return DataFileFailure{snapshotFile, written.error()};
    }
  }
  return Done{};
}

Status copyEmptyDocument(const Paths& paths) {
  const std::filesystem::path scratch = paths.scratchDocumentPath();
  // Checked first, so the shipped document is not even read when a scratch document exists.
  Result<bool> exists = fileExists(scratch);
  if (!exists) return exists.error();
  if (exists.value()) return success();
  if (Status created = createPrivateFolders(scratch.parent_path()); !created) return created;
  Result<std::string> bytes = readFileBytes(paths.programFolder() / "Data" / "Str00.DLL");
  if (!bytes) return bytes.error();
  return writeFileAtomically(scratch, bytes.value());
}

}  // namespace kelvane::startup
