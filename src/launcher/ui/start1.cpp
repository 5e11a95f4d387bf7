/*
 * Draws the launcher's splash window. The constructor paints the picture once into a pixmap larger
 * than the window, fixes the window's size and shows it centred when the launcher's state asks for
 * it; paintEvent only copies that pixmap, so the window cuts off its right and bottom edges.
 */
#include "launcher/ui/start1.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <array>

#include "common/twips.h"
#include "launcher/launcher.h"
#include "platform/qt_text.h"

namespace kelvane::launcher::ui {
namespace {

// A week of lessons drawn as coloured blocks over a dark band.
void drawTimetableMotif(QPainter& painter, const QRect& area) {
  constexpr int kColumns = 7;
  constexpr int kRows = 6;
  const std::array<QColor, 5> colours{QColor(0x2E, 0x86, 0xC1), QColor(0x28, 0xB4, 0x63),
                                      QColor(0xF3, 0x9C, 0x12), QColor(0xC0, 0x39, 0x2B),
                                      QColor(0x8E, 0x44, 0xAD)};
  const int gap = 6;
  // Seven columns share the width with eight gaps; for a 500-pixel area each cell is (500 - 48) /
  // 7 = 64 pixels wide, and the remainder of the integer division stays unfilled at the right.
  const int cellWidth = (area.width() - gap * (kColumns + 1)) / kColumns;
  const int cellHeight = (area.height() - gap * (kRows + 1)) / kRows;
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const QRect cell(area.left() + gap + column * (cellWidth + gap),
                       area.top() + gap + row * (cellHeight + gap), cellWidth, cellHeight);
      // Some periods stay free, as in any school's week.
      const bool free = (row * 3 + column * 5) % 7 == 0;
      QColor colour = free ? QColor(0x30, 0x30, 0x30)
                           : colours[static_cast<std::size_t>((row + column * 2) % 5)];
      painter.setBrush(colour);
      painter.drawRoundedRect(cell, 4, 4);
    }
  }
}

}  // namespace

Start1::Start1(const Launcher& launcher, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_image1(splashPicture()) {
  setWindowTitle(toQString(launcher.state().caption));
  setFixedSize(twipsToPixels(kStart1Width), twipsToPixels(kStart1Height));
  // paintEvent covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The state is read only here; later changes to it neither show nor hide the window.
  if (launcher.state().visible) showCentred();
}

QPixmap Start1::splashPicture() {
  QPixmap picture(twipsToPixels(kImage1Width), twipsToPixels(kImage1Height));
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  const QRect window(0, 0, twipsToPixels(kStart1Width), twipsToPixels(kStart1Height));
  QLinearGradient glow(window.topLeft(), window.bottomLeft());
  glow.setColorAt(0, QColor(0x10, 0x18, 0x30));
  // The gradient spans only the window's height; the part of the picture below it stays black.
  glow.setColorAt(1, Qt::black);
  painter.fillRect(picture.rect(), glow);

  drawTimetableMotif(painter, QRect(60, 40, window.width() - 120, 220));

  QFont title = painter.font();
  title.setPixelSize(46);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 280, window.width(), 70), Qt::AlignCenter, QStringLiteral("Tervalona"));
  return picture;
}

void Start1::showCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Aligns the window's centre with that of the primary screen's usable area; without a screen
    // the window is shown wherever the system places it.
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
}

void Start1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawPixmap(0, 0, m_image1);
}

}  // namespace kelvane::launcher::ui
