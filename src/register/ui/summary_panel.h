#pragma once

#include <QWidget>

#include <array>

#include "grid/cell_index.h"
#include "register/fwd.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace kelvane::reg::ui {

// The workload summary's two panels, shown in place of the register table:
// each class-section's lesson total under its letter, and the teachers'
// lessons as lines with the locate switch and the teacher count.
class SummaryPanel : public QWidget {
  Q_OBJECT
 public:
  SummaryPanel(WorkloadSummary& summary, QWidget* parent);

  void showSummary();
  // The total labels' back colours alone, as the main window's tick blinks them.
  void showClassTotalColors();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WorkloadSummary& m_summary;
  std::array<QLabel*, grid::kClassSlotCount> m_totals{};
  std::array<QLabel*, grid::kClassSlotCount> m_letters{};
  QListWidget* m_list8 = nullptr;
  QCheckBox* m_check2 = nullptr;
  QLabel* m_label30 = nullptr;
};

}  // namespace kelvane::reg::ui
