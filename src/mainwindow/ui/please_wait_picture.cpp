/*
 * Draws the please-wait card into a pixmap of any size. pleaseWaitLayout splits the area inside
 * the margin into a square for the hourglass at the right and a text box to its left, and chooses
 * a font that fits the trimmed words into that box. pleaseWaitPicture takes that layout, fills the
 * card, draws its frame, draws the hourglass through drawGlass and draws the words centred, right
 * to left. The layout is a public function of its own, so the same places can be had without
 * painting.
 */
#include "mainwindow/ui/please_wait_picture.h"

#include <QPainter>
#include <QPolygonF>

#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

const QColor kCardColor(255, 246, 213);
const QColor kInkColor(58, 42, 16);
const QColor kSandColor(214, 160, 60);
constexpr double kWordsPoints = 11.0;
constexpr int kMargin = 5;
constexpr int kFrameWidth = 2;

// An hourglass in the square: two glass bulbs between two bars, sand
// running from the upper into the lower.
void drawGlass(QPainter& painter, const QRectF& square) {
  // The bars are a tenth of the square's height, and the glass is inset a sixth of the width at
  // each side and one bar at the top and bottom. For example, a 60-pixel square gives 6-pixel
  // bars, a glass 40 wide and 48 high, and a neck 8 pixels across.
  const double bar = square.height() / 10;
  const QRectF glass = square.adjusted(square.width() / 6, bar, -square.width() / 6, -bar);
  const QPointF middle = glass.center();
  const double neck = glass.width() / 10;
  // The outline is a six-cornered shape: full width at the top, narrowing to the neck at the
  // middle, and widening again to the bottom.
  QPolygonF bulbs;
  bulbs << glass.topLeft() << glass.topRight() << QPointF(middle.x() + neck, middle.y())
        << glass.bottomRight() << glass.bottomLeft() << QPointF(middle.x() - neck, middle.y());

  painter.setPen(Qt::NoPen);
  painter.setBrush(kSandColor);
  // The upper sand is a triangle whose flat top lies a fifth of the way down the glass, with its
  // point at the neck. The lower sand is a heap a quarter of the glass high, and a 1-pixel stream
  // falls from the neck.
  const double upper = glass.height() / 5;
  QPolygonF topSand;
  topSand << QPointF(glass.left() + glass.width() * 0.2, glass.top() + upper)
          << QPointF(glass.right() - glass.width() * 0.2, glass.top() + upper)
          << QPointF(middle.x(), middle.y());
  painter.drawPolygon(topSand);
  QPolygonF bottomSand;
  bottomSand << QPointF(middle.x(), glass.bottom() - glass.height() / 4)
             << QPointF(glass.right() - 1, glass.bottom())
             << QPointF(glass.left() + 1, glass.bottom());
  painter.drawPolygon(bottomSand);
  painter.drawRect(QRectF(middle.x() - 0.5, middle.y(), 1, glass.height() / 4));

  // The sand is drawn first, so the ink outline and the bars lie over its edges.
  painter.setPen(QPen(kInkColor, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(bulbs);
  painter.setBrush(kInkColor);
  painter.drawRect(QRectF(square.left(), square.top(), square.width(), bar));
  painter.drawRect(QRectF(square.left(), square.bottom() - bar, square.width(), bar));
}

}  // namespace

PleaseWaitLayout pleaseWaitLayout(const QSize& size) {
  PleaseWaitLayout layout;
  // side is the inside height, so the glass is a square as tall as the inside. QRect::right is
  // left + width − 1, hence the + 1. For a 200×40 picture, the inside is 190×30 at (5, 5) and the
  // glass spans x 165..194. The words are 155 wide from x 5, which leaves a 5-pixel gap before the
  // glass.
  const QRect inside = QRect(QPoint(0, 0), size).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const int side = inside.height();
  layout.glass = QRect(inside.right() + 1 - side, inside.top(), side, side);
  layout.words = QRect(inside.left(), inside.top(), inside.width() - side - kMargin, side);
  // trimmed drops the blanks at both ends of the words, so centring uses only the letters.
  layout.text = fontTextToQString(kPleaseWaitWords).trimmed();
  layout.font =
      fontFittingBox(fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), kWordsPoints),
                     layout.text, layout.words.size(), Qt::AlignCenter);
  return layout;
}

QPixmap pleaseWaitPicture(const QSize& size) {
  const PleaseWaitLayout layout = pleaseWaitLayout(size);
  QPixmap picture(size);
  picture.fill(kCardColor);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInkColor, kFrameWidth));
  // With the 2-pixel pen centred on an outline inset by 1, the whole frame falls inside the
  // pixmap.
  painter.drawRect(QRectF(picture.rect()).adjusted(1, 1, -1, -1));
  drawGlass(painter, layout.glass);
  painter.setPen(kInkColor);
  painter.setFont(layout.font);
  painter.setLayoutDirection(Qt::RightToLeft);
  painter.drawText(layout.words, Qt::AlignCenter, layout.text);
  return picture;
}

}  // namespace kelvane::mainwindow::ui
