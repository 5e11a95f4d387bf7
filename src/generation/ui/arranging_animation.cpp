/*
 * Draws a progress animation of kRows × kPeriods rounded boxes that fill one by one in a fixed
 * scattered order, with the newest one outlined. The boxes then stay full for the hold frames
 * before the loop starts over. Box sizes come from the widget's current size on every frame, and
 * the frame number passed to drawFrame alone decides the picture.
 */
#include "generation/ui/arranging_animation.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include "generation/form0.h"
#include "platform/qt_drawing.h"

namespace kelvane::generation::ui {
namespace {

constexpr int kLessons = ArrangingAnimation::kRows * ArrangingAnimation::kPeriods;
constexpr double kMargin = 3;
constexpr double kGap = 2;
constexpr double kCorner = 2;

const QColor kFreeColor(176, 179, 200);
const QColor kPlacedEdgeColor(255, 255, 255);
// Muted lesson colours; the first is the panel's own countdown colour.
const std::array<QColor, 4> kLessonColors{QColor(231, 132, 117), QColor(236, 200, 120),
                                          QColor(126, 178, 148), QColor(118, 160, 206)};

// The order the lessons are placed in, row * periods + period: scattered, as
// an arrangement places them, the same on every loop.
constexpr std::array<int, kLessons> kPlacingOrder{3,  15, 8, 19, 0,  11, 5, 17, 13, 1, 9,
                                                  20, 6,  2, 14, 10, 18, 4, 12, 7,  16};

}  // namespace

ArrangingAnimation::ArrangingAnimation(QWidget* parent)
    : AnimationPanel(toQColor(kAnimationBackColor), parent) {
  setObjectName(QStringLiteral("ShockwaveFlash1"));
}

QRectF ArrangingAnimation::lessonBox(int row, int period) const {
  // Example: a 100-pixel-wide panel gives boxes (100 − 6 − 12) / 7 ≈ 11.71 wide, and period 0 ends
  // at 97, one margin in from the right edge.
  const double boxWidth = (width() - 2 * kMargin - (kPeriods - 1) * kGap) / kPeriods;
  const double boxHeight = (height() - 2 * kMargin - (kRows - 1) * kGap) / kRows;
  const double left = width() - kMargin - (period + 1) * boxWidth - period * kGap;
  return QRectF(left, kMargin + row * (boxHeight + kGap), boxWidth, boxHeight);
}

void ArrangingAnimation::drawFrame(QPainter& painter, int frame) {
  // With 27 loop frames, step 0 shows every box free, steps 1 to 21 show that many boxes placed
  // with the newest outlined, and steps 22 to 26 hold the full week with no outline.
  const int step = frame % kLoopFrames;
  const int placed = std::min(step, kLessons);
  std::array<bool, kLessons> taken{};
  for (int k = 0; k < placed; ++k) taken[static_cast<std::size_t>(kPlacingOrder[k])] = true;

  painter.setPen(Qt::NoPen);
  for (int row = 0; row < kRows; ++row) {
    for (int period = 0; period < kPeriods; ++period) {
      const int lesson = row * kPeriods + period;
      // The colour cycles with the period plus twice the row, so boxes next to each other across
      // or down never share a colour.
      const QColor& color =
          taken[static_cast<std::size_t>(lesson)]
              ? kLessonColors[static_cast<std::size_t>((period + 2 * row) % kLessonColors.size())]
              : kFreeColor;
      painter.setBrush(color);
      painter.drawRoundedRect(lessonBox(row, period), kCorner, kCorner);
    }
  }
  // The lesson placed in this frame stands out.
  if (step > 0 && step <= kLessons) {
    const int lesson = kPlacingOrder[static_cast<std::size_t>(placed - 1)];
    painter.setPen(QPen(kPlacedEdgeColor, 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by half a pixel so the one-pixel pen stays inside the box.
    painter.drawRoundedRect(
        lessonBox(lesson / kPeriods, lesson % kPeriods).adjusted(0.5, 0.5, -0.5, -0.5), kCorner,
        kCorner);
  }
}

}  // namespace kelvane::generation::ui
