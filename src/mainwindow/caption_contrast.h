#pragma once

#include <optional>

#include "grid/colors.h"

namespace kelvane::mainwindow {

// The least contrast at which a caption reads against what lies behind it.
inline constexpr double kReadableContrast = 3.0;

// The contrast ratio of two colours (0x00BBGGRR), 1 to 21: the lighter's
// relative luminance plus 0.05 over the darker's plus 0.05.
double contrastRatio(grid::Color a, grid::Color b);

// The one-pixel outline a caption gets where its colour is too close to what
// lies behind it (the light hover colours on the window's and the tool
// panel's backs): black or white, whichever stands out more from the caption.
// None when the caption reads on its own.
std::optional<grid::Color> captionOutline(grid::Color caption, grid::Color behind);

}  // namespace kelvane::mainwindow
