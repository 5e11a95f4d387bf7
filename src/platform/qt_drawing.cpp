/*
 * Fits text into labels. Overlong text is first cut to what the label's room can show, then the
 * font shrinks in half-point steps, not below four points, until the text's bounding box fits. The
 * label remembers what it was fitted for, so repeat calls with nothing changed do no work. The
 * file also picks the image format that matches a raster painter on an unscaled device.
 */
#include "platform/qt_drawing.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace kelvane {
namespace {

constexpr double kFittingStep = 0.5;
constexpr double kSmallestFittingPoints = 4;

bool fits(const QFont& font, const QString& text, const QSize& box, int flags) {
  const QRectF needed =
      QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), box.height()), flags, text);
  return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

QString shownPart(const QString& text, const QSize& room, Qt::Alignment alignment, bool wrapped) {
  // A line is a pixel high at least.
  const qsizetype lines = wrapped ? std::max(room.height(), 1) : 1;
  const qsizetype most =
      static_cast<qsizetype>(kCharactersPerPixel) * std::max(room.width(), 1) * lines;
  if (text.size() <= most) return text;
  // Centred text keeps its middle, but a wrapped label counts as centred only when it is also
  // vertically centred; other alignments keep the start. For 10 characters and most 4, the middle
  // kept is characters 3 to 6.
  const bool centred =
      (alignment & Qt::AlignHCenter) && (!wrapped || (alignment & Qt::AlignVCenter));
  return text.mid(centred ? (text.size() - most) / 2 : 0, most);
}

QFont fontWithFallbacks(const QString& family, double points) {
  QFont font;
  font.setFamilies({family, QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(points);
  return font;
}

QFont fontFittingBox(const QFont& font, const QString& text, const QSize& box, int flags) {
  QFont fitted = font;
  // Stops at the smallest size still at least four points even if the text never fits: from 9
  // points it tries 8.5, 8 and so on down to 4.
  while (!fits(fitted, text, box, flags) &&
         fitted.pointSizeF() - kFittingStep >= kSmallestFittingPoints) {
    fitted.setPointSizeF(fitted.pointSizeF() - kFittingStep);
  }
  return fitted;
}

void setFittedText(QLabel& label, const QFont& design, const QString& text) {
  // Measuring and setting a font lays the label out again: only when the
  // text, its design size or its room changed.
  const QSize room = label.contentsRect().size();
  const QString shown = shownPart(text, room, label.alignment(), label.wordWrap());
  // fittedFor records the design font and the room; together with the shown text, it tells when
  // nothing has changed.
  const QString fittedFor = design.toString() + u'|' + QString::number(room.width()) + u'x' +
                            QString::number(room.height());
  if (label.text() == shown && label.property("fittedFor").toString() == fittedFor) return;
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QFont fitted = fontFittingBox(design, shown, room, flags);
  // An equal font is not set again, for the same reason of layout cost.
  if (label.font() != fitted) label.setFont(fitted);
  label.setText(shown);
  label.setProperty("fittedFor", fittedFor);
}

std::optional<QImage::Format> pictureFormatFor(QPainter& painter) {
  // A painter with no device, or on a scaled device, gets no format, so callers draw directly.
  if (painter.device() == nullptr || painter.device()->devicePixelRatioF() != 1.0) {
    return std::nullopt;
  }
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return std::nullopt;
  QPaintDevice* device = engine->paintDevice();
  // Painting into an image uses that image's own format; any other raster target gets
  // premultiplied ARGB32.
  if (device != nullptr && device->devType() == QInternal::Image) {
    return static_cast<const QImage*>(device)->format();
  }
  return QImage::Format_ARGB32_Premultiplied;
}

}  // namespace kelvane
