#pragma once

#include <QWidget>

#include <array>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QLabel;

namespace kelvane::mainwindow::ui {

class DayPictureView;
class HeaderAnimation;

// The main window's header: the window caption `Label4` over today's date,
// `La1`..`La3` (day, month, year) and the Hijri `La5`, `La4`, `La6` (day,
// month, year), right to left. The day numbers `La1` and `La5` blink in the
// colours the tick gives them; at their left the picture of the Hijri day
// (`Picture8`). Under them all plays the header's animation `Flash1`. The
// dates must outlive the view.
class HeaderDatesView : public QWidget {
  Q_OBJECT
 public:
  HeaderDatesView(const HeaderDates& dates, const QString& caption, QWidget* parent);

  // `La`(n) for n = 1..6.
  QLabel* La(int n) const { return m_la[static_cast<std::size_t>(n - 1)]; }
  DayPictureView* Picture8() const { return m_picture8; }
  HeaderAnimation* Flash1() const { return m_flash1; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showTexts();
  void showColors();

  const HeaderDates& m_dates;
  QLabel* m_label4 = nullptr;
  std::array<QLabel*, 6> m_la{};
  DayPictureView* m_picture8 = nullptr;
  HeaderAnimation* m_flash1 = nullptr;
  ScopedConnection m_connection;
};

}  // namespace kelvane::mainwindow::ui
