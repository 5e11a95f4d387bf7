#include "mainwindow/ui/chrome_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "mainwindow/caption_contrast.h"
#include "platform/qt_drawing.h"

namespace kelvane::mainwindow::ui {
namespace {

// A pressed caption moves 10 twips: the nearest whole pixel, given by a
// margin on the side it moves away from (centred text moves half the margin).
constexpr int kMovedCaptionMargin = 2;

bool hasOwnBack(ChromeLabel label) {
  return label == ChromeLabel::Lab_1 || label == ChromeLabel::Label24 ||
         label == ChromeLabel::Label25 || label == ChromeLabel::Label41 ||
         label == ChromeLabel::Label11;
}

// What a label without a back of its own is drawn on: the back of the
// nearest window or panel that fills its own.
QColor backBehind(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
  }
  return widget->palette().color(QPalette::Window);
}

}  // namespace

ChromeLabelView::ChromeLabelView(ChromeLooks& looks, ChromeLabel label, const QString& caption,
                                 QWidget* parent)
    : QLabel(caption, parent), m_looks(looks), m_label(label), m_ownBack(hasOwnBack(label)) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setAutoFillBackground(m_ownBack);
  m_connection = looks.changed().connect([this](ChromeChange change) {
    if (change == ChromeChange::Looks) showLook();
  });
  showLook();
}

void ChromeLabelView::showLook() {
  const ChromeLook& look = m_looks.look(m_label);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, toQColor(look.fore));
  if (m_ownBack) palette.setColor(QPalette::Window, toQColor(look.back));
  if (palette != this->palette()) setPalette(palette);
  const int moved = look.captionMoved ? kMovedCaptionMargin : 0;
  if (contentsMargins().top() != moved) setContentsMargins(moved, moved, 0, 0);
  update();
}

void ChromeLabelView::paintEvent(QPaintEvent* event) {
  const ChromeLook& look = m_looks.look(m_label);
  const grid::Color behind = m_ownBack ? look.back : fromQColor(backBehind(this));
  const std::optional<grid::Color> outline = captionOutline(look.fore, behind);
  if (!outline) {
    QLabel::paintEvent(event);
  } else {
    if (m_ownBack) QPainter(this).fillRect(rect(), toQColor(look.back));
    paintOutlinedCaption(toQColor(*outline));
  }
  const QRect r = rect();
  QPainter painter(this);
  if (isFramed(m_label)) {
    const FrameColors frame = m_looks.frame(m_label);
    painter.setPen(toQColor(frame.top));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(toQColor(frame.left));
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(toQColor(frame.right));
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(toQColor(frame.bottom));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
  } else if (look.pressed) {
    // The pressed look: a sunken border.
    painter.setPen(toQColor(kChromeDarkGrey));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
  }
}

void ChromeLabelView::paintOutlinedCaption(const QColor& outline) {
  QPainter painter(this);
  painter.setFont(font());
  const QRect box = contentsRect();
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
  painter.setPen(outline);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) painter.drawText(box.translated(dx, dy), flags, text());
    }
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(box, flags, text());
}

bool ChromeLabelView::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Leave:
      m_looks.mouseLeave(m_label);
      break;
    case QEvent::WindowBlocked:
    case QEvent::Hide:
      // A window over the main window, or the label gone: the pointer is
      // off it, and the release of a press goes elsewhere.
      endPress();
      m_looks.mouseLeave(m_label);
      break;
    default:
      break;
  }
  return QLabel::event(event);
}

void ChromeLabelView::endPress() {
  if (!m_pressedHere) return;
  m_pressedHere = false;
  m_looks.mouseUp(m_label);
}

void ChromeLabelView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  m_pressedHere = true;
  m_looks.mouseDown(m_label);
}

void ChromeLabelView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !m_pressedHere) return;
  endPress();
  if (onClick && rect().contains(event->position().toPoint())) onClick();
}

// Taken here: passed on, the area under the label would put it back at rest.
// A press sends the label the moves beyond it too; they are not over it.
void ChromeLabelView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (rect().contains(event->position().toPoint())) {
    m_looks.mouseMove(m_label);
  } else {
    m_looks.mouseLeave(m_label);
  }
}

}  // namespace kelvane::mainwindow::ui
