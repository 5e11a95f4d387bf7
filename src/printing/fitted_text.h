#pragma once
#include "printing/fwd.h"

#include <string>
#include <string_view>

namespace kelvane::printing {

// The smallest size a text is shrunk to so that it fits its cell or column:
// smaller letters no longer read well on paper. A text still too wide at this
// size is cut.
inline constexpr double kSmallestFittedPoints = 7;

// The smallest size a cell's subject and teacher are drawn at on two lines,
// below the smallest size of one line: two short lines of whole names read
// better than one line that loses the teacher. At this size subjects and
// teachers of up to 13 letters stand whole in the class tables' cells.
inline constexpr double kSmallestTwoLinePoints = 5.75;

// The gap a fitted text keeps from the edges of its cell or column, in twips.
inline constexpr int kCellPadding = 30;

// The room of a text centred on `centre` in a cell from `left` to `right`:
// twice the nearer edge's distance, less the padding on both sides.
constexpr int roomAround(int centre, int left, int right) {
  const int half = centre - left < right - centre ? centre - left : right - centre;
  return 2 * (half - kCellPadding);
}

// A text as it fits its room.
struct FittedText {
  std::u16string text;  // cut and ended with "…" when it fits at no size
  double points = 0;    // the size it is drawn at
  int width = 0;        // its width at that size, in twips
};

// Fits the text into `room` twips, starting from `points`, the size in force:
// at that size when it fits, else at the largest smaller size in quarter
// points down to kSmallestFittedPoints that fits; at that size a text still
// too wide keeps as many of its first characters as fit before an ellipsis.
// Leaves the device at the fitted size.
FittedText fitText(PageDevice& device, std::u16string_view text, int room, double points);

// The fitted text with its left edge at x, its right edge at x, or centred
// on x, its top at y. The device is back at `points` afterwards.
void fittedTextLeft(PageDevice& device, int x, int y, std::u16string_view text, int room,
                    double points);
void fittedTextRightAligned(PageDevice& device, int x, int y, std::u16string_view text, int room,
                            double points);
void fittedTextCentred(PageDevice& device, int x, int y, std::u16string_view text, int room,
                       double points);

// The box a table cell's text keeps to: its cell, or the light red marker
// drawn in it.
struct CellBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A table cell's lesson: the subject and the teacher, which stand on one line
// joined by the separator.
struct CellLesson {
  std::u16string_view subject;
  std::u16string_view separator;
  std::u16string_view teacher;
};

// Draws the lesson centred on `centre` inside the box: on one line with its
// top at y, fitted as fittedTextCentred does, unless that line would be cut.
// Then, with a subject and a teacher and a box tall enough, the subject
// stands above the teacher, each centred, the pair in the middle of the
// box's height, both at the largest size from `points` down to
// kSmallestTwoLinePoints at which each fits the width and the two the
// height; a line still too wide at that size is cut. The device is back at
// `points` afterwards.
void fittedCellTextCentred(PageDevice& device, int centre, int y, const CellLesson& lesson,
                           const CellBox& box, double points);

}  // namespace kelvane::printing
