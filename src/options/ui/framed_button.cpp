/*
 * Draws and drives the options window's framed commands. A left press sets the pressed flag and
 * repaints with an inner border, and a left release clears it, calling onClick only when the
 * pointer is still inside. Enter, move, leave, hide and blocked-window events raise the hover and
 * leave callbacks so the owning window can recolour the captions.
 */
#include "options/ui/framed_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane::options::ui {
namespace {

const QColor kFrameDark(0x40, 0x40, 0x40);  // &H404040

}  // namespace

FramedButton::FramedButton(const QString& caption, const QString& name, QWidget* parent)
    : QLabel(caption, parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void FramedButton::setCaptionColor(const QColor& color) {
  QPalette palette = this->palette();
  // Hover callbacks may call this on every mouse move, so an unchanged colour leaves the palette
  // alone.
  if (palette.color(QPalette::WindowText) == color) return;
  palette.setColor(QPalette::WindowText, color);
  setPalette(palette);
}

bool FramedButton::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowBlocked || type == QEvent::Hide) {
    // The release of a press goes to the window over this one, or nowhere.
    if (m_pressed) {
      m_pressed = false;
      update();
    }
  }
  // Blocked and Hide also count as leaving, because a window opening over this one takes the
  // pointer without this button necessarily seeing a Leave.
  if ((type == QEvent::Leave || type == QEvent::WindowBlocked || type == QEvent::Hide) && onLeave) {
    onLeave();
  }
  return QLabel::event(event);
}

void FramedButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  // The rect shrinks by one so the bottom and right lines fall on the last pixel row and column:
  // on a 100x20 button they run along x 99 and y 19.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.setPen(Qt::white);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(kFrameDark);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  if (m_pressed) {
    painter.setPen(palette().color(QPalette::WindowText));
    // The pressed border sits two pixels inside the frame, in the caption's current colour.
    painter.drawRect(r.adjusted(2, 2, -2, -2));
  }
}

void FramedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_pressed = true;
  update();
}

void FramedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_pressed) return;
  m_pressed = false;
  update();
  // A release outside still clears the border but is no click.
  if (rect().contains(event->position().toPoint()) && onClick) onClick();
}

void FramedButton::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (onHover) onHover();
}

// Taken here: passed on, the window under the button would reset the colours.
void FramedButton::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (onHover) onHover();
}

}  // namespace kelvane::options::ui
