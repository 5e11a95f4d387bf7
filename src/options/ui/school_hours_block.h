#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

#include "common/observer.h"
#include "options/school_hours_editor.h"
#include "options/school_options.h"

class QLabel;

namespace kelvane::options::ui {

// A spinner of the school hours: an upper and a lower arrow. The upper
// arrow gives StepBack, the lower StepForward; between presses it rests.
class SpinnerArrows : public QWidget {
  Q_OBJECT
 public:
  explicit SpinnerArrows(QWidget* parent);

  std::function<void(int value)> onStep;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int m_pressed = kSpinnerRest;
  // Held down, an arrow steps again and again, as a scroll bar's does.
  QTimer* m_repeat = nullptr;
};

// The school-hours block of the options window: for each day row its caption,
// the from-group and the to-group of caption cells, each group with its
// spinner. It draws the captions from the options and the spinner targets
// from the editor, and forwards clicks and spinner steps to the editor. Both
// must outlive it.
class SchoolHoursBlock : public QWidget {
  Q_OBJECT
 public:
  SchoolHoursBlock(SchoolHoursEditor& editor, const SchoolOptions& options, QWidget* parent);

  QLabel* cell(int row, int cell) const;
  // VScroll1 (from) or VScroll2 (to) of a row.
  SpinnerArrows* spinner(int row, bool toGroup) const;

 private:
  void build();
  void showRow(int row);

  SchoolHoursEditor& m_editor;
  const SchoolOptions& m_options;
  std::array<std::array<QLabel*, kSchoolHoursFieldCount>, kSchoolHoursRowCount> m_cells{};
  std::array<std::array<SpinnerArrows*, 2>, kSchoolHoursRowCount> m_spinners{};
  ScopedConnection m_optionsConnection;
  ScopedConnection m_targetsConnection;
};

}  // namespace kelvane::options::ui
