#pragma once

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

// Whether a program may be started from this path: an absolute path to a
// file called Kelvane that is a regular file with an execute permission and
// an ELF executable (a program or a position-independent program), never a
// script or any other program the pointer file might have been changed to.
bool isStartableProgram(const std::filesystem::path& program);

// The program the pointer file names, when its first line is a startable
// program; nothing for a missing or empty file or any other first line.
std::optional<std::filesystem::path> readLauncherPointerFile(
    const std::filesystem::path& pointerFile);

}  // namespace kelvane::launcher
