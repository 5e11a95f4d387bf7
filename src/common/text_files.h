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

// Replaces the file at path by bytes as a whole: the bytes go to a new file in the same folder,
// reach the disk, and that file is renamed over path. The new file has no name until it is
// complete where the file system allows, so a write ended half way (a crash, a kill) leaves
// nothing behind; what such a write left beside path under a temporary name of path's
// (path.tmp-XXXXXXXX) is removed by the next write. On any failure the temporary file is
// removed and the old file at path is left as it was. An existing file's permissions are kept.
// A symbolic link is followed: its target is replaced, in the target's folder, and the link
// stays. An existing file that is read-only (its owner may not write it, or this user may not)
// is never replaced: that is a failure too.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a writer that fills a file by its name: a new empty file beside path under a
// temporary name of path's, after the checks writeFileAtomically makes (links followed, a
// read-only file refused), to be handed to replaceByTemporary once complete, or removed.
Result<std::filesystem::path> createTemporaryFor(const std::filesystem::path& path);

// Brings the complete temporary file made for path to the disk and renames it over path (its
// target, when path is a link), keeping an existing file's permissions. On failure the temporary
// file is removed and the file at path is left as it was.
Status replaceByTemporary(const std::filesystem::path& temporary,
                          const std::filesystem::path& path);

}  // namespace kelvane
