/*
 * Builds, writes and reads the table of every order of 1..7 lesson digits. The generator walks
 * each group from its sorted digits with std::next_permutation, so the lines come out in
 * lexicographic order. The file form ends each line with CR LF. The loader checks each of the 5913
 * lines against the group its index falls in before the private constructor takes them.
 */
#include "grid/permutation_table.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace kelvane::grid {
namespace {

Error lineError(int index, std::string_view what) {
  return Error{"permutation table line " + std::to_string(index + 1) + ": " + std::string(what)};
}

// A line qualifies when it has n characters that sort to 0, 1, .., n-1. "10" sorts to "01" and
// passes; "11" sorts to "11" and fails at digit 1.
bool isOrderOfDigits(std::string_view line, int n) {
  if (line.size() != static_cast<std::size_t>(n)) return false;
  std::string sorted(line);
  std::sort(sorted.begin(), sorted.end());
  for (int digit = 0; digit < n; ++digit) {
    if (sorted[static_cast<std::size_t>(digit)] != static_cast<char>('0' + digit)) return false;
  }
  return true;
}

}  // namespace

PermutationTable generatePermutationTable() {
  std::vector<std::string> lines;
  lines.reserve(kPermutationLineCount);
  for (int n = 1; n <= kMaxLessonsPerClassDay; ++n) {
    std::string order;
    for (int digit = 0; digit < n; ++digit) order.push_back(static_cast<char>('0' + digit));
    // The do/while keeps the sorted first order. next_permutation returns false after the last
    // order, so group n adds n! lines.
    do {
      lines.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
  }
  return PermutationTable(std::move(lines));
}

std::string permutationTableFileText(const PermutationTable& table) {
  std::string text;
  text.reserve(static_cast<std::size_t>(table.lineCount()) * (kMaxLessonsPerClassDay + 2));
  for (int i = 0; i < table.lineCount(); ++i) {
    text += table.line(i);
    text += "\r\n";
  }
  return text;
}

Result<PermutationTable> LoadPermutationTable(const std::filesystem::path& path) {
  std::error_code status;
  if (!std::filesystem::exists(path, status)) {
    return Error{"permutation table not found: " + path.string()};
  }
  if (std::filesystem::is_directory(path, status)) {
    return Error{"permutation table is a folder: " + path.string()};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"permutation table cannot be opened: " + path.string()};

  std::vector<std::string> lines;
  lines.reserve(kPermutationLineCount);
  std::string line;
  std::set<std::string> groupLines;
  for (int index = 0; index < kPermutationLineCount; ++index) {
    if (!std::getline(in, line)) {
      if (in.bad()) return Error{"permutation table cannot be read: " + path.string()};
      return Error{"permutation table ends after " + std::to_string(index) + " of " +
                   std::to_string(kPermutationLineCount) + " lines"};
    }
    // Dropping the CR makes CR LF and LF files read alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return lineError(index, "empty");

    const int n = PermutationTable::groupOfLine(index);
    // The set is emptied at each group's first line, so a repeat is only looked for within its
    // group. Index 3, for example, starts group 3 (offset 1 + 2).
    if (index == PermutationTable::groupOffset(n)) groupLines.clear();
    if (!isOrderOfDigits(line, n)) {
      return lineError(index, "not an order of the digits 0.." + std::to_string(n - 1));
    }
    // n! distinct orders of n digits are all of them.
    if (!groupLines.insert(line).second) return lineError(index, "repeats an earlier order");
    lines.push_back(line);
  }
  return PermutationTable(std::move(lines));
}

}  // namespace kelvane::grid
