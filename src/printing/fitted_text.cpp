#include "printing/fitted_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
                double points) {
  if (text.empty()) return;
  drawAt(device, anchor, x, y, fitText(device, text, room, points));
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

std::u16string oneLine(const CellLesson& lesson) {
  return std::u16string(lesson.subject) + std::u16string(lesson.separator) +
         std::u16string(lesson.teacher);
}

// The size the subject and the teacher stand at on two lines in a box of the
// given room and height, or none when the box is not tall enough for two
// lines even at the smallest size.
std::optional<double> twoLineSize(PageDevice& device, const CellLesson& lesson, int room,
                                  int height, double points) {
  struct Extent {
    int width;   // of the wider line
    int height;  // of both lines' letters
  };
  const auto measures = [&](double size) {
    device.setFontSize(size);
    return Extent{
        std::max(device.textWidth(lesson.subject), device.textWidth(lesson.teacher)),
        device.textInk(lesson.subject).height() + device.textInk(lesson.teacher).height()};
  };
  const Extent atPoints = measures(points);
  const double estimate =
      points * std::min(static_cast<double>(room) / std::max(1, atPoints.width),
                        static_cast<double>(height) / std::max(1, atPoints.height));
  const auto fitsWhole = [&](double size) {
    const Extent at = measures(size);
    return at.width <= room && at.height <= height;
  };
  if (const auto size = largestFittingSize(points, kSmallestTwoLinePoints, estimate, fitsWhole)) {
    return size;
  }
  // Tall enough at the smallest size: the line too wide there is cut.
  if (measures(kSmallestTwoLinePoints).height <= height) return kSmallestTwoLinePoints;
  return std::nullopt;
}

}  // namespace

FittedText fitText(PageDevice& device, std::u16string_view text, int room, double points) {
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
      points <= kSmallestFittedPoints
          ? std::nullopt
          : largestFittingSize(std::max(kSmallestFittedPoints, points - kSizeStep),
                               kSmallestFittedPoints, points * room / width, fits);
  if (size) {
    device.setFontSize(*size);
    return {std::u16string(text), *size, fittedWidth};
  }
  // Too wide even at the smallest size: keep what fits before an ellipsis.
  const double cutSize = std::min(points, kSmallestFittedPoints);
  device.setFontSize(cutSize);
  std::u16string_view kept = text;
  while (!kept.empty()) {
    kept.remove_suffix(1);
    while (!kept.empty() && kept.back() == u' ') kept.remove_suffix(1);
    std::u16string cut = std::u16string(kept) + std::u16string(kEllipsis);
    width = device.textWidth(cut);
    if (width <= room) return {std::move(cut), cutSize, width};
  }
  return {std::u16string(), cutSize, 0};
}

void fittedTextLeft(PageDevice& device, int x, int y, std::u16string_view text, int room,
                    double points) {
  drawFitted(device, Anchor::Left, x, y, text, room, points);
}

void fittedTextRightAligned(PageDevice& device, int x, int y, std::u16string_view text, int room,
                            double points) {
  drawFitted(device, Anchor::Right, x, y, text, room, points);
}

void fittedTextCentred(PageDevice& device, int x, int y, std::u16string_view text, int room,
                       double points) {
  drawFitted(device, Anchor::Centre, x, y, text, room, points);
}

void fittedCellTextCentred(PageDevice& device, int centre, int y, const CellLesson& lesson,
                           const CellBox& box, double points) {
  const std::u16string whole = oneLine(lesson);
  if (whole.empty()) return;
  const int room = roomAround(centre, box.left, box.right);
  const FittedText line = fitText(device, whole, room, points);
  const int height = box.bottom - box.top;
  const std::optional<double> size =
      line.text == whole || lesson.subject.empty() || lesson.teacher.empty()
          ? std::nullopt
          : twoLineSize(device, lesson, room, height, points);
  if (!size) {
    device.setFontSize(line.points);
    drawAt(device, Anchor::Centre, centre, y, line);
    device.setFontSize(points);
    return;
  }
  device.setFontSize(*size);
  const FittedText first = fitText(device, lesson.subject, room, *size);
  const TextInk firstInk = device.textInk(first.text);
  const FittedText second = fitText(device, lesson.teacher, room, *size);
  const TextInk secondInk = device.textInk(second.text);
  // The second line's letters begin where the first line's tails end.
  const int firstTop =
      box.top + (height - firstInk.height() - secondInk.height()) / 2 - firstInk.top;
  drawAt(device, Anchor::Centre, centre, firstTop, first);
  drawAt(device, Anchor::Centre, centre, firstTop + firstInk.bottom - secondInk.top, second);
  device.setFontSize(points);
}

}  // namespace kelvane::printing
