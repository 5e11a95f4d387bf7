#pragma once

#include <functional>

class QWidget;

namespace kelvane {

// Runs click when the left button is pressed and released over the widget. A press released
// off it, or whose release a window opened over it took, runs nothing. Presses and releases
// stop at the widget. The filter belongs to the widget.
void runOnClick(QWidget& widget, std::function<void()> click);

}  // namespace kelvane
