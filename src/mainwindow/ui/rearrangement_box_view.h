#pragma once

#include <QWidget>

#include <optional>
#include <utility>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QLabel;

namespace kelvane::mainwindow::ui {

class GridView;

// The progress box `Picture2` of the class-day re-arrangement: the bar
// `Label29` on its track `Label33` in the frame `Label28`, the percentage
// `Label27` and the cancel `Label41`, which takes the chrome's looks and
// whose click cancels the search. Draws the core's state, which must
// outlive it; each new percentage is painted at once, since the search keeps
// the event loop busy between its pauses.
class RearrangementBoxView : public QWidget {
  Q_OBJECT
 public:
  RearrangementBoxView(RearrangementState& state, ChromeLooks& looks, QWidget* parent);

 private:
  void showPercent();

  RearrangementState& m_state;
  QLabel* m_label29 = nullptr;
  QLabel* m_label27 = nullptr;
  ScopedConnection m_connection;
};

// Forwards a click on a grade-column header `Saf1`..`Saf9` of the grid, any
// button pressed and released over the same header, to the re-arrangement's
// header handling. A child of the view.
class GradeHeaderInput : public QObject {
  Q_OBJECT
 public:
  GradeHeaderInput(GridView& view, RearrangementState& state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridView& m_view;
  RearrangementState& m_state;
  // The section panel and column of the header under the last press.
  std::optional<std::pair<int, int>> m_pressed;
};

}  // namespace kelvane::mainwindow::ui
