#include "printing/fitted_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/letters.h"
#include "printing/page_device.h"

namespace kelvane::printing {
namespace {

constexpr double kSizeStep = 0.25;
constexpr std::u16string_view kEllipsis = u"…";

enum class Anchor { Left, Right, Centre };

void drawAt(PageDevice& device, Anchor anchor, int x, int y, const FittedText& fitted) {
  switch (anchor) {
    case Anchor::Left:
      device.text(x, y, fitted.text);
      break;
    case Anchor::Right:
      device.text(x - fitted.width, y, fitted.text);
      break;
    case Anchor::Centre:
      device.text(x - fitted.width / 2, y, fitted.text);
      break;
  }
}

void drawFitted(PageDevice& device, Anchor anchor, int x, int y, std::u16string_view text, int room,
                double points, double smallest) {
  if (text.empty()) return;
  drawAt(device, anchor, x, y, fitText(device, text, room, points, smallest));
  device.setFontSize(points);
}

// The largest size in quarter points from `ceiling` down to `floor` at which
// fits(size) holds, or none. Sizes scale the texts about in step, so the
// search starts from `estimate`, the size that would just fit, goes down
// until one fits, then up while the next one does (the measures are
// rounded). fits() sets the device's size.
template <typename Fits>
std::optional<double> largestFittingSize(double ceiling, double floor, double estimate, Fits fits) {
  if (ceiling < floor) return std::nullopt;
  double size = std::clamp(std::floor(estimate / kSizeStep) * kSizeStep, floor, ceiling);
  bool fitted = fits(size);
  while (!fitted && size > floor) {
    size = std::max(floor, size - kSizeStep);
    fitted = fits(size);
  }
  if (!fitted) return std::nullopt;
  while (size + kSizeStep <= ceiling && fits(size + kSizeStep)) size += kSizeStep;
  return size;
}

// Texts of up to this many characters are measured whole.
constexpr std::size_t kFirstMeasuredLength = 256;

// The part of a text that fitting it needs measured: all of it, or, for a
// text that stands much wider than its room even at `scale` times the size
// in force (the smallest size it may be drawn at), a beginning of twice,
// four times ... kFirstMeasuredLength characters that already does. Widths
// grow with the text and about in step with the size, so no more of such a
// text can fit, and a text of any length is measured no further than about
// twice what fits.
std::u16string_view measuredPart(PageDevice& device, std::u16string_view text, int room,
                                 double scale) {
  for (std::size_t length = kFirstMeasuredLength; length < text.size(); length *= 2) {
    const std::u16string_view beginning = text.substr(0, wholeLettersLength(text, length));
    if (device.textWidth(beginning) * scale > 2.0 * std::max(room, 0)) return beginning;
  }
  return text;
}

// The text as far as it fits the room with an ellipsis after it, at the
// device's size: its longest beginning of fewer than `end` characters that
// does, cut between whole letters and without blanks before the ellipsis;
// empty when not even the ellipsis fits. Widths grow with the beginning, so
// halving the lengths finds it; as a letter that ends a beginning can stand
// wider than it does joined to the next, a few longer ones are tried too.
FittedText cutToFit(PageDevice& device, std::u16string_view text, std::size_t end, int room,
                    double size) {
  constexpr std::size_t kLookAhead = 6;
  const auto kept = [&](std::size_t length) {
    length = wholeLettersLength(text, length);
    while (length > 0 && text[length - 1] == u' ') --length;
    return text.substr(0, length);
  };
  const auto widthWithEllipsis = [&](std::size_t length) {
    return device.textWidth(std::u16string(kept(length)) + std::u16string(kEllipsis));
  };
  int width = widthWithEllipsis(0);
  if (width > room) return {std::u16string(), size, 0};
  // kept(longest) fits; from tooLong on none does.
  std::size_t longest = 0;
  std::size_t tooLong = end;
  while (longest + 1 < tooLong) {
    const std::size_t middle = longest + (tooLong - longest) / 2;
    const int at = widthWithEllipsis(middle);
    if (at <= room) {
      longest = middle;
      width = at;
    } else {
      tooLong = middle;
    }
  }
  for (std::size_t length = longest + 1; length < end && length <= longest + kLookAhead; ++length) {
    const int at = widthWithEllipsis(length);
    if (at <= room && kept(length).size() > kept(longest).size()) {
      longest = length;
      width = at;
    }
  }
  return {std::u16string(kept(longest)) + std::u16string(kEllipsis), size, width};
}

std::u16string oneLine(const CellLesson& lesson) {
  return std::u16string(lesson.subject) + std::u16string(lesson.separator) +
         std::u16string(lesson.teacher);
}

// How far below the first line's y the second line's y must stand so that no
// letter of the second comes within kLineInkGap of a letter of the first,
// across or down; `shift` is how far right of the first's x the second's x
// stands. Where one line's tails and the other's tall letters fall at
// different places, the lines stand closer than their whole reaches.
int lineDrop(const InkProfile& first, const InkProfile& second, int shift) {
  constexpr int kStrip = kInkStripWidth;
  // Strips whose left edges lie less than this apart are less than the gap apart.
  constexpr int kNear = kStrip + kLineInkGap;
  const auto stripAt = [](int offset) {
    return static_cast<int>(std::floor(static_cast<double>(offset) / kStrip));
  };
  std::optional<int> drop;
  for (std::size_t j = 0; j < second.strips.size(); ++j) {
    const TextInk& below = second.strips[j];
    if (below.empty()) continue;
    // Where this strip stands among the first line's strips.
    const int offset = shift + second.left + static_cast<int>(j) * kStrip - first.left;
    const int last = std::min(stripAt(offset + kNear), static_cast<int>(first.strips.size()) - 1);
    for (int i = std::max(0, stripAt(offset - kNear)); i <= last; ++i) {
      const TextInk& above = first.strips[static_cast<std::size_t>(i)];
      if (above.empty() || std::abs(i * kStrip - offset) >= kNear) continue;
      const int needed = above.bottom + kLineInkGap - below.top;
      drop = drop ? std::max(*drop, needed) : needed;
    }
  }
  if (drop) return *drop;
  // No letters near each other: one line's letters wholly below the other's.
  return first.extent().bottom + kLineInkGap - second.extent().top;
}

// The subject above the teacher at one size, each centred on the same x.
struct TwoLines {
  FittedText first;
  FittedText second;
  int drop = 0;        // of the second line's y below the first's
  TextInk ink;         // of the pair, below the first line's y
  bool whole = false;  // neither line cut
};

// The two lines at the given size, each cut when too wide for the room.
TwoLines twoLines(PageDevice& device, const CellLesson& lesson, int room, double size) {
  device.setFontSize(size);
  TwoLines lines;
  lines.first = fitText(device, lesson.subject, room, size, size);
  lines.second = fitText(device, lesson.teacher, room, size, size);
  const InkProfile first = device.inkProfile(lines.first.text);
  const InkProfile second = device.inkProfile(lines.second.text);
  lines.whole = lines.first.text == lesson.subject && lines.second.text == lesson.teacher;
  lines.drop = lineDrop(first, second, lines.first.width / 2 - lines.second.width / 2);
  const TextInk above = first.extent();
  const TextInk below = second.extent();
  lines.ink = {std::min(above.top, below.top + lines.drop),
               std::max(above.bottom, below.bottom + lines.drop)};
  return lines;
}

// The subject and the teacher on two lines in a box of the given room and
// height: at the largest size from `points` down to kSmallestCellTextPoints at
// which both lines fit the room and the pair the height, else at that
// smallest size with a line too wide cut; none when the box is not tall
// enough for two lines even at the smallest size.
std::optional<TwoLines> twoLinesFitted(PageDevice& device, const CellLesson& lesson, int room,
                                       int height, double points) {
  device.setFontSize(points);
  const double scale = kSmallestCellTextPoints / points;
  const bool wholeAtNoSize =
      measuredPart(device, lesson.subject, room, scale).size() < lesson.subject.size() ||
      measuredPart(device, lesson.teacher, room, scale).size() < lesson.teacher.size();
  const auto wider = [&](double size) {
    device.setFontSize(size);
    return std::max(device.textWidth(lesson.subject), device.textWidth(lesson.teacher));
  };
  const auto fitsWhole = [&](double size) {
    return wider(size) <= room && twoLines(device, lesson, room, size).ink.height() <= height;
  };
  std::optional<double> size;
  if (!wholeAtNoSize) {
    const double estimate =
        points * std::min(static_cast<double>(room) / std::max(1, wider(points)),
                          static_cast<double>(height) /
                              std::max(1, twoLines(device, lesson, room, points).ink.height()));
    size = largestFittingSize(points, kSmallestCellTextPoints, estimate, fitsWhole);
  }
  TwoLines lines = twoLines(device, lesson, room, size.value_or(kSmallestCellTextPoints));
  if (lines.ink.height() > height) return std::nullopt;
  return lines;
}

}  // namespace

FittedText fitText(PageDevice& device, std::u16string_view text, int room, double points,
                   double smallest) {
  const double cutSize = std::min(points, smallest);
  const std::u16string_view measured = measuredPart(device, text, room, cutSize / points);
  if (measured.size() < text.size()) {
    device.setFontSize(cutSize);
    return cutToFit(device, text, measured.size(), room, cutSize);
  }
  int width = device.textWidth(text);
  if (width <= room) return {std::u16string(text), points, width};
  int fittedWidth = 0;
  const auto fits = [&](double size) {
    device.setFontSize(size);
    const int at = device.textWidth(text);
    if (at > room) return false;
    fittedWidth = at;
    return true;
  };
  const std::optional<double> size =
      points <= smallest ? std::nullopt
                         : largestFittingSize(std::max(smallest, points - kSizeStep), smallest,
                                              points * room / width, fits);
  if (size) {
    device.setFontSize(*size);
    return {std::u16string(text), *size, fittedWidth};
  }
  // Too wide even at the smallest size: keep what fits before an ellipsis.
  device.setFontSize(cutSize);
  return cutToFit(device, text, text.size(), room, cutSize);
}

void fittedTextLeft(PageDevice& device, int x, int y, std::u16string_view text, int room,
                    double points, double smallest) {
  drawFitted(device, Anchor::Left, x, y, text, room, points, smallest);
}

void fittedTextRightAligned(PageDevice& device, int x, int y, std::u16string_view text, int room,
                            double points, double smallest) {
  drawFitted(device, Anchor::Right, x, y, text, room, points, smallest);
}

void fittedTextCentred(PageDevice& device, int x, int y, std::u16string_view text, int room,
                       double points, double smallest) {
  drawFitted(device, Anchor::Centre, x, y, text, room, points, smallest);
}

void fittedCellTextCentred(PageDevice& device, int centre, int y, const CellLesson& lesson,
                           const CellBox& box, double points, Across across) {
  const std::u16string whole = oneLine(lesson);
  if (whole.empty()) return;
  const int room = across == Across::Centred ? roomAround(centre, box.left, box.right)
                                             : box.right - box.left - 2 * kCellPadding;
  // The x a text of that width is centred on: `centre`, or as near to it as
  // keeps the text inside the room.
  const auto centreFor = [&](int width) {
    if (across == Across::Centred) return centre;
    const int leftmost = box.left + kCellPadding + width / 2;
    return std::clamp(centre, leftmost,
                      std::max(leftmost, box.right - kCellPadding - (width - width / 2)));
  };
  // The letters keep clear of the box's top and bottom edges: a line of its
  // own moves off its y only as far as that needs, a smaller text stands in
  // the middle of the box's height.
  const int height = box.bottom - box.top - 2 * kCellInkMargin;
  const auto middle = [&](const TextInk& ink) {
    return box.top + (box.bottom - box.top - ink.height()) / 2 - ink.top;
  };
  const auto clear = [&](const TextInk& ink) {
    if (ink.height() > height) return middle(ink);
    return std::clamp(y, box.top + kCellInkMargin - ink.top,
                      box.bottom - kCellInkMargin - ink.bottom);
  };
  const FittedText line = fitText(device, whole, room, points);
  if (line.text == whole) {
    drawAt(device, Anchor::Centre, centreFor(line.width),
           clear(device.inkProfile(line.text).extent()), line);
    device.setFontSize(points);
    return;
  }
  const std::optional<TwoLines> lines = lesson.subject.empty() || lesson.teacher.empty()
                                            ? std::nullopt
                                            : twoLinesFitted(device, lesson, room, height, points);
  device.setFontSize(line.points);
  const FittedText small = fitText(device, whole, room, line.points, kSmallestCellTextPoints);
  // The larger letters win, two lines when the sizes are equal; a cut is the
  // last resort.
  if (lines && (small.text != whole || (lines->whole && lines->first.points >= small.points))) {
    const int firstTop = middle(lines->ink);
    const int x = centreFor(std::max(lines->first.width, lines->second.width));
    device.setFontSize(lines->first.points);
    drawAt(device, Anchor::Centre, x, firstTop, lines->first);
    drawAt(device, Anchor::Centre, x, firstTop + lines->drop, lines->second);
  } else {
    device.setFontSize(small.points);
    drawAt(device, Anchor::Centre, centreFor(small.width),
           middle(device.inkProfile(small.text).extent()), small);
  }
  device.setFontSize(points);
}

}  // namespace kelvane::printing
