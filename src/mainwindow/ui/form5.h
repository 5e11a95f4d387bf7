#pragma once

#include <QDialog>
#include <QPixmap>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QLabel;

namespace kelvane::mainwindow::ui {

// The about box: borderless and black, its picture `Image1` over the whole
// box with the version `Label2` and the web page's address `Label1` on it.
// It stands where the core's `AboutBox` puts it while it rises and grows, and
// closes when the core unloads it (a press on the picture). The box must
// outlive the window.
class Form5 final : public QDialog {
  Q_OBJECT
 public:
  Form5(AboutBox& box, QWidget* parent);

  // Image1's picture at the box's full size, of our own drawing.
  static QPixmap aboutPicture();

  // However it closes, the core unloads the box with it.
  void done(int result) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPlace();
  void showAddressColor();

  AboutBox& m_box;
  QLabel* m_image1 = nullptr;
  QLabel* m_label1 = nullptr;
  QLabel* m_label2 = nullptr;
  ScopedConnection m_connection;
};

}  // namespace kelvane::mainwindow::ui
