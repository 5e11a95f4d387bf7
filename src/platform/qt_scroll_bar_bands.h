#pragma once

class QScrollBar;

namespace kelvane {

// Has a bar drawn in the Fusion style painted in bands a few dozen rows
// high, with the same pixels. Qt's raster engine hands a fill taller than
// about a hundred rows to its thread pool, and the hand-over costs several
// times the fill itself: a tall scroll bar's groove gradient took 0.2 ms
// instead of 0.02 ms, on every step of a scroll. Other styles keep their
// painting.
void paintScrollBarInBands(QScrollBar& bar);

}  // namespace kelvane
