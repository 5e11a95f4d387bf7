/*
 * Starts nothing. Both start methods append a Start record to starts, call onStart with it when
 * set, and return startSucceeds. findProgram looks the name up in the programs map and gives the
 * mapped path, or nothing when the name is absent.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/process_port.h"

namespace kelvane::testing {

// Records every start instead of starting anything; finds only the programs
// it is given.
class FakeProcessPort final : public ProcessPort {
 public:
  struct Start {
    std::filesystem::path program;
    std::vector<std::u16string> arguments;
    bool quiet = false;  // its output thrown away
  };

  bool startDetached(const std::filesystem::path& program,
                     const std::vector<std::u16string>& arguments) override {
    starts.push_back({program, arguments});
    // onStart gets the record after it is stored, so it can also inspect every earlier start in
    // starts.
    if (onStart) onStart(starts.back());
    return startSucceeds;
  }
  bool startDetachedQuietly(const std::filesystem::path& program,
                            const std::vector<std::u16string>& arguments) override {
    // Differs from startDetached only in marking the record quiet.
    starts.push_back({program, arguments, true});
    if (onStart) onStart(starts.back());
    return startSucceeds;
  }

  std::optional<std::filesystem::path> findProgram(std::string_view name) const override {
    const auto found = programs.find(std::string(name));
    if (found == programs.end()) return std::nullopt;
    return found->second;
  }

  std::vector<Start> starts;
  std::map<std::string, std::filesystem::path> programs;
  std::function<void(const Start&)> onStart;
  bool startSucceeds = true;
};

}  // namespace kelvane::testing
