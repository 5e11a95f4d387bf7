#pragma once

#include <QWidget>

#include "common/observer.h"
#include "printing/fwd.h"

class QComboBox;
class QLabel;
class QScrollBar;

namespace kelvane::printing::ui {

// The error list window: borderless, black, its title with the error count,
// the school line (which drags the window), the numbered list in a viewport
// with its scroll bar and font size chooser, and four footer facts. It draws
// the error list's model and forwards the chooser, the scroll bar and the
// minimise and close labels to it; the model decides when it shows. The
// model must outlive it.
class Err1 : public QWidget {
  Q_OBJECT
 public:
  explicit Err1(printing::Err1& model, QWidget* owner = nullptr);
  ~Err1() override;

  QLabel* La() const { return m_la; }
  QLabel* L() const { return m_l; }
  QLabel* Label1() const { return m_label1; }
  QLabel* footer(int index) const { return m_footers[static_cast<std::size_t>(index)]; }
  QComboBox* C1() const { return m_c1; }
  QScrollBar* VScroll1() const { return m_vscroll1; }
  QLabel* Label2() const { return m_label2; }
  QLabel* Label3() const { return m_label3; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void build();
  void showTexts();
  void showFontSize();
  void showScroll();
  void showShown();
  void paintCornerLabels(QLabel* hovered);

  printing::Err1& m_model;
  QLabel* m_la = nullptr;
  QLabel* m_label1 = nullptr;
  QWidget* m_picture1 = nullptr;
  QLabel* m_l = nullptr;
  QScrollBar* m_vscroll1 = nullptr;
  QComboBox* m_c1 = nullptr;
  std::array<QLabel*, 4> m_footers{};
  QLabel* m_label3 = nullptr;  // "__": minimise
  QLabel* m_label2 = nullptr;  // "X": close
  ScopedConnection m_modelConnection;
};

}  // namespace kelvane::printing::ui
