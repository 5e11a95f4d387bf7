#pragma once

#include <QPixmap>
#include <QWidget>

#include "common/observer.h"
#include "mainwindow/fwd.h"

namespace kelvane::mainwindow::ui {

// `Picture8`: the frame that shows one picture of the strip `Image1`, the
// moon of each day of the Hijri month, moved along as the core's
// `Image1Left()` says for the day in `La5`. The dates must outlive it.
class DayPictureView final : public QWidget {
  Q_OBJECT
 public:
  DayPictureView(const HeaderDates& dates, QWidget* parent);

  // Image1: one picture per day, side by side, of our own drawing.
  static QPixmap dayPictureStrip();
  // Where the strip stands in the frame, in pixels.
  int image1Left() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const HeaderDates& m_dates;
  QPixmap m_image1;
  ScopedConnection m_connection;
};

}  // namespace kelvane::mainwindow::ui
