#include "common/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "common/cp1256.h"

namespace kelvane {
namespace {

constexpr std::u16string_view kByteOrderMark = u"\u06D2\u200F";

Error systemError(std::string_view what, const std::filesystem::path& path, int error) {
  return Error{std::string(what) + " " + path.string() + ": " + std::strerror(error), error};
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

// Temporary files are hidden and of one length: the program's mark, a hash of their target's
// name (16 hexadecimal digits), "-", 8 random hexadecimal digits and ".tmp". A name of the
// longest length the system allows still has a temporary name, no user's file is taken for one,
// and each target's left-overs are told apart from those of any other file.
constexpr std::string_view kTemporaryMark = ".kelvane-";
constexpr std::string_view kTemporaryEnding = ".tmp";
constexpr std::size_t kTemporaryDigits = 8;
constexpr int kTemporaryNameAttempts = 100;

// ".kelvane-" and the hash of targetName (64-bit FNV-1a, the same on every run), then "-".
std::string temporaryNameStart(std::string_view targetName) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char ch : targetName) {
    hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001b3u;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(kTemporaryMark) + digits + "-";
}

std::filesystem::path temporaryName(const std::filesystem::path& target, unsigned number) {
  char digits[kTemporaryDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", number);
  return target.parent_path() /
         (temporaryNameStart(target.filename().string()) + digits + std::string(kTemporaryEnding));
}

bool isTemporaryNameOf(std::string_view name, std::string_view targetName) {
  const std::string start = temporaryNameStart(targetName);
  if (!name.starts_with(start) || !name.ends_with(kTemporaryEnding)) return false;
  name.remove_prefix(start.size());
  name.remove_suffix(kTemporaryEnding.size());
  return name.size() == kTemporaryDigits && std::all_of(name.begin(), name.end(), [](char ch) {
           return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
         });
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Removes the temporary files of target that a write ended half way (a crash, a kill) left
// behind, so that they never pile up. Best effort: what cannot be removed stays.
void removeLeftOverTemporaries(const std::filesystem::path& target) {
  const std::string targetName = target.filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entry(folderOf(target), error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code statusError;
    if (isTemporaryNameOf(entry->path().filename().string(), targetName) &&
        entry->symlink_status(statusError).type() == std::filesystem::file_type::regular) {
      ::unlink(entry->path().c_str());
    }
  }
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A file without a name in target's folder, when the file system can make one and it can be
// named later (through /proc); -1 otherwise.
int createUnnamedFile(const std::filesystem::path& target) {
  const int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0 && ::access(descriptorPath(fd).c_str(), F_OK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Runs create with new temporary names of target's until a name is free. The name taken, or
// the system's error.
template <typename Create>
Result<std::filesystem::path> takeTemporaryName(const std::filesystem::path& target,
                                                Create create) {
  std::random_device entropy;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::filesystem::path name = temporaryName(target, static_cast<unsigned>(entropy()));
    if (create(name)) return name;
    if (errno != EEXIST) break;
  }
  return systemError("cannot create a temporary file for", target, errno);
}

// The file that path names once the symbolic links at its end are followed, so that a write
// replaces the link's target and keeps the link. A path that names nothing is its own target.
Result<std::filesystem::path> followLinks(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as the system allows in one path
  std::filesystem::path current = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat entry {};
    if (::lstat(current.c_str(), &entry) != 0) {
      // Told now, not at the rename after the whole file has been written.
      if (errno == ENAMETOOLONG) return systemError("the name is too long:", current, errno);
      return current;
    }
    if (!S_ISLNK(entry.st_mode)) return current;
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
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

bool nameTooLong(const std::filesystem::path& path) {
  struct stat entry {};
  return ::lstat(path.c_str(), &entry) != 0 && errno == ENAMETOOLONG;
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

std::size_t firstLineEnd(std::string_view bytes) {
  // One pass; find_first_of would search its two characters at every byte.
  const auto end =
      std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
  return end == bytes.end() ? std::string_view::npos
                            : static_cast<std::size_t>(end - bytes.begin());
}

Result<std::string> readFirstLine(const std::filesystem::path& path, std::size_t maxLength) {
  // Opened without waiting, so that a FIFO without a writer cannot hold the program up; only a
  // regular file is then read.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    return systemError("cannot open", path, errno);
  }
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) {
    return systemError("cannot examine", path, errno);
  }
  if (!S_ISREG(opened.st_mode)) {
    return Error{path.string() + " is not a regular file"};
  }
  std::string line;
  line.reserve(std::min(static_cast<std::size_t>(opened.st_size), maxLength + 1));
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
    const std::size_t lineEnd = firstLineEnd(chunk);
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

namespace {

// The regular file that a write of target (links followed) replaces, if there is one.
Result<std::optional<struct stat>> replacedFile(const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
    return std::optional<struct stat>();
  }
  // Renaming over a file needs only a writable folder, so a read-only file is refused here.
  // The mode is checked as well as access(), which never refuses root.
  if ((existing.st_mode & S_IWUSR) == 0 ||
      ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Error{"read-only file " + target.string(), EACCES};
  }
  return std::optional(existing);
}

}  // namespace

TemporaryFile::TemporaryFile(std::filesystem::path target, int fd, std::filesystem::path name)
    : m_target(std::move(target)), m_fd(fd), m_name(std::move(name)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_target(std::move(other.m_target)),
      m_fd(std::exchange(other.m_fd, -1)),
      m_name(std::exchange(other.m_name, {})) {}

TemporaryFile::~TemporaryFile() {
  if (m_fd >= 0) ::close(m_fd);
  if (!m_name.empty()) ::unlink(m_name.c_str());
}

std::filesystem::path TemporaryFile::writablePath() const {
  return m_name.empty() ? std::filesystem::path(descriptorPath(m_fd)) : m_name;
}

Status TemporaryFile::rewrite(std::string_view bytes) {
  if (::lseek(m_fd, 0, SEEK_SET) != 0 || !writeAll(m_fd, bytes) ||
      ::ftruncate(m_fd, static_cast<off_t>(bytes.size())) != 0) {
    return systemError("cannot write", m_target, errno);
  }
  return success();
}

Result<TemporaryFile> createTemporaryFor(const std::filesystem::path& path) {
  const Result<std::filesystem::path> followed = followLinks(path);
  if (!followed) return followed.error();
  const std::filesystem::path& target = followed.value();
  if (const auto replaced = replacedFile(target); !replaced) return replaced.error();
  removeLeftOverTemporaries(target);
  if (const int unnamed = createUnnamedFile(target); unnamed >= 0) {
    return TemporaryFile(target, unnamed, {});
  }
  int fd = -1;
  Result<std::filesystem::path> name = takeTemporaryName(target, [&fd](const auto& candidate) {
    fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0;
  });
  if (!name) return name.error();
  return TemporaryFile(target, fd, std::move(name).value());
}

Status replaceByTemporary(TemporaryFile temporary) {
  const std::filesystem::path& target = temporary.m_target;
  const Result<std::optional<struct stat>> replaced = replacedFile(target);
  if (!replaced) return replaced.error();
  const int fd = temporary.m_fd;
  if (replaced.value() && ::fchmod(fd, replaced.value()->st_mode & 07777) != 0) {
    return systemError("cannot keep the permissions of", target, errno);
  }
  if (::fsync(fd) != 0) return systemError("cannot flush", target, errno);
  if (temporary.m_name.empty()) {
    const std::string unnamed = descriptorPath(fd);
    Result<std::filesystem::path> name = takeTemporaryName(target, [&](const auto& candidate) {
      return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) ==
             0;
    });
    if (!name) return name.error();
    temporary.m_name = std::move(name).value();
  }
  // Closed here, so that a late write error (on a network file system) is told.
  temporary.m_fd = -1;
  if (::close(fd) != 0) return systemError("cannot close the temporary file for", target, errno);
  if (::rename(temporary.m_name.c_str(), target.c_str()) != 0) {
    return systemError("cannot replace", target, errno);
  }
  temporary.m_name.clear();
  syncFolder(folderOf(target));
  return success();
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  Result<TemporaryFile> temporary = createTemporaryFor(path);
  if (!temporary) return temporary.error();
  if (!writeAll(temporary.value().descriptor(), bytes)) {
    return systemError("cannot write", path, errno);
  }
  return replaceByTemporary(std::move(temporary).value());
}

}  // namespace kelvane
