#pragma once

#include <algorithm>

namespace kelvane {

// Window geometry is kept in twips, as the program's layouts are measured;
// the views map 15 twips to one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// How far the program's windows open above the middle of the screen.
inline constexpr int kRaisedAboveMiddle = 400;

struct ScreenPlace {
  int left = 0;
  int top = 0;
  friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};

// Where the main and register windows open (all in twips): centred across,
// 400 twips above the middle, never above the top of the screen.
constexpr ScreenPlace raisedCentredPlace(int windowWidth, int windowHeight, int screenWidth,
                                         int screenHeight) {
  return {(screenWidth - windowWidth) / 2,
          std::max((screenHeight - windowHeight) / 2 - kRaisedAboveMiddle, 0)};
}

}  // namespace kelvane
