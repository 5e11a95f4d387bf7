#include "common/ui/animation_panel.h"

#include <QPainter>
#include <QTimerEvent>

namespace kelvane {

AnimationPanel::AnimationPanel(const QColor& background, QWidget* parent)
    : QWidget(parent), m_background(background) {
  // The panel paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnimationPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_background);
  painter.setRenderHint(QPainter::Antialiasing);
  drawFrame(painter, m_frame);
}

// A minimised window's widgets hear a hide event, and a show event when it
// comes back.
void AnimationPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_frame = 0;
  if (!window()->isMinimized()) m_timer.start(kFrameMilliseconds, this);
}

void AnimationPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_timer.stop();
}

void AnimationPanel::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timer.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  ++m_frame;
  update();
}

}  // namespace kelvane
