/*
 * Tests PermutationTable, which holds every ordering of up to seven periods, grouped by length.
 * Group n holds n! lines and starts after all shorter groups. Tests check the group arithmetic,
 * the generated lines, and the file text built from them. They also check LoadPermutationTable,
 * which accepts either line end and rejects any file that breaks the table's rules. File tests
 * write into a fresh TestFolder.
 */
#include "grid/permutation_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fakes/test_folder.h"

namespace kelvane::grid {
namespace {

// Binary mode keeps every byte, so line ends are compared exactly.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The freshly generated lines serve as the reference that file tests write and then damage.
std::vector<std::string> generatedLines() {
  const PermutationTable table = generatePermutationTable();
  std::vector<std::string> lines;
  for (int i = 0; i < table.lineCount(); ++i) lines.emplace_back(table.line(i));
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(lineEnd);
  return text;
}

class PermutationTableFileTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& text) {
    // Every write goes to the same file name, replacing the previous text.
    const std::filesystem::path path = m_dir / "Tabedit.swf";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  kelvane::testing::TestFolder m_folder;
  const std::filesystem::path m_dir = m_folder.path();
};

TEST(PermutationTableTest, GroupsSitAtTheirOffsets) {
  struct Case {
    int n;
    int offset;
    int size;
  };
  // The offset of n is the sum of k! for k < n: 0, 1, 3, 9, 33, 153, 873. The last group ends at
  // 873 + 5040 = 5913 lines.
  const std::vector<Case> cases = {{1, 0, 1},    {2, 1, 2},     {3, 3, 6},     {4, 9, 24},
                                   {5, 33, 120}, {6, 153, 720}, {7, 873, 5040}};
  for (const Case& c : cases) {
    EXPECT_EQ(PermutationTable::groupOffset(c.n), c.offset) << c.n;
    EXPECT_EQ(PermutationTable::groupSize(c.n), c.size) << c.n;
    EXPECT_EQ(PermutationTable::groupOfLine(c.offset), c.n);
    EXPECT_EQ(PermutationTable::groupOfLine(c.offset + c.size - 1), c.n);
  }
}

TEST(PermutationTableTest, GeneratedGroupsHoldEveryOrderOnceInLexicographicOrder) {
  const PermutationTable table = generatePermutationTable();
  ASSERT_EQ(table.lineCount(), kPermutationLineCount);
  for (int n = 1; n <= kMaxLessonsPerClassDay; ++n) {
    std::vector<std::string> group;
    for (int i = 0; i < PermutationTable::groupSize(n); ++i) {
      group.emplace_back(table.line(PermutationTable::groupOffset(n) + i));
    }
    EXPECT_TRUE(std::is_sorted(group.begin(), group.end())) << n;
    EXPECT_EQ(std::set<std::string>(group.begin(), group.end()).size(), group.size()) << n;
    for (const std::string& line : group) {
      std::string digits = line;
      std::sort(digits.begin(), digits.end());
      // Sorting a line must give exactly the first n digits, so each line uses each digit once.
      ASSERT_EQ(digits, std::string("0123456").substr(0, static_cast<std::size_t>(n))) << line;
    }
  }
  // Group 7 starts in ascending order and its last line, the last of the table, is descending;
  // periodOf reads that line's first digit as 6.
  EXPECT_EQ(table.line(873), "0123456");
  EXPECT_EQ(table.line(5912), "6543210");
  EXPECT_EQ(table.periodOf(5912, 0), 6);
}

TEST(PermutationTableTest, BuiltFileIsTheGeneratedText) {
  const std::string expected = permutationTableFileText(generatePermutationTable());
  // Each line is its n digits plus a two-byte CRLF: 5913 times 2 plus n times n! summed over the
  // groups.
  EXPECT_EQ(expected.size(),
            5913u * 2 + (1 * 1 + 2 * 2 + 6 * 3 + 24 * 4 + 120 * 5 + 720 * 6 + 5040 * 7));
  // KELVANE_BUILT_TABEDIT is the built file's path, supplied by the build.
  EXPECT_TRUE(readBytes(KELVANE_BUILT_TABEDIT) == expected) << KELVANE_BUILT_TABEDIT;
}

TEST_F(PermutationTableFileTest, LoadsEitherLineEndAndIgnoresLaterLines) {
  const std::vector<std::string> lines = generatedLines();
  // The third text adds junk after the 5913 lines, which must be ignored. The fourth drops the
  // last line end, so the final line must still be read.
  const std::vector<std::string> texts = {
      joinLines(lines, "\r\n"), joinLines(lines, "\n"),
      joinLines(lines, "\r\n") + "garbage\r\n\r\n9\r\n",
      joinLines(lines, "\n").substr(0, joinLines(lines, "\n").size() - 1),  // no final line end
  };
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const Result<PermutationTable> table = LoadPermutationTable(write(texts[t]));
    ASSERT_TRUE(table.ok()) << t << ": " << table.error().message;
    ASSERT_EQ(table.value().lineCount(), kPermutationLineCount) << t;
    for (int i = 0; i < kPermutationLineCount; ++i) {
      ASSERT_EQ(table.value().line(i), lines[static_cast<std::size_t>(i)]) << t << ' ' << i;
    }
  }
}

TEST_F(PermutationTableFileTest, DamagedFilesFail) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
  };
  // Each damage breaks one rule: the line count, an empty line, a digit repeated or beyond its
  // group's range, a non-digit, the wrong length, a trailing blank, or one ordering given twice in
  // group 7.
  const std::vector<Case> cases = {
      {"5912 lines", [](auto& lines) { lines.pop_back(); }},
      {"empty", [](auto& lines) { lines.clear(); }},
      {"line 4000 empty", [](auto& lines) { lines[3999].clear(); }},
      {"repeated digit in group 4", [](auto& lines) { lines[9 + 5] = "0012"; }},
      {"digit out of range", [](auto& lines) { lines[3] = "013"; }},
      {"non-digit", [](auto& lines) { lines[4] = "0a1"; }},
      {"too short for its group", [](auto& lines) { lines[33] = "0123"; }},
      {"too long for its group", [](auto& lines) { lines[1] = "012"; }},
      {"trailing blank", [](auto& lines) { lines[2] += " "; }},
      {"an order given twice", [](auto& lines) { lines[5912] = lines[873]; }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = generatedLines();
    c.damage(lines);
    const Result<PermutationTable> table = LoadPermutationTable(write(joinLines(lines, "\r\n")));
    EXPECT_FALSE(table.ok()) << c.name;
  }
}

TEST_F(PermutationTableFileTest, MissingOrUnreadableFileFails) {
  EXPECT_FALSE(LoadPermutationTable(m_dir / "absent.swf").ok());
  // A directory path cannot be read as a file and must fail too.
  EXPECT_FALSE(LoadPermutationTable(m_dir).ok());
}

}  // namespace
}  // namespace kelvane::grid
