#pragma once

#include <QWidget>

class QLabel;

namespace kelvane {

// The main window: a borderless frame whose title bar is drawn from labels.
// The weekly grid, the row list and the tool panels are placed into it by the
// layout; until then its grid area is empty.
class School1 : public QWidget {
  Q_OBJECT
 public:
  explicit School1(QWidget* parent = nullptr);

  QWidget* gridArea() const { return m_gridArea; }

 private:
  QLabel* m_label4 = nullptr;   // the window caption, shown in place of a title bar
  QLabel* m_label14 = nullptr;  // "X": the exit command
  QWidget* m_gridArea = nullptr;
};

}  // namespace kelvane
