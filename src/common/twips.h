#pragma once

namespace kelvane {

// Window geometry is kept in twips, as the program's layouts are measured;
// the views map 15 twips to one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace kelvane
