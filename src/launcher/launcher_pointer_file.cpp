#include "launcher/launcher_pointer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "common/utf8.h"

namespace kelvane::launcher {

std::filesystem::path launcherPointerFilePath(const std::filesystem::path& launcherExecutable) {
  return std::filesystem::path(launcherExecutable).replace_extension(".path");
}

namespace {

// A regular file opened for reading, or nothing (missing, a folder, a FIFO, a device...). It is
// looked at before it is opened, and opened without waiting and without becoming a terminal's,
// so that no FIFO or device put there meanwhile is ever waited for or read.
class RegularFile {
 public:
  explicit RegularFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd >= 0 && (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))) {
      ::close(m_fd);
      m_fd = -1;
    }
    m_mode = status.st_mode;
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile() {
    if (m_fd >= 0) ::close(m_fd);
  }

  bool isOpen() const { return m_fd >= 0; }
  bool isExecutable() const { return isOpen() && (m_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0; }

  // Up to size bytes from the start; fewer at the file's end or on a failure.
  std::size_t read(void* into, std::size_t size) const {
    std::size_t done = 0;
    while (isOpen() && done < size) {
      const ssize_t count = ::read(m_fd, static_cast<char*>(into) + done, size - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      done += static_cast<std::size_t>(count);
    }
    return done;
  }

 private:
  int m_fd = -1;
  mode_t m_mode = 0;
};

// A regular file with an execute permission whose ELF identification names an executable or
// shared-object type in the header's byte order.
bool isElfProgram(const std::filesystem::path& program) {
  const RegularFile file(program);
  if (!file.isExecutable()) return false;
  constexpr std::size_t kHeaderBytes = 18;
  constexpr unsigned char kLittleEndian = 1;
  constexpr unsigned kExecutable = 2;
  constexpr unsigned kSharedObject = 3;  // what a position-independent program is
  std::array<unsigned char, kHeaderBytes> header{};
  if (file.read(header.data(), header.size()) != header.size()) return false;
  if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return false;
  const unsigned type =
      header[5] == kLittleEndian ? header[16] | (header[17] << 8) : (header[16] << 8) | header[17];
  return type == kExecutable || type == kSharedObject;
}

bool isControlCharacter(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// C0 controls (NUL, line ends, escape...) and DEL anywhere; C1 controls (U+0080..U+009F) in a
// line that is UTF-8 as a whole. A line that is not (a folder named in an older code page) is
// taken byte by byte: there a byte pair that looks like a C1 control written in UTF-8 is two
// letters, such as code page 1256's "آگ" (C2 90).
bool holdsControlCharacter(std::string_view line) {
  if (isUtf8(line)) return std::ranges::any_of(fromUtf8(line), isControlCharacter);
  return std::ranges::any_of(line, [](char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
  });
}

// The pointer file's first line without its line end, when the file is a regular file and the
// line ends within the first kPointerFileReadLimit bytes (or the file does).
std::optional<std::string> readFirstPointerLine(const std::filesystem::path& pointerFile) {
  const RegularFile file(pointerFile);
  if (!file.isOpen()) return std::nullopt;
  std::string bytes(kPointerFileReadLimit, '\0');
  bytes.resize(file.read(bytes.data(), bytes.size()));
  const std::size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string::npos && bytes.size() == kPointerFileReadLimit) return std::nullopt;
  std::string line = bytes.substr(0, lineEnd);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

std::optional<std::filesystem::path> startableProgram(const std::filesystem::path& named) {
  if (!named.is_absolute() || named.filename() != kMainProgramName) return std::nullopt;
  std::error_code error;
  std::filesystem::path program = std::filesystem::canonical(named, error);
  if (error || program.filename() != kMainProgramName || !isElfProgram(program)) {
    return std::nullopt;
  }
  return program;
}

std::optional<std::filesystem::path> readLauncherPointerFile(
    const std::filesystem::path& pointerFile) {
  const std::optional<std::string> line = readFirstPointerLine(pointerFile);
  if (!line || line->empty() || holdsControlCharacter(*line)) return std::nullopt;
  return startableProgram(std::filesystem::path(*line));
}

}  // namespace kelvane::launcher
