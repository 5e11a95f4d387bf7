#pragma once

#include <QWidget>

#include <array>

#include "common/observer.h"
#include "mainwindow/fwd.h"

class QLabel;
class QPushButton;

namespace kelvane::mainwindow::ui {

// The swap panel `Picture4` over the tool strip: the first pick's class-day
// `T2`/`T3` on the strip `Label39`, its class-section `Label6`, the picks'
// names and periods `LI0`, and the new, back and close commands. Draws the
// core's swap tool, which must outlive it, and forwards the clicks; its
// close label `Label11` takes the chrome's looks.
class SwapPanelView : public QWidget {
  Q_OBJECT
 public:
  SwapPanelView(SwapTool& tool, ChromeLooks& looks, QWidget* parent);

 private:
  void showPicks();
  void showStrip();

  SwapTool& m_tool;
  QLabel* m_label39 = nullptr;
  std::array<QLabel*, 7> m_t2{};
  std::array<QLabel*, 7> m_t3{};
  QLabel* m_label6 = nullptr;
  std::array<QLabel*, 4> m_li0{};
  QPushButton* m_command7 = nullptr;
  ScopedConnection m_connection;
};

// The popup `Picture11` at the pointer: new choice, swap and close.
class SwapPopupView : public QWidget {
  Q_OBJECT
 public:
  SwapPopupView(SwapTool& tool, QWidget* parent);

 private:
  void showPopup();

  SwapTool& m_tool;
  QPushButton* m_command5 = nullptr;
  ScopedConnection m_connection;
};

}  // namespace kelvane::mainwindow::ui
