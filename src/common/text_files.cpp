#include "common/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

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

// Temporary files are named after their target: the target's name, ".tmp-" and eight
// lower-case hexadecimal digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryDigits = 8;
constexpr int kTemporaryNameAttempts = 100;

std::filesystem::path temporaryName(const std::filesystem::path& target, unsigned number) {
  char digits[kTemporaryDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", number);
  std::filesystem::path name = target;
  name += kTemporaryMark;
  name += digits;
  return name;
}

bool isTemporaryNameOf(std::string_view name, std::string_view targetName) {
  if (!name.starts_with(targetName)) {
    return false;
  }
  name.remove_prefix(targetName.size());
  if (!name.starts_with(kTemporaryMark)) {
    return false;
  }
  name.remove_prefix(kTemporaryMark.size());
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

// Gives the bytes to fd and brings them to the disk, with the permissions of the file they
// will replace (replaced), when there is one.
Status fillTemporary(int fd, const std::filesystem::path& target, std::string_view bytes,
                     const struct stat* replaced) {
  if (replaced && ::fchmod(fd, replaced->st_mode & 07777) != 0) {
    return systemError("cannot keep the permissions of", target, errno);
  }
  if (!writeAll(fd, bytes)) {
    return systemError("cannot write", target, errno);
  }
  if (::fsync(fd) != 0) {
    return systemError("cannot flush", target, errno);
  }
  return success();
}

// Links a complete file that has no name yet into the folder under a temporary name of
// target's.
bool nameUnnamedFile(int fd, const std::filesystem::path& target,
                     std::filesystem::path& temporary) {
  const std::string descriptorPath = "/proc/self/fd/" + std::to_string(fd);
  std::random_device entropy;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    temporary = temporaryName(target, static_cast<unsigned>(entropy()));
    if (::linkat(AT_FDCWD, descriptorPath.c_str(), AT_FDCWD, temporary.c_str(),
                 AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno == EEXIST) {
      continue;
    }
    // Without /proc; this way needs more privileges.
    if (::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) {
      return true;
    }
    if (errno != EEXIST) {
      return false;
    }
  }
  return false;
}

// Writes the bytes to a file that has no name until it is complete, so that a write ended half
// way leaves nothing behind, and names it temporary. Nothing when the folder cannot hold such a
// file or it cannot be named here.
std::optional<Status> writeUnnamedTemporary(const std::filesystem::path& target,
                                            std::string_view bytes, const struct stat* replaced,
                                            std::filesystem::path& temporary) {
  FileDescriptor file(::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    return std::nullopt;
  }
  if (Status filled = fillTemporary(file.get(), target, bytes, replaced); !filled) {
    return filled;
  }
  if (!nameUnnamedFile(file.get(), target, temporary)) {
    return std::nullopt;
  }
  if (file.release() != 0) {
    Status failed = systemError("cannot close the temporary file for", target, errno);
    ::unlink(temporary.c_str());
    return failed;
  }
  return success();
}

// The same with a named temporary file from the start, for folders without unnamed files. A
// write ended half way leaves this file behind until the next write of target removes it.
Status writeNamedTemporary(const std::filesystem::path& target, std::string_view bytes,
                           const struct stat* replaced, std::filesystem::path& temporary) {
  std::random_device entropy;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    temporary = temporaryName(target, static_cast<unsigned>(entropy()));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      break;
    }
  }
  FileDescriptor file(fd);
  if (file.get() < 0) {
    return systemError("cannot create a temporary file for", target, errno);
  }
  Status filled = fillTemporary(file.get(), target, bytes, replaced);
  if (filled && file.release() != 0) {
    filled = systemError("cannot close the temporary file for", target, errno);
  }
  if (!filled) {
    ::unlink(temporary.c_str());
  }
  return filled;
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

// The file a write of path replaces, once links are followed, with what it is now.
struct WriteTarget {
  std::filesystem::path path;
  std::optional<struct stat> replaced;  // the regular file there now, if any
};

Result<WriteTarget> writeTarget(const std::filesystem::path& path) {
  const Result<std::filesystem::path> followed = followLinks(path);
  if (!followed) {
    return followed.error();
  }
  WriteTarget target{followed.value(), std::nullopt};
  struct stat existing {};
  if (::stat(target.path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // Renaming over a file needs only a writable folder, so a read-only file is refused here.
    // The mode is checked as well as access(), which never refuses root.
    if ((existing.st_mode & S_IWUSR) == 0 ||
        ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
      return Error{"read-only file " + target.path.string(), EACCES};
    }
    target.replaced = existing;
  }
  return target;
}

Status renameOver(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    Status failed = systemError("cannot replace", target, errno);
    ::unlink(temporary.c_str());
    return failed;
  }
  syncFolder(folderOf(target));
  return success();
}

}  // namespace

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const Result<WriteTarget> target = writeTarget(path);
  if (!target) {
    return target.error();
  }
  const struct stat* replaced = target.value().replaced ? &*target.value().replaced : nullptr;
  removeLeftOverTemporaries(target.value().path);
  std::filesystem::path temporary;
  std::optional<Status> written =
      writeUnnamedTemporary(target.value().path, bytes, replaced, temporary);
  if (!written) {
    written = writeNamedTemporary(target.value().path, bytes, replaced, temporary);
  }
  if (!*written) {
    return *written;
  }
  return renameOver(temporary, target.value().path);
}

Result<std::filesystem::path> createTemporaryFor(const std::filesystem::path& path) {
  const Result<WriteTarget> target = writeTarget(path);
  if (!target) {
    return target.error();
  }
  removeLeftOverTemporaries(target.value().path);
  std::filesystem::path temporary;
  if (Status created = writeNamedTemporary(target.value().path, {}, nullptr, temporary); !created) {
    return created.error();
  }
  return temporary;
}

Status replaceByTemporary(const std::filesystem::path& temporary,
                          const std::filesystem::path& path) {
  const Result<WriteTarget> target = writeTarget(path);
  Status ready = target ? success() : Status(target.error());
  FileDescriptor file(::open(temporary.c_str(), O_RDONLY | O_CLOEXEC));
  if (ready && file.get() < 0) {
    ready = systemError("cannot open the temporary file for", path, errno);
  }
  if (ready && target.value().replaced &&
      ::fchmod(file.get(), target.value().replaced->st_mode & 07777) != 0) {
    ready = systemError("cannot keep the permissions of", path, errno);
  }
  if (ready && ::fsync(file.get()) != 0) {
    ready = systemError("cannot flush", path, errno);
  }
  if (!ready) {
    ::unlink(temporary.c_str());
    return ready;
  }
  return renameOver(temporary, target.value().path);
}

}  // namespace kelvane
