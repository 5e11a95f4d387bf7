#pragma once
#include "printing/fwd.h"

#include <string>
#include <string_view>

namespace kelvane::printing {

// The smallest size a text is shrunk to so that it fits its cell or column:
// smaller letters no longer read well on paper. A text still too wide at this
// size is cut.
inline constexpr double kSmallestFittedPoints = 7;

// The smallest size a table cell's lesson is drawn at when one line of it
// would be cut at kSmallestFittedPoints: on two lines, the subject above the
// teacher, or on one line, whichever has the larger letters. Whole names a
// little smaller read better than a line that loses the teacher. The teacher
// list's texts shrink down to it too.
inline constexpr double kSmallestCellTextPoints = 5.5;

// The gap the letters of a cell's two lines keep from each other, across and
// down, in twips: the lines stand as close as their letters allow, which is
// closer than their whole heights where one's tails and the other's tall
// letters fall at different places.
inline constexpr int kLineInkGap = 10;

// The gap the letters of a cell's lesson keep from the top and bottom edges
// of its box, in twips.
inline constexpr int kCellInkMargin = 5;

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
// points down to `smallest` that fits; at that size a text still too wide
// keeps as many of its first characters as fit before an ellipsis, cut
// between whole letters. Leaves the device at the fitted size.
FittedText fitText(PageDevice& device, std::u16string_view text, int room, double points,
                   double smallest = kSmallestFittedPoints);

// The fitted text with its left edge at x, its right edge at x, or centred
// on x, its top at y. The device is back at `points` afterwards.
void fittedTextLeft(PageDevice& device, int x, int y, std::u16string_view text, int room,
                    double points, double smallest = kSmallestFittedPoints);
void fittedTextRightAligned(PageDevice& device, int x, int y, std::u16string_view text, int room,
                            double points, double smallest = kSmallestFittedPoints);
void fittedTextCentred(PageDevice& device, int x, int y, std::u16string_view text, int room,
                       double points, double smallest = kSmallestFittedPoints);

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

// Where a cell's lesson stands across its box.
enum class Across {
  // Centred on its x, in the room about it.
  Centred,
  // Centred on its x where the room about it holds it, else as near to it as
  // the box allows: its room is the box's.
  NearCentre,
};

// Draws the lesson centred on `centre` inside the box: on one line with its
// top at y, fitted as fittedTextCentred does, unless that line would be cut;
// the line moves off y only as far as its letters need to keep
// kCellInkMargin from the box's top and bottom. Then, at the largest size
// from `points` down to kSmallestCellTextPoints at which it stands whole,
// in the middle of the box's height and kCellInkMargin clear of its top and
// bottom: the subject above the teacher, each centred, the teacher's
// letters kLineInkGap from the subject's; or one line when that has the
// larger letters. A lesson whole at no such size is cut at
// kSmallestCellTextPoints: on two lines, the line too wide cut, where they
// fit the height, else on one; `across` says how far it may move off
// `centre` for room. The device is back at `points` afterwards.
void fittedCellTextCentred(PageDevice& device, int centre, int y, const CellLesson& lesson,
                           const CellBox& box, double points, Across across = Across::Centred);

}  // namespace kelvane::printing
