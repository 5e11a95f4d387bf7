#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

class QPainter;

namespace kelvane {

// A small moving picture of our own drawing in place of an animation file:
// the panel fills itself with its background colour and draws the frame it
// has reached, a few frames a second, only while it is on the screen. Hidden,
// or with its window minimised, its frame timer stops; shown again, it starts
// over from the first frame.
//
// The frame timer is the widget's own, not one of the program's scheduler:
// it changes nothing but these pixels, the core never hears of it, and runs
// on the virtual clock stay exactly as they are.
class AnimationPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFrameMilliseconds = 250;

  AnimationPanel(const QColor& background, QWidget* parent);

  const QColor& background() const { return m_background; }
  // Frames drawn since the panel was last shown, the first being 0.
  int frame() const { return m_frame; }
  bool running() const { return m_timer.isActive(); }

 protected:
  // Draws the given frame over the background, inside rect().
  virtual void drawFrame(QPainter& painter, int frame) = 0;

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QColor m_background;
  QBasicTimer m_timer;
  int m_frame = 0;
};

}  // namespace kelvane
