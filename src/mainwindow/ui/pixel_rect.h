#pragma once

#include <QRect>

#include "common/twips.h"
#include "mainwindow/window_geometry.h"

namespace kelvane::mainwindow::ui {

// A place given in twips, in the screen's pixels.
inline QRect toPixels(const TwipsRect& rect) {
  return QRect(twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
               twipsToPixels(rect.height));
}

}  // namespace kelvane::mainwindow::ui
