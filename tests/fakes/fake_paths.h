#pragma once

#include <filesystem>
#include <utility>

#include "common/paths.h"

namespace kelvane::testing {

// Program and user folders inside a test's own temporary folder.
class FakePaths final : public Paths {
 public:
  explicit FakePaths(std::filesystem::path root) : m_root(std::move(root)) {}

  std::filesystem::path programFolder() const override { return m_root / "program"; }
  std::filesystem::path userDataFolder() const override { return m_root / "user"; }
  std::filesystem::path scratchDocumentPath() const override {
    return userDataFolder() / "~DF1C.tmp";
  }

 private:
  std::filesystem::path m_root;
};

}  // namespace kelvane::testing
