#pragma once

#include "common/ui/animation_panel.h"

namespace kelvane::generation::ui {

// `ShockwaveFlash1`, the progress window's animation, of our own drawing: a
// small week of lessons, three rows of seven periods, filled lesson by lesson
// in a scattered order as an arrangement fills the grid, held a moment once
// full, then begun again; on the background colour the window's load gives it.
class ArrangingAnimation final : public AnimationPanel {
  Q_OBJECT
 public:
  static constexpr int kRows = 3;
  static constexpr int kPeriods = 7;
  static constexpr int kHoldFrames = 6;
  static constexpr int kLoopFrames = kRows * kPeriods + kHoldFrames;

  explicit ArrangingAnimation(QWidget* parent);

  // The box of the lesson at row and period (period 0 at the right, where a
  // right-to-left week begins), in the panel's pixels.
  QRectF lessonBox(int row, int period) const;

 protected:
  void drawFrame(QPainter& painter, int frame) override;
};

}  // namespace kelvane::generation::ui
