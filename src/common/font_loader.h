#pragma once

#include <filesystem>
#include <string_view>

namespace kelvane {

// Makes a shipped font file available to this process under a family name.
class FontLoader {
 public:
  virtual ~FontLoader() = default;
  // False when the file could not be added; the family then still resolves
  // to a font that has the Kurdish letters.
  virtual bool addFont(const std::filesystem::path& file, std::u16string_view family) = 0;
};

}  // namespace kelvane
