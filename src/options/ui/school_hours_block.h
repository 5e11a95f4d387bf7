#pragma once

#include <QWidget>

#include <array>

#include "common/observer.h"
#include "options/school_options.h"

class QLabel;
class QScrollBar;

namespace kelvane::options {
class SchoolHoursEditor;
}

namespace kelvane::options::ui {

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
  QScrollBar* spinner(int row, bool toGroup) const;

 private:
  void build();
  void showRow(int row);

  SchoolHoursEditor& m_editor;
  const SchoolOptions& m_options;
  std::array<std::array<QLabel*, kSchoolHoursFieldCount>, kSchoolHoursRowCount> m_cells{};
  std::array<std::array<QScrollBar*, 2>, kSchoolHoursRowCount> m_spinners{};
  ScopedConnection m_optionsConnection;
  ScopedConnection m_targetsConnection;
};

}  // namespace kelvane::options::ui
