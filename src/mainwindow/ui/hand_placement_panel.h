#pragma once

#include <QWidget>

#include <array>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QCheckBox;
class QLabel;

namespace kelvane::mainwindow::ui {

class ChromeLabelView;

// The hand tools beside the row list: the picked cell's status `Label15`,
// the picked row's teacher, subject and share (`La`) with its class
// (`Label30`) and stream (`Label35`), the teacher-lessons box `Check1`, the
// insert button `Label16`, and the fix-lessons (`Label45`) and clear-all
// (`Label3`) commands. Draws the main window's core and forwards the clicks;
// the core must outlive it.
class HandPlacementPanel : public QWidget {
  Q_OBJECT
 public:
  explicit HandPlacementPanel(MainWindow& mainWindow, QWidget* parent = nullptr);

  // The height it needs at its width, in pixels.
  static int preferredHeight();

 private:
  void showStatus();
  void showRowFields();

  MainWindow& m_mainWindow;
  QLabel* m_label15 = nullptr;
  std::array<QLabel*, 3> m_la{};
  QLabel* m_label30 = nullptr;
  QLabel* m_label35 = nullptr;
  QCheckBox* m_check1 = nullptr;
  ChromeLabelView* m_label16 = nullptr;
  ChromeLabelView* m_label45 = nullptr;
  ChromeLabelView* m_label3 = nullptr;
  ScopedConnection m_pickingConnection;
  ScopedConnection m_rowListConnection;
};

}  // namespace kelvane::mainwindow::ui
