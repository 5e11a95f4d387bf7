#pragma once

#include "mainwindow/window_geometry.h"

namespace kelvane::mainwindow {

// Where the tool panel switch `Check2` puts the tool panel, the grid's
// viewport and its scroll bar (tops and heights in twips).
struct ToolPanelLayout {
  bool toolPanelShown = true;  // `Picture10`
  int viewportTop = 1140;      // `Picture12`
  int viewportHeight = 9345;
  int scrollBarTop = 1140;  // `VScroll1`
  int scrollBarHeight = 9345;

  TwipsRect Picture12() const {
    return {kGridViewportLeft, viewportTop, kGridViewportWidth, viewportHeight};
  }
  TwipsRect VScroll1() const {
    return {kGridScrollBarLeft, scrollBarTop, kGridScrollBarWidth, scrollBarHeight};
  }

  friend bool operator==(const ToolPanelLayout&, const ToolPanelLayout&) = default;
};

constexpr ToolPanelLayout toolPanelLayoutFor(bool ticked) {
  if (ticked) return {true, 1140, 9345, 1140, 9345};
  return {false, 405, 10080, 450, 10030};
}

}  // namespace kelvane::mainwindow
