/*
 * Pure functions on twips geometry. resizedGeometry applies the resize rule to a copy and returns
 * it. centredWindow keeps the window's size and takes its position from raisedCentredPlace.
 */
#include "mainwindow/window_geometry.h"

#include <algorithm>

#include "common/twips.h"

namespace kelvane::mainwindow {
namespace {

// The same margin as the caption's default width in MainWindowGeometry.
constexpr int kCaptionRightMargin = 2565;
constexpr int kTitleLabelGap = 30;

}  // namespace

MainWindowGeometry resizedGeometry(MainWindowGeometry geometry, bool minimised) {
  if (minimised) return geometry;
  TwipsRect& window = geometry.window;
  geometry.picture3.left = 0;
  // With the default window height of 10890 and a 615-twip panel, the panel's top is 10275.
  geometry.picture3.top = window.height - geometry.picture3.height;
  window.left = std::max(window.left, 0);
  window.top = std::max(window.top, 0);
  geometry.label2.width = window.width - kCaptionRightMargin;
  // Each label follows the last after a 30-twip gap: label19 at 60, 300 wide, gives label23 at 390
  // and label14 at 720, the defaults.
  geometry.label23.left = geometry.label19.left + geometry.label19.width + kTitleLabelGap;
  geometry.label14.left = geometry.label23.left + geometry.label23.width + kTitleLabelGap;
  return geometry;
}

TwipsRect centredWindow(const TwipsRect& window, int screenWidth, int screenHeight) {
  TwipsRect placed = window;
  const ScreenPlace place =
      raisedCentredPlace(window.width, window.height, screenWidth, screenHeight);
  placed.left = place.left;
  placed.top = place.top;
  return placed;
}

}  // namespace kelvane::mainwindow
