#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvane::testing {

// Compares a transcript with golden/<name>. With KELVANE_UPDATE_GOLDEN=1 in
// the environment the file is written instead (review the diff before
// committing it).
inline void expectMatchesGolden(const std::string& actual, const std::string& name) {
  const std::string path = std::string(KELVANE_PRINTING_GOLDEN) + "/" + name;
  if (const char* update = std::getenv("KELVANE_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "no golden file " << path;
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "differs from " << path;
}

}  // namespace kelvane::testing
