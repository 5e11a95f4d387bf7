#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QPainter;

namespace kelvane {

// The program keeps colours as Windows colour values, 0x00BBGGRR.
inline QColor toQColor(std::uint32_t color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

inline std::uint32_t fromQColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
         static_cast<std::uint32_t>(color.blue()) << 16;
}

// More characters than any font shows in a pixel: a text is laid out no
// further than this many characters a pixel of the room it shows in, so that
// its layout takes the same time whatever its length.
inline constexpr int kCharactersPerPixel = 4;

// The part of a text that a box of this room and alignment can show whole or
// not: kCharactersPerPixel characters a pixel of its width, on each line it
// holds when it wraps; the middle of the text when the box centres it, else
// its start.
QString shownPart(const QString& text, const QSize& room, Qt::Alignment alignment, bool wrapped);

// A font of the family, falling back to fonts that hold the Kurdish letters
// when the family is not installed.
QFont fontWithFallbacks(const QString& family, double points);

// The font at its size or, when the text laid out with the alignment flags
// (Qt::AlignmentFlag and Qt::TextFlag) overflows the box, at the largest
// size below it, in half points, at which it fits.
QFont fontFittingBox(const QFont& font, const QString& text, const QSize& box, int flags);

// The label shows the text in the design font or, where it would not fit
// inside the label's frame so (on the lines it wraps to, when the label
// wraps), in the largest smaller size that does. Of a text far too long to
// show whole at any size the label holds only the part it can show: its
// middle when the label centres it, else its start.
void setFittedText(QLabel& label, const QFont& design, const QString& text);

// The pixel format of what the painter finally draws into, so that a picture
// drawn ahead in it is copied pixel for pixel; nothing when the painter does
// not draw at one pixel a pixel on a raster device.
std::optional<QImage::Format> pictureFormatFor(QPainter& painter);

}  // namespace kelvane
