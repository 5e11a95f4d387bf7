#include "common/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "common/cp1256.h"

namespace kelvane {
namespace {

constexpr std::u16string_view kByteOrderMark = u"\u06D2\u200F";

Error systemError(std::string_view what, const std::filesystem::path& path, int error) {
  return Error{std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

// Closes the descriptor when the scope ends, whatever path leaves it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  int get() const { return m_fd; }
  // Closes now, so that a failing close (a late write error) can be reported.
  int release() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
  }

 private:
  int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new, empty file beside target whose name no other file has; its mode follows the umask
// as any newly created file does.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x", static_cast<unsigned>(entropy()));
    temporary = target;
    temporary += suffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

// The file that path names once the symbolic links at its end are followed, so that a write
// replaces the link's target and keeps the link. A path that names nothing is its own target.
Result<std::filesystem::path> followLinks(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as the system allows in one path
  std::filesystem::path current = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat entry {};
    if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
      return current;
    }
    std::error_code error;
    const std::filesystem::path pointsTo = std::filesystem::read_symlink(current, error);
    if (error) {
      return systemError("cannot follow the link", current, error.value());
    }
    current = pointsTo.is_absolute() ? pointsTo : current.parent_path() / pointsTo;
  }
  return systemError("cannot follow the link", path, ELOOP);
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename itself has already happened
    ::close(fd);
  }
}

}  // namespace

std::u16string ReadWholeFile(const std::filesystem::path& path, bool stripMark) {
  Result<std::string> bytes = readFileBytes(path);
  if (!bytes) {
    return {};
  }
  std::u16string text = cp1256::decode(bytes.value());
  std::erase(text, u'\0');
  if (stripMark && text.starts_with(kByteOrderMark)) {
    std::u16string stripped;
    stripped.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      if (std::u16string_view(text).substr(i).starts_with(kByteOrderMark)) {
        i += kByteOrderMark.size();
      } else {
        stripped.push_back(text[i++]);
      }
    }
    text = std::move(stripped);
  }
  return text;
}

std::vector<std::u16string> LoadLanguageTable(const std::filesystem::path& path) {
  constexpr std::u16string_view kPrefix = u"Note = ";
  constexpr std::u16string_view kLineEnd = u"\r\n";
  const std::u16string text = ReadWholeFile(path, true);
  std::vector<std::u16string> table;
  if (text.empty()) {
    return table;
  }
  std::u16string_view rest = text;
  while (true) {
    const std::size_t end = rest.find(kLineEnd);
    const std::u16string_view line = rest.substr(0, end);
    table.emplace_back(line.starts_with(kPrefix) ? line.substr(kPrefix.size())
                                                 : std::u16string_view(u"??????????????????"));
    if (end == std::u16string_view::npos) {
      break;
    }
    rest.remove_prefix(end + kLineEnd.size());
  }
  return table;
}

Result<std::string> readFileBytes(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    return systemError("cannot open", path, errno);
  }
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) {
      break;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return systemError("cannot read", path, errno);
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return bytes;
}

Result<std::string> readFirstLine(const std::filesystem::path& path, std::size_t maxLength) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    return systemError("cannot open", path, errno);
  }
  std::string line;
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return systemError("cannot read", path, errno);
    }
    const std::string_view chunk(buffer, static_cast<std::size_t>(count));
    const std::size_t lineEnd = chunk.find_first_of("\r\n");
    line.append(chunk.substr(0, std::min(lineEnd, maxLength + 1 - line.size())));
    if (line.size() > maxLength) {
      return Error{"the first line of " + path.string() + " is longer than " +
                   std::to_string(maxLength) + " bytes"};
    }
    if (count == 0 || lineEnd != std::string_view::npos) {
      return line;
    }
  }
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const Result<std::filesystem::path> followed = followLinks(path);
  if (!followed) {
    return followed.error();
  }
  const std::filesystem::path& target = followed.value();
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Renaming over a file needs only a writable folder, so a read-only file is refused here. The
  // mode is checked as well as access(), which never refuses root.
  if (exists && S_ISREG(existing.st_mode) &&
      ((existing.st_mode & S_IWUSR) == 0 ||
       ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
    return Error{"read-only file " + target.string()};
  }
  std::filesystem::path temporary;
  FileDescriptor file(createTemporaryBeside(target, temporary));
  if (file.get() < 0) {
    return systemError("cannot create a temporary file for", target, errno);
  }
  const auto fail = [&](std::string_view what) -> Status {
    const int error = errno;
    if (file.get() >= 0) {
      file.release();
    }
    ::unlink(temporary.c_str());
    return systemError(what, target, error);
  };
  if (exists && S_ISREG(existing.st_mode) && ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
    return fail("cannot keep the permissions of");
  }
  if (!writeAll(file.get(), bytes)) {
    return fail("cannot write");
  }
  if (::fsync(file.get()) != 0) {
    return fail("cannot flush");
  }
  if (file.release() != 0) {
    return fail("cannot close the temporary file for");
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    return fail("cannot replace");
  }
  syncFolder(target.parent_path());
  return success();
}

}  // namespace kelvane
