#pragma once

#include <QPixmap>
#include <QWidget>

namespace kelvane::launcher {
class Launcher;
}  // namespace kelvane::launcher

namespace kelvane::launcher::ui {

// The launcher's splash window: borderless, black, centred, kept out of the
// taskbar, its size fixed. It draws the picture Image1 from its top left
// corner; the picture is taller than the window, which cuts it off.
class Start1 final : public QWidget {
 public:
  explicit Start1(const Launcher& launcher, QWidget* parent = nullptr);

  // Image1's picture at its full size.
  static QPixmap splashPicture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showCentred();

  QPixmap m_image1;
};

}  // namespace kelvane::launcher::ui
