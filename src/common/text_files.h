#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace kelvane {

// The file's text, each byte read as one code page 1256 character, with every U+0000 dropped.
// With stripMark, a text that begins with U+06D2 U+200F (the bytes FF FE of a UTF-16 byte-order
// mark) loses every occurrence of that pair, so a UTF-16 file of plain ASCII reads as that
// ASCII. Never fails: a missing or unreadable file gives the empty text.
std::u16string ReadWholeFile(const std::filesystem::path& path, bool stripMark);

// The language table: line i of the file (lines end with CR LF) gives entry i, the text after
// "Note = ", or 18 question marks for a line without that prefix. A missing file gives no
// entries.
std::vector<std::u16string> LoadLanguageTable(const std::filesystem::path& path);

Result<std::string> readFileBytes(const std::filesystem::path& path);

// Where the first line of bytes ends: the index of its first CR or LF, or npos.
std::size_t firstLineEnd(std::string_view bytes);

// The file's first line without its line end (CR or LF). The file is read only as far as that
// line end, or to its end when it has none. Fails when the file cannot be read or the line is
// longer than maxLength bytes; then no more than maxLength + 1 bytes of it are kept in memory.
Result<std::string> readFirstLine(const std::filesystem::path& path, std::size_t maxLength);

// True when the file system refuses path because a name in it is longer than it takes
// (ENAMETOOLONG), known before anything is written.
bool nameTooLong(const std::filesystem::path& path);

// Replaces the file at path by bytes as a whole: the bytes go to a new file in the same folder
// (a TemporaryFile), reach the disk, and that file is renamed over path. On any failure nothing
// of the new file is left and the old file at path stays as it was. An existing file's
// permissions are kept. A symbolic link is followed: its target is replaced, in the target's
// folder, and the link stays. An existing file that is read-only (its owner may not write it, or
// this user may not) is never replaced: that is a failure too, as is a name too long for the
// file system, which fails before anything is written.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A new file that is to replace another as a whole, in that file's folder. Where the file system
// allows, it has no name until it replaces that file, so a write ended half way (a crash, a
// kill) leaves nothing behind. Elsewhere it has a temporary name from the start: a hidden name
// of fixed length, whatever the length of the name it stands for, made of the program's mark,
// a hash of that name and random digits (".kelvane-" 16 hex digits "-" 8 hex digits ".tmp"), so
// that no user's file is taken for one; such a left-over is removed by the next temporary file
// made for the same file. Destroyed before it replaced its file, it is removed.
class TemporaryFile {
 public:
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  ~TemporaryFile();

  // Open for writing.
  int descriptor() const { return m_fd; }
  // A name that opens this file, for writers that take only names: /proc/self/fd/N while it has
  // no name of its own.
  std::filesystem::path writablePath() const;
  // Makes bytes the whole of the file, in place of what was written to it so far.
  [[nodiscard]] Status rewrite(std::string_view bytes);

 private:
  friend Result<TemporaryFile> createTemporaryFor(const std::filesystem::path& path);
  friend Status replaceByTemporary(TemporaryFile temporary);
  TemporaryFile(std::filesystem::path target, int fd, std::filesystem::path name);

  std::filesystem::path m_target;  // the file to replace, links followed
  int m_fd;
  std::filesystem::path m_name;  // empty while the file has no name
};

// An empty TemporaryFile for the file at path, after the checks writeFileAtomically makes (links
// followed, a read-only file and a name too long refused).
Result<TemporaryFile> createTemporaryFor(const std::filesystem::path& path);

// Brings the complete temporary file to the disk and renames it over the file it was made for,
// keeping an existing file's permissions and refusing one that has become read-only. On failure
// the temporary file is removed and the old file is left as it was.
Status replaceByTemporary(TemporaryFile temporary);

}  // namespace kelvane
