#pragma once

#include <filesystem>
#include <optional>

namespace kelvane::launcher {

// The pointer file beside the launcher names the main program to start: its
// first line is the program's full path. The file is named after the
// launcher's executable without its extension, followed by ".path": on Linux
// the executable itself already carries the bare name.
std::filesystem::path launcherPointerFilePath(const std::filesystem::path& launcherExecutable);

// Whether a program may be started from this path: an absolute path to an
// existing regular file that carries an execute permission.
bool isStartableProgram(const std::filesystem::path& program);

// The program the pointer file names, when its first line is a startable
// program; nothing for a missing or empty file or any other first line.
std::optional<std::filesystem::path> readLauncherPointerFile(
    const std::filesystem::path& pointerFile);

}  // namespace kelvane::launcher
