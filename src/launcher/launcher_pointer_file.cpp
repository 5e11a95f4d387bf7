#include "launcher/launcher_pointer_file.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "common/text_files.h"

namespace kelvane::launcher {

std::filesystem::path launcherPointerFilePath(const std::filesystem::path& launcherExecutable) {
  return std::filesystem::path(launcherExecutable).replace_extension(".path");
}

namespace {

// The ELF identification, and an executable or shared-object type in the
// header's byte order.
bool isElfExecutable(const std::filesystem::path& program) {
  constexpr std::size_t kHeaderBytes = 18;
  constexpr unsigned char kLittleEndian = 1;
  constexpr unsigned kExecutable = 2;
  constexpr unsigned kSharedObject = 3;  // what a position-independent program is
  std::ifstream file(program, std::ios::binary);
  std::array<unsigned char, kHeaderBytes> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return false;
  const unsigned type =
      header[5] == kLittleEndian ? header[16] | (header[17] << 8) : (header[16] << 8) | header[17];
  return type == kExecutable || type == kSharedObject;
}

}  // namespace

bool isStartableProgram(const std::filesystem::path& program) {
  if (!program.is_absolute() || program.filename() != kMainProgramName) return false;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(program, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  using std::filesystem::perms;
  return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
             perms::none &&
         isElfExecutable(program);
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
