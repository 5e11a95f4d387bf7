/*
 * Computes the heading line's left edge centred inside its container.
 */
#include "mainwindow/heading_line.h"

namespace kelvane::mainwindow {

int centredLeft(int containerWidth, int lineWidth) { return containerWidth / 2 - lineWidth / 2; }

}  // namespace kelvane::mainwindow
