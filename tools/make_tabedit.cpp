// Writes the permutation table file that ships as Data/Tabedit.swf.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "grid/permutation_table.h"

namespace {

// Written to a temporary file beside the target and renamed over it, so an
// interrupted build never leaves a half-written table behind.
bool writeWhole(const std::filesystem::path& target, const std::string& text) {
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_tabedit <output file>\n");
    return 2;
  }
  const std::filesystem::path target = argv[1];
  const std::string text =
      kelvane::grid::permutationTableFileText(kelvane::grid::generatePermutationTable());
  if (!writeWhole(target, text)) {
    std::fprintf(stderr, "make_tabedit: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
