#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace kelvane::testing {

// What this process has read from files so far, where the kernel counts it.
inline std::optional<std::uint64_t> bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

}  // namespace kelvane::testing
