#pragma once

#include <QRegion>

#include "common/ui/animation_panel.h"

namespace kelvane::mainwindow::ui {

// `Flash1`, the main window's header animation, of our own drawing: a few
// stars that twinkle in the header's night sky, beside the moon of the Hijri
// day. It stands under the header's labels and pictures, and no star comes
// near their letters or over their pictures, where it could be taken for a
// letter's dot.
class HeaderAnimation final : public AnimationPanel {
  Q_OBJECT
 public:
  HeaderAnimation(const QColor& night, QWidget* parent);

  // Where the panel keeps clear of what stands over it: the letters of its
  // shown sibling labels and its other shown siblings, with a margin, in the
  // panel's pixels.
  QRegion keptClear() const;

 protected:
  void drawFrame(QPainter& painter, int frame) override;
};

}  // namespace kelvane::mainwindow::ui
