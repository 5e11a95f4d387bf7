#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// Starts other programs. A program is always given as a path with a list of
// arguments, each passed on as it is: no shell reads them, and nothing is
// started with more rights than the caller has.
class ProcessPort {
 public:
  virtual ~ProcessPort() = default;

  // Starts the program without waiting for it; it lives on after the caller
  // ends and inherits the caller's working folder. False when it could not be
  // started.
  virtual bool startDetached(const std::filesystem::path& program,
                             const std::vector<std::u16string>& arguments) = 0;

  // The same with the program's output and error output thrown away: for a helper whose
  // complaints mean nothing to the user and must not reach the terminal.
  virtual bool startDetachedQuietly(const std::filesystem::path& program,
                                    const std::vector<std::u16string>& arguments) = 0;

  // The absolute path of a program of that name on the search path, if any.
  virtual std::optional<std::filesystem::path> findProgram(std::string_view name) const = 0;
};

}  // namespace kelvane
