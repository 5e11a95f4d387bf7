/*
 * Draws the header's twinkling stars. Each frame, drawFrame asks keptClear for the region covered
 * by the shown siblings above the panel. It then places a fixed number of stars through starPlace
 * inside the panel, inset by the edge margin, and skips any star whose box touches that region.
 * keptClear is worked out again on every frame, so siblings that move, show, hide or change their
 * text are followed without any signal. A star's brightness comes from a table read by the frame
 * number the base panel passes in.
 */
#include "mainwindow/ui/header_animation.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <array>
#include <cmath>

namespace kelvane::mainwindow::ui {
namespace {

const QColor kStarColor(255, 246, 210);
constexpr int kStarCount = 28;
constexpr int kClearMargin = 4;
constexpr int kEdgeMargin = 3;
// How bright a star is through its twinkle, one step a frame.
constexpr std::array<int, 10> kTwinkle{30, 60, 110, 170, 230, 250, 200, 140, 80, 40};

// Where star k stands, as a share of the panel's width and height: a
// low-discrepancy sequence, so that the stars spread evenly whatever the
// panel's size.
QPointF starPlace(int k) {
  constexpr double kStepX = 0.7548776662466927;
  constexpr double kStepY = 0.5698402909980532;
  double whole = 0;
  // modf keeps only the fractional part of each sum, so both shares lie in [0, 1) and `whole` is
  // thrown away. For k = 0 both shares are 0.5, the centre of the sky; each further k adds a fixed
  // step and wraps round.
  return {std::modf(0.5 + kStepX * k, &whole), std::modf(0.5 + kStepY * k, &whole)};
}

}  // namespace

HeaderAnimation::HeaderAnimation(const QColor& night, QWidget* parent)
    : AnimationPanel(night, parent) {
  setObjectName(QStringLiteral("Flash1"));
}

QRegion HeaderAnimation::keptClear() const {
  QRegion clear;
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return clear;
  // Only the parent's direct children are looked at, so these are this panel's siblings; the panel
  // itself and siblings hidden from the parent are skipped.
  for (const QObject* child : parent->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget == nullptr || widget == this || !widget->isVisibleTo(parent)) continue;
    QRect box = widget->geometry();
    // For a label, the box of its text replaces the widget's box, so stars may still shine in the
    // empty part of a wide label, and an empty label keeps nothing clear. visualAlignment turns
    // leading and trailing into left and right for the label's direction before the box is
    // measured.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const Qt::Alignment alignment =
          QStyle::visualAlignment(label->layoutDirection(), label->alignment());
      box = QFontMetrics(label->font())
                .boundingRect(label->contentsRect(), static_cast<int>(alignment), label->text())
                .translated(label->pos());
    }
    clear += box.adjusted(-kClearMargin, -kClearMargin, kClearMargin, kClearMargin);
  }
  return clear;
}

void HeaderAnimation::drawFrame(QPainter& painter, int frame) {
  const QRegion clear = keptClear();
  const QRectF sky = QRectF(rect()).adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
  painter.setPen(Qt::NoPen);
  for (int k = 0; k < kStarCount; ++k) {
    const QPointF share = starPlace(k);
    const QPointF centre(sky.left() + share.x() * sky.width(),
                         sky.top() + share.y() * sky.height());
    // The radius cycles through 0.8, 1.25 and 1.7 as k % 3 runs 0, 1, 2.
    const double radius = 0.8 + 0.45 * (k % 3);
    const QRectF star(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // toAlignedRect rounds outward to whole pixels, so a star that touches the region by a
    // fraction of a pixel is still dropped.
    if (clear.intersects(star.toAlignedRect())) continue;
    // Each star twinkles at its own time, some faster than others.
    const int pace = 1 + k % 2;
    // Odd k move through the table twice as fast, and 3 * k offsets each star's phase. For
    // example, with k = 3 and frame 4 the step is (8 + 9) % 10 = 7, which gives alpha 140.
    const int step = (frame * pace + 3 * k) % static_cast<int>(kTwinkle.size());
    QColor color = kStarColor;
    color.setAlpha(kTwinkle[static_cast<std::size_t>(step)]);
    painter.setBrush(color);
    painter.drawEllipse(star);
  }
}

}  // namespace kelvane::mainwindow::ui
