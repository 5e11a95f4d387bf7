#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace kelvane::testing {

// A fresh folder of the running test's own (named after the test and the
// process, so that runs of the same test from other builds on the machine
// never share it), removed when the test ends.
class TestFolder {
 public:
  TestFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    name += '-';
    name += std::to_string(::getpid());
    m_root = std::filesystem::path(::testing::TempDir()) / "kelvane" / name;
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return m_root; }

 private:
  std::filesystem::path m_root;
};

}  // namespace kelvane::testing
