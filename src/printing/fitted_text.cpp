#include "printing/fitted_text.h"

#include <algorithm>
#include <cmath>

#include "printing/page_device.h"

namespace kelvane::printing {
namespace {

constexpr double kSizeStep = 0.25;
constexpr std::u16string_view kEllipsis = u"…";

enum class Anchor { Left, Right, Centre };

void drawFitted(PageDevice& device, Anchor anchor, int x, int y, std::u16string_view text, int room,
                double points) {
  if (text.empty()) return;
  const FittedText fitted = fitText(device, text, room, points);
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
  if (fitted.points != points) device.setFontSize(points);
}

}  // namespace

FittedText fitText(PageDevice& device, std::u16string_view text, int room, double points) {
  const auto widthAt = [&](double size) {
    device.setFontSize(size);
    return device.textWidth(text);
  };
  int width = device.textWidth(text);
  if (width <= room) return {std::u16string(text), points, width};
  double size = points;
  if (points > kSmallestFittedPoints) {
    // Widths grow about in step with the size: start from the size that
    // would just fit, go down until one does, then up while the next fits
    // (the widths are rounded).
    size = std::max(
        kSmallestFittedPoints,
        std::min(points - kSizeStep, std::floor(points * room / width / kSizeStep) * kSizeStep));
    width = widthAt(size);
    while (width > room && size > kSmallestFittedPoints) {
      size = std::max(kSmallestFittedPoints, size - kSizeStep);
      width = widthAt(size);
    }
    if (width <= room) {
      while (size + kSizeStep < points) {
        const int larger = widthAt(size + kSizeStep);
        if (larger > room) break;
        size += kSizeStep;
        width = larger;
      }
      device.setFontSize(size);
      return {std::u16string(text), size, width};
    }
  }
  // Too wide even at the smallest size: keep what fits before an ellipsis.
  std::u16string_view kept = text;
  while (!kept.empty()) {
    kept.remove_suffix(1);
    while (!kept.empty() && kept.back() == u' ') kept.remove_suffix(1);
    std::u16string cut = std::u16string(kept) + std::u16string(kEllipsis);
    width = device.textWidth(cut);
    if (width <= room) return {std::move(cut), size, width};
  }
  return {std::u16string(), size, 0};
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

}  // namespace kelvane::printing
