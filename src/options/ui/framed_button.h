#pragma once

#include <QLabel>

#include <functional>

namespace kelvane::options::ui {

// A command of the options window: its caption on a raised frame (white top
// and left lines, dark grey bottom and right), with a single-line border while
// the mouse is pressed on it. A click is a release inside it. The border goes
// at the release wherever it is, or when a window opens over this one and
// takes the release.
class FramedButton : public QLabel {
  Q_OBJECT
 public:
  FramedButton(const QString& caption, const QString& name, QWidget* parent);

  std::function<void()> onClick;
  // The mouse moved over the button.
  std::function<void()> onHover;
  // The pointer is no longer over the button: it moved off, or a window
  // opened over this one.
  std::function<void()> onLeave;

  bool pressed() const { return m_pressed; }
  // The caption's colour, as the window's hover rules set it.
  void setCaptionColor(const QColor& color);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  bool m_pressed = false;
};

}  // namespace kelvane::options::ui
