#pragma once

#include <QWidget>

#include "common/observer.h"
#include "startup/startup_sequence.h"

class QRegion;

namespace kelvane {

// The start-up window: a borderless black splash that draws the sequence's
// state (the growing elliptic region, the progress bar and the texts). It
// decides nothing; the sequence shows and hides it.
class Form6 final : public QWidget {
 public:
  explicit Form6(const startup::StartUpSequence& sequence, QWidget* parent = nullptr);

  // The region's circle as a window mask; a point before the effect starts.
  static QRegion maskFor(const startup::WindowRegion& region);
  // Shape2, the bar's fill, in pixels of the window.
  static QRect progressFillRect(int progress);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply(startup::Form6Change change);
  void showCentred();

  const startup::StartUpSequence& m_sequence;
  ScopedConnection m_connection;
};

}  // namespace kelvane
