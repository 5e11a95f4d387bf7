#pragma once

#include "grid/grid_layout.h"

namespace kelvane::mainwindow {

// The main window's client area, in twips.
inline constexpr int kWindowWidth = 16635;
inline constexpr int kWindowHeight = 10890;

// The grid's viewport `Picture12` is as wide as the widest day panel and
// stands at the window's right edge, its scroll bar `VScroll1` at its left;
// the row list's column fills the rest of the width.
inline constexpr int kGridViewportWidth = grid::kLastDayPanelWidth;
inline constexpr int kGridViewportLeft = kWindowWidth - kGridViewportWidth;
inline constexpr int kGridScrollBarWidth = 255;
inline constexpr int kGridScrollBarLeft = kGridViewportLeft - kGridScrollBarWidth;
inline constexpr int kRowListColumnWidth = kGridScrollBarLeft;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The main window and the controls its resize rule moves, in twips. The
// window's left and top are on the screen; the others inside the window.
struct MainWindowGeometry {
  TwipsRect window{0, 0, kWindowWidth, kWindowHeight};
  TwipsRect label2{2505, 0, kWindowWidth - 2565, 375};  // document caption, the drag bar
  TwipsRect label19{60, 30, 300, 315};                  // "0": minimise
  TwipsRect label23{390, 30, 300, 315};
  TwipsRect label14{720, 30, 300, 315};                                  // "X": the exit command
  TwipsRect picture3{0, kWindowHeight - 615, kRowListColumnWidth, 615};  // status panel

  friend bool operator==(const MainWindowGeometry&, const MainWindowGeometry&) = default;
};

// `Form_Resize`'s rule: a minimised window is left alone; otherwise the
// status panel goes to the bottom left, the window back onto the screen and
// the title bar's labels after the document caption.
MainWindowGeometry resizedGeometry(MainWindowGeometry geometry, bool minimised);

// Where the load puts the window: centred, 400 twips above the middle, never
// above the top of the screen.
TwipsRect centredWindow(const TwipsRect& window, int screenWidth, int screenHeight);

}  // namespace kelvane::mainwindow
