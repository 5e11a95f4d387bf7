#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane::launcher {

// The pointer file beside the launcher names the main program to start: its
// first line is the program's full path. The file is named after the
// launcher's executable without its extension, followed by ".path": on Linux
// the executable itself already carries the bare name.
std::filesystem::path launcherPointerFilePath(const std::filesystem::path& launcherExecutable);

// The one program the launcher starts, as the build writes it beside the
// pointer file.
inline constexpr std::string_view kMainProgramName = "Kelvane";

// No more of the pointer file is read; a first line that does not end within
// it is refused (no path the system takes is that long).
inline constexpr std::size_t kPointerFileReadLimit = 4096;

// The file to start for a path named as the main program: the file the path
// ends at once every link on the way is followed, when the path is absolute
// and called Kelvane and that file is called Kelvane too and is a regular file
// with an execute permission and an ELF executable (a program or a
// position-independent program); never a script or any other program a link
// or the pointer file might lead to. Starting the file returned, not the
// path, leaves no link to be changed between the check and the start.
std::optional<std::filesystem::path> startableProgram(const std::filesystem::path& named);

// The program the pointer file names, checked as above. Nothing for a missing
// or empty file, for anything but a regular file (a FIFO, a device, a link to
// one), for a first line with a control character (a NUL among them; a line
// that is not UTF-8 as a whole, as a folder named in an older code page makes
// it, is read byte by byte, where only C0 controls and DEL are control
// characters) and for any other first line.
std::optional<std::filesystem::path> readLauncherPointerFile(
    const std::filesystem::path& pointerFile);

}  // namespace kelvane::launcher
