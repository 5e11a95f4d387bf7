#pragma once

#include <QWidget>

#include "common/observer.h"
#include "startup/startup_sequence.h"

class QRegion;

namespace kelvane::startup::ui {

// The start-up window: a borderless black splash that draws the sequence's
// state (the growing elliptic region, the progress bar and the texts). It
// decides nothing; the sequence shows and hides it.
class Form6 final : public QWidget {
 public:
  explicit Form6(const StartUpSequence& sequence, QWidget* parent = nullptr);

  // The region's circle as a window mask; a point before the effect starts.
  static QRegion maskFor(const WindowRegion& region);
  // Shape2, the bar's fill, in pixels of the window.
  static QRect progressFillRect(int progress);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply(StartUpWindowChange change);
  void showCentred();

  const StartUpSequence& m_sequence;
  ScopedConnection m_connection;
};

}  // namespace kelvane::startup::ui
