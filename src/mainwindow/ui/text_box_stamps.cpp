/*
 * Draws grid text boxes from a cache of stamps keyed by text, look and the target's picture
 * format. On a miss, stamp() draws the text alone on a transparent picture with a margin and scans
 * its alpha to find where the ink goes. It keeps a prepared picture of the box only when the ink
 * stays inside the box and the painter's format is known. draw() copies that picture, or paints
 * the box afresh through paint(); extent() reports the box joined with the measured ink. The whole
 * cache is dropped once it holds kMostStamps entries.
 */
#include "mainwindow/ui/text_box_stamps.h"

#include <QPainter>
#include <algorithm>
#include <functional>

#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {

namespace {

// Room around a box for finding where a text's ink goes.
constexpr int kInkMargin = 24;
// A school has a few hundred distinct boxes; a run of changes that makes many
// more starts the pictures afresh.
constexpr std::size_t kMostStamps = 4000;

// Copies the look's font and sets its point size only when it differs from look.points.
QFont fontOf(const TextBoxLook& look) {
  QFont font = *look.font;
  if (font.pointSizeF() != look.points) font.setPointSizeF(look.points);
  return font;
}

}  // namespace

// Mixes the text's hash with the size, colours, flags and the font's address using the usual
// hash-combine step. Key fields left out of the hash are still compared by operator==.
std::size_t TextBoxStamps::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::u16string>()(key.text);
  const auto mix = [&h](std::size_t value) {
    h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  };
  // Width is shifted 16 bits before the XOR, so a 100x20 box and a 20x100 box mix different
  // values.
  mix(static_cast<std::size_t>(key.size.width()) << 16 ^
      static_cast<std::size_t>(key.size.height()));
  mix(key.back);
  mix(key.pen);
  mix(static_cast<std::size_t>(key.flags));
  mix(std::hash<const void*>()(key.font));
  return h;
}

// Fills the box and draws the optional frame at adjusted(0, 0, -1, -1), which puts the one-pixel
// line on the box's last row and column. The text goes into textRect, offset by the box's top
// left. The same routine makes stamp pictures and draws uncached boxes.
void TextBoxStamps::paint(QPainter& painter, const QRect& box, const TextBoxLook& look,
                          const Stamp& stamp) {
  painter.fillRect(box, look.back);
  if (look.frame) {
    painter.setPen(*look.frame);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  painter.setPen(look.pen);
  painter.setFont(stamp.font);
  painter.drawText(look.textRect.translated(box.topLeft()), look.flags, stamp.text);
}

const TextBoxStamps::Stamp& TextBoxStamps::stamp(QPainter& painter, const TextBoxLook& look,
                                                 std::u16string_view text) {
  // With no known format the key still differs by format, and no picture is made, so every draw
  // paints directly.
  const QImage::Format format = pictureFormatFor(painter).value_or(QImage::Format_Invalid);
  // The font is keyed by address, so equal fonts held at different addresses get separate stamps.
  Key key{std::u16string(text),
          look.size,
          look.back.rgba(),
          look.frame ? look.frame->rgba() : 0,
          look.frame.has_value(),
          look.pen.rgba(),
          look.font,
          look.points,
          look.flags,
          look.textRect,
          format};
  const auto found = m_stamps.find(key);
  if (found != m_stamps.end()) return found->second;
  // Clearing drops every stamp, so a reference returned earlier must not be kept past the next
  // call to stamp(); draw() and extent() use it at once.
  if (m_stamps.size() >= kMostStamps) m_stamps.clear();

  Stamp made{fontTextToQString(text), fontOf(look), {}, {}};
  // Where the text's ink goes: drawn alone on a clear picture with room around.
  const QRect box(QPoint(0, 0), look.size);
  // A margin of 24 pixels on each side: a 100x20 box is measured on a 148x68 picture.
  QImage ink(look.size + QSize(2 * kInkMargin, 2 * kInkMargin),
             QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter inkPainter(&ink);
    inkPainter.setLayoutDirection(painter.layoutDirection());
    inkPainter.setRenderHints(painter.renderHints());
    inkPainter.setPen(look.pen);
    inkPainter.setFont(made.font);
    inkPainter.drawText(look.textRect.translated(kInkMargin, kInkMargin), look.flags, made.text);
  }
  // The bounds start outside the picture, so the first inked pixel sets all four; with no ink,
  // `right` stays -1.
  int left = ink.width();
  int top = ink.height();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const bool anyInk = right >= 0;
  // Back in box coordinates: ink found at x = 10 lies 14 pixels left of the box.
  const QRect inkRect =
      anyInk ? QRect(QPoint(left, top), QPoint(right, bottom)).translated(-kInkMargin, -kInkMargin)
             : QRect();
  // Ink touching the picture's edge may have been cut off there, so its true reach is unknown.
  const bool reachesEdge =
      anyInk && (left == 0 || top == 0 || right == ink.width() - 1 || bottom == ink.height() - 1);
  if (reachesEdge) {
    // Ink that may go further than measured: the whole painted area may change.
    made.extent = QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
  } else {
    made.extent = box | inkRect;
  }
  // box.contains(inkRect | box) holds only when the ink lies inside the box.
  if (format != QImage::Format_Invalid && !reachesEdge && box.contains(inkRect | box)) {
    made.image = QImage(look.size, format);
    QPainter stampPainter(&made.image);
    stampPainter.setLayoutDirection(painter.layoutDirection());
    stampPainter.setRenderHints(painter.renderHints());
    paint(stampPainter, box, look, made);
  }
  return m_stamps.emplace(std::move(key), std::move(made)).first->second;
}

void TextBoxStamps::draw(QPainter& painter, QPoint topLeft, const TextBoxLook& look,
                         std::u16string_view text) {
  // An empty box draws nothing and is never cached.
  if (look.size.isEmpty()) return;
  const Stamp& s = stamp(painter, look, text);
  // A null picture means the ink leaves the box or the format was unknown, so the box is painted
  // afresh at topLeft.
  if (!s.image.isNull()) {
    painter.drawImage(topLeft, s.image);
  } else {
    paint(painter, QRect(topLeft, look.size), look, s);
  }
}

QRect TextBoxStamps::extent(QPainter& painter, const TextBoxLook& look, std::u16string_view text) {
  if (look.size.isEmpty()) return {};
  return stamp(painter, look, text).extent;
}

}  // namespace kelvane::mainwindow::ui
