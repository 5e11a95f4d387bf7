#include "mainwindow/ui/day_picture_view.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "common/twips.h"
#include "mainwindow/header_dates.h"

namespace kelvane::mainwindow::ui {
namespace {

const QColor kNightColor(4, 72, 92);  // the header's own background
const QColor kDarkMoonColor(40, 96, 116);
const QColor kLitMoonColor(250, 236, 170);
// A lunar month, in days.
constexpr double kLunation = 29.53;

// The moon on the given day of the month, 1 the new crescent, 15 about full;
// the lit side is on the right while it waxes.
void drawMoon(QPainter& painter, const QRectF& square, int day) {
  const double phase = std::fmod((day - 0.5) / kLunation, 1.0);
  const QRectF disc = square.adjusted(4, 4, -4, -4);
  const double radius = disc.width() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDarkMoonColor);
  painter.drawEllipse(disc);

  const bool waxing = phase < 0.5;
  QPainterPath half;
  half.moveTo(disc.center().x(), disc.top());
  half.arcTo(disc, 90, waxing ? -180 : 180);
  half.closeSubpath();
  painter.setBrush(kLitMoonColor);
  painter.drawPath(half);

  // The terminator: an ellipse over the middle, dark while a crescent, lit
  // while gibbous.
  const double width = radius * std::abs(std::cos(2 * std::numbers::pi * phase));
  const QRectF terminator(disc.center().x() - width, disc.top(), 2 * width, disc.height());
  const double fromNew = waxing ? phase : 1.0 - phase;
  painter.setBrush(fromNew < 0.25 ? kDarkMoonColor : kLitMoonColor);
  painter.drawEllipse(terminator);
}

}  // namespace

QPixmap DayPictureView::dayPictureStrip() {
  const int side = twipsToPixels(kDayPictureWidth);
  QPixmap strip(side * kDayPictureCount, side);
  strip.fill(kNightColor);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int day = 1; day <= kDayPictureCount; ++day) {
    drawMoon(painter, QRectF((day - 1) * side, 0, side, side), day);
  }
  return strip;
}

DayPictureView::DayPictureView(const HeaderDates& dates, QWidget* parent)
    : QWidget(parent), m_dates(dates), m_image1(dayPictureStrip()) {
  setObjectName(QStringLiteral("Picture8"));
  const int side = twipsToPixels(kDayPictureWidth);
  setFixedSize(side, side);
  m_connection = dates.changed().connect([this](HeaderDatesChange change) {
    if (change == HeaderDatesChange::Texts) update();
  });
}

int DayPictureView::image1Left() const { return m_dates.Image1Left() / kTwipsPerPixel; }

void DayPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kNightColor);
  painter.drawPixmap(image1Left(), 0, m_image1);
}

}  // namespace kelvane::mainwindow::ui
