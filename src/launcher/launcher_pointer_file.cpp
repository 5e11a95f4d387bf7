#include "launcher/launcher_pointer_file.h"

#include <string>
#include <string_view>
#include <system_error>

#include "common/text_files.h"

namespace kelvane::launcher {

std::filesystem::path launcherPointerFilePath(const std::filesystem::path& launcherExecutable) {
  return std::filesystem::path(launcherExecutable).replace_extension(".path");
}

bool isStartableProgram(const std::filesystem::path& program) {
  if (!program.is_absolute()) return false;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(program, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
         perms::none;
}

std::optional<std::filesystem::path> readLauncherPointerFile(
    const std::filesystem::path& pointerFile) {
  const Result<std::string> bytes = readFileBytes(pointerFile);
  if (!bytes) return std::nullopt;
  std::string_view firstLine = bytes.value();
  firstLine = firstLine.substr(0, firstLine.find('\n'));
  if (firstLine.ends_with('\r')) firstLine.remove_suffix(1);
  if (firstLine.empty()) return std::nullopt;

  std::filesystem::path program(firstLine);
  if (!isStartableProgram(program)) return std::nullopt;
  return program;
}

}  // namespace kelvane::launcher
