/*
 * Draws the start-up window from a StartUpSequence's state and never changes that state. The
 * constructor applies the current mask and visibility once, because the connection to changed()
 * only hears later changes. apply() turns each change into a new mask, a show or hide, or a
 * repaint of the progress box alone. paintEvent draws everything from the state, so any repaint
 * shows the current values.
 */
#include "startup/ui/form6.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>

#include "common/twips.h"
#include "platform/qt_text.h"

namespace kelvane::startup::ui {
namespace {

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

// The value is 0x00BBGGRR with red in the low byte: kProgressColor 0xC000C0 gives red 0xC0, green
// 0, blue 0xC0.
QColor fromColorRef(unsigned color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// Namespace-scope values, computed once when the file's statics are initialised.
const QRect kProgressBox =
    twipsRect(kProgressBoxLeft, kProgressBoxTop, kProgressBoxWidth, kProgressBoxHeight);
// La1 above the bar, Label4 below it.
const QRect kPleaseWaitRect = twipsRect(kProgressBoxLeft, 4800, kProgressBoxWidth, 450);
const QRect kVersionRect = twipsRect(kProgressBoxLeft, 5640, 3000, 330);

}  // namespace

Form6::Form6(const StartUpSequence& sequence, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_sequence(sequence) {
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(twipsToPixels(kForm6Width), twipsToPixels(kForm6Height));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMask(maskFor(m_sequence.state().region));
  m_connection =
      m_sequence.changed().connect([this](StartUpWindowChange change) { apply(change); });
  if (m_sequence.state().visible) showCentred();
}

// With centre (600, 400) and radius 741, the ellipse's box starts at (-141, -341) and is 1482
// pixels square, so the circle reaches past the window's edges.
QRegion Form6::maskFor(const WindowRegion& region) {
  // An empty mask would show the whole window, so the point is one pixel.
  if (region.radius <= 0) return QRegion(region.centreX, region.centreY, 1, 1);
  return QRegion(region.centreX - region.radius, region.centreY - region.radius, 2 * region.radius,
                 2 * region.radius, QRegion::Ellipse);
}

// Progress 9000 clamps to 8535 and a negative value to 0. kProgressFull, 8505, leaves 30 twips of
// the box unfilled.
QRect Form6::progressFillRect(int progress) {
  // Picture2 clips a bar wider than itself.
  const int width = std::clamp(progress, 0, kProgressBoxWidth);
  return QRect(kProgressBox.topLeft(), QSize(twipsToPixels(width), kProgressBox.height()));
}

void Form6::apply(StartUpWindowChange change) {
  switch (change) {
    case StartUpWindowChange::Visible:
      if (m_sequence.state().visible) {
        showCentred();
      } else {
        hide();
      }
      break;
    case StartUpWindowChange::Region:
      setMask(maskFor(m_sequence.state().region));
      break;
    case StartUpWindowChange::Progress:
      update(kProgressBox);
      break;
  }
}

void Form6::showCentred() {
  // With no primary screen the window shows wherever it already is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - rect().center());
  }
  show();
}

void Form6::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // WA_OpaquePaintEvent promises Qt that every pixel is painted, so the whole rectangle is filled
  // first.
  painter.fillRect(rect(), Qt::black);

  painter.setPen(Qt::white);
  // AlignAbsolute keeps the right-to-left layout from swapping AlignRight and AlignLeft.
  painter.drawText(kPleaseWaitRect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                   fontTextToQString(kPleaseWaitText));
  painter.drawText(kVersionRect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                   toQString(kVersionText));

  painter.fillRect(kProgressBox, QColor(0x40, 0x40, 0x40));
  painter.fillRect(progressFillRect(m_sequence.state().progress), fromColorRef(kProgressColor));
}

}  // namespace kelvane::startup::ui
