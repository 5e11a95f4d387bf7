#pragma once

#include <QWidget>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QLabel;

namespace kelvane::mainwindow::ui {

// The strip under the grid, right to left: the number of tables `Label31`,
// the periods per day `Label13`, the teacher list `Label17`, the heading's
// font size `Lab1`, and the lessons still to place `Wana1`. The mirrors and
// the status must outlive it.
class OptionCaptionsView : public QWidget {
  Q_OBJECT
 public:
  OptionCaptionsView(const OptionMirrors& mirrors, const StatusTotals& status, QWidget* parent);

 private:
  void showCaptions();
  void showLessonsLeft();

  const OptionMirrors& m_mirrors;
  const StatusTotals& m_status;
  QLabel* m_label31 = nullptr;
  QLabel* m_label13 = nullptr;
  QLabel* m_label17 = nullptr;
  QLabel* m_lab1 = nullptr;
  QLabel* m_wana1 = nullptr;
  ScopedConnection m_mirrorsConnection;
  ScopedConnection m_statusConnection;
};

}  // namespace kelvane::mainwindow::ui
