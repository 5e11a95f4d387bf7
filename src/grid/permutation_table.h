#pragma once

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/message_port.h"
#include "common/result.h"

namespace kelvane::grid {

inline constexpr int kMaxLessonsPerClassDay = 7;
inline constexpr int kPermutationLineCount = 5913;  // 1! + 2! + ... + 7!

// Every order of n lessons of a class-day, for n = 1..7, grouped by n. Digit j
// of a line is the period (from 0) that the j-th lesson takes. The order of the
// lines inside a group decides which of several clash-free orders a search keeps.
class PermutationTable {
 public:
  // Number of lines of group n: n!.
  static constexpr int groupSize(int n) {
    assert(n >= 1 && n <= kMaxLessonsPerClassDay);
    int size = 1;
    for (int k = 2; k <= n; ++k) size *= k;
    return size;
  }
  // First line of group n: 1! + ... + (n - 1)!.
  static constexpr int groupOffset(int n) {
    assert(n >= 1 && n <= kMaxLessonsPerClassDay);
    int offset = 0;
    for (int k = 1; k < n; ++k) offset += groupSize(k);
    return offset;
  }
  // The group a line belongs to.
  static constexpr int groupOfLine(int index) {
    assert(index >= 0 && index < kPermutationLineCount);
    int n = 1;
    while (index >= groupOffset(n) + groupSize(n)) ++n;
    return n;
  }

  int lineCount() const { return static_cast<int>(m_lines.size()); }
  std::string_view line(int index) const {
    assert(index >= 0 && index < lineCount());
    return m_lines[static_cast<std::size_t>(index)];
  }
  // The period that lesson j takes under the order on line `index`.
  int periodOf(int index, int lesson) const {
    const std::string_view order = line(index);
    assert(lesson >= 0 && static_cast<std::size_t>(lesson) < order.size());
    return order[static_cast<std::size_t>(lesson)] - '0';
  }

 private:
  // Only the generator and the loader make tables, so every table holds
  // complete groups.
  friend PermutationTable generatePermutationTable();
  friend Result<PermutationTable> LoadPermutationTable(const std::filesystem::path& path);
  explicit PermutationTable(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

  std::vector<std::string> m_lines;
};

// The table the program ships: every group in lexicographic order.
PermutationTable generatePermutationTable();

// The file form of a table: one line per order, each ended with CR LF.
std::string permutationTableFileText(const PermutationTable& table);

// Reads the first 5913 lines of the table file (CR LF or LF line ends; later
// lines are ignored). A file that is missing, unreadable, short, or has an empty
// line or a group that is not every order of its digits exactly once fails:
// the program cannot arrange anything with a damaged table.
[[nodiscard]] Result<PermutationTable> LoadPermutationTable(const std::filesystem::path& path);

// The box shown before the program ends when the table cannot be loaded. The
// old run-time error wording stays, whatever the actual damage.
struct PermutationTableFailureBox {
  std::u16string_view text;
  std::u16string_view title;
  std::uint32_t style;
};
inline constexpr PermutationTableFailureBox kPermutationTableFailureBox{
    u"Run-time Error '52':\r\n\r\nFile not Found", u"Chick error",
    MessageStyleBase + message_style::kIconExclamation};

}  // namespace kelvane::grid
