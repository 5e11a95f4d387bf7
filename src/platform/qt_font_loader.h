#pragma once

#include "common/font_loader.h"

namespace kelvane {

// Adds font files for this process only. A family whose file is missing or
// unreadable is substituted by Noto Sans Arabic UI, then DejaVu Sans, so
// that it always resolves to a font with the Kurdish letters.
class QtFontLoader final : public FontLoader {
 public:
  bool addFont(const std::filesystem::path& file, std::u16string_view family) override;
};

}  // namespace kelvane
