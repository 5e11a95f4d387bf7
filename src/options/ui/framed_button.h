#pragma once

#include <QLabel>

#include <functional>

namespace kelvane::options::ui {

// A command of the options window: its caption on a raised frame (white top
// and left lines, dark grey bottom and right), with a single-line border while
// the mouse is pressed on it. A click is a release inside it.
class FramedButton : public QLabel {
  Q_OBJECT
 public:
  FramedButton(const QString& caption, const QString& name, QWidget* parent);

  std::function<void()> onClick;
  // The mouse moved over the button.
  std::function<void()> onHover;

  bool pressed() const { return m_pressed; }
  // The caption's colour, as the window's hover rules set it.
  void setCaptionColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  bool m_pressed = false;
};

}  // namespace kelvane::options::ui
