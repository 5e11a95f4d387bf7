#pragma once

#include <QLabel>

#include <functional>

#include "common/observer.h"
#include "mainwindow/chrome_looks.h"

namespace kelvane::mainwindow::ui {

// A label of the main window's chrome. It draws its look from `ChromeLooks`
// — the text colour, the back colour for the labels that have one of their
// own, the four frame lines of a framed command, a sunken border while
// pressed, the caption moved while pressed — and forwards the mouse to it.
// A caption whose colour is too close to what lies behind it is outlined.
// The looks must outlive the label.
class ChromeLabelView : public QLabel {
  Q_OBJECT
 public:
  ChromeLabelView(ChromeLooks& looks, ChromeLabel label, const QString& caption, QWidget* parent);

  ChromeLabel label() const { return m_label; }
  // The label's command. It runs on a click: the left button pressed and
  // released over the label. A press that slides off before its release
  // only gives back the label's look, and so does a press whose release
  // never comes: a window opened over the main window meanwhile takes it.
  std::function<void()> onClick;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void showLook();
  // The press ends without a click: the look is released.
  void endPress();
  // The caption in its colour over a one-pixel outline, where its colour
  // alone would not read against what lies behind it.
  void paintOutlinedCaption(const QColor& outline);

  ChromeLooks& m_looks;
  ChromeLabel m_label;
  bool m_ownBack = false;
  bool m_pressedHere = false;
  ScopedConnection m_connection;
};

}  // namespace kelvane::mainwindow::ui
