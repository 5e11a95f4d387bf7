#include "platform/qt_page_device.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "common/font_text.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// The pages leave room for texts smaller and narrower than the fonts that
// stand in for the program's own letter-shape fonts draw at the same size,
// with the baseline 0.9 of the size below the top of a text. The stand-ins
// are drawn to that measure, so that texts keep to their columns and boxes.
constexpr double kSizeScale = 0.85;
constexpr int kTextStretch = 90;
constexpr double kBaselineDrop = 0.9;

QString shownText(std::u16string_view text) { return toQString(FontTextToUnicode(text)); }

}  // namespace

QtPageDevice::QtPageDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)),
      m_pixelsPerTwip(m_printer->resolution() / kTwipsPerInch),
      m_family(QStringLiteral("Noto Sans Arabic UI")) {
  fontChanged();
}

QtPageDevice::~QtPageDevice() {
  if (m_painter.isActive()) m_painter.end();
}

bool QtPageDevice::painting() {
  if (m_failure) return false;
  if (m_begun) return true;
  m_begun = true;
  if (!m_painter.begin(m_printer.get())) {
    m_failure = "the printer could not start the document";
    return false;
  }
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  m_painter.setLayoutDirection(Qt::LeftToRight);
  m_painter.setBackground(Qt::white);
  m_painter.setBackgroundMode(m_opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  m_painter.setFont(m_font);
  m_painter.setPen(m_textColor);
  return true;
}

void QtPageDevice::fontChanged() {
  m_font = fontWithFallbacks(m_family, m_points * kSizeScale);
  m_font.setBold(m_bold);
  m_font.setStretch(kTextStretch);
  m_metrics = std::make_unique<QFontMetricsF>(m_font, m_printer.get());
  if (m_begun && !m_failure) m_painter.setFont(m_font);
}

const QFontMetricsF& QtPageDevice::metrics() { return *m_metrics; }

void QtPageDevice::setFontName(std::u16string_view name) {
  const QString family = toQString(name);
  if (family == m_family) return;
  m_family = family;
  fontChanged();
}

void QtPageDevice::setFontSize(double points) {
  if (points == m_points || points <= 0) return;
  m_points = points;
  fontChanged();
}

void QtPageDevice::setBold(bool bold) {
  if (bold == m_bold) return;
  m_bold = bold;
  fontChanged();
}

void QtPageDevice::setTextColor(printing::Color color) {
  m_textColor = toQColor(color);
  if (m_begun && !m_failure) m_painter.setPen(m_textColor);
}

void QtPageDevice::setOpaqueText(bool opaque) {
  m_opaque = opaque;
  if (m_begun && !m_failure) {
    m_painter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  }
}

void QtPageDevice::box(int x1, int y1, int x2, int y2, printing::Color color) {
  if (!painting()) return;
  const double left = toDevice(std::min(x1, x2));
  const double top = toDevice(std::min(y1, y2));
  const double right = toDevice(std::max(x1, x2));
  const double bottom = toDevice(std::max(y1, y2));
  m_painter.fillRect(QRectF(left, top, right - left, bottom - top), toQColor(color));
}

void QtPageDevice::text(int x, int y, std::u16string_view text) {
  if (text.empty() || !painting()) return;
  // (x, y) is the top-left corner of the text; Qt draws from the baseline.
  const double baseline =
      toDevice(y) + m_pixelsPerTwip * kTwipsPerPoint * m_font.pointSizeF() * kBaselineDrop;
  m_painter.drawText(QPointF(toDevice(x), baseline), shownText(text));
}

int QtPageDevice::textWidth(std::u16string_view text) {
  if (text.empty()) return 0;
  return static_cast<int>(
      std::lround(metrics().horizontalAdvance(shownText(text)) / m_pixelsPerTwip));
}

void QtPageDevice::newPage() {
  if (!painting()) return;
  if (!m_printer->newPage()) m_failure = "the printer could not start a new page";
}

Status QtPageDevice::endDocument() {
  if (m_begun && !m_ended && !m_failure) {
    m_ended = true;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error) {
      m_failure = "the printer could not finish the document";
    }
  }
  if (m_failure) return Error{*m_failure};
  return success();
}

}  // namespace kelvane
