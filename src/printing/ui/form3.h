#pragma once

#include <QDialog>

#include <array>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "printing/fwd.h"

class QCheckBox;
class QColor;
class QComboBox;
class QLabel;

namespace kelvane::options::ui {
class FramedButton;
}

namespace kelvane::printing::ui {

// The print dialog: a borderless right-to-left window drawing the dialog's
// model (the printers, what to print, the grade rows and their class-section
// boxes, the count of picks) and forwarding every click to it. The model
// decides when it shows and hides. The model must outlive it.
class Form3 : public QDialog {
  Q_OBJECT
 public:
  explicit Form3(printing::Form3& model, QWidget* parent = nullptr);
  ~Form3() override;

  // Shows the window modally while the model says it is shown; returns when
  // a command has hidden it.
  void runModal();

  QComboBox* Combo1() const { return m_combo1; }
  QCheckBox* Check1() const { return m_check1; }
  QCheckBox* Check2() const { return m_check2; }
  QCheckBox* Check4() const { return m_check4; }
  QCheckBox* C1(int row) const { return m_rowBoxes[static_cast<std::size_t>(row)]; }
  QCheckBox* C(grid::ClassSlot slot) const {
    return m_sectionBoxes[static_cast<std::size_t>(slot.itemIndex())];
  }
  QLabel* Label1() const { return m_label1; }
  options::ui::FramedButton* Command0() const { return m_command0; }
  options::ui::FramedButton* Command1() const { return m_command1; }
  options::ui::FramedButton* Command2() const { return m_command2; }
  QLabel* Label14() const { return m_label14; }

 public slots:
  // Esc and the window manager's close: as the "X".
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* buildPicks();
  void showPrinters();
  void showChoices();
  void showPicks();
  void showCaptions();
  void showShown();
  // The commands' and the "X"'s captions as the pointer over the window
  // leaves them.
  void showCaptionsAtRest();
  void setCloseColor(const QColor& color);

  printing::Form3& m_model;
  QLabel* m_la0 = nullptr;
  QLabel* m_label14 = nullptr;
  QComboBox* m_combo1 = nullptr;
  QCheckBox* m_check1 = nullptr;
  QCheckBox* m_check2 = nullptr;
  QCheckBox* m_check3 = nullptr;
  QCheckBox* m_check4 = nullptr;
  std::array<QCheckBox*, grid::kColumnCount> m_rowBoxes{};
  std::array<QCheckBox*, grid::kClassSlotCount> m_sectionBoxes{};
  std::array<QLabel*, 2> m_trackHeadings{};  // `Image5`
  QLabel* m_label1 = nullptr;
  options::ui::FramedButton* m_command0 = nullptr;
  options::ui::FramedButton* m_command1 = nullptr;
  options::ui::FramedButton* m_command2 = nullptr;
  ScopedConnection m_modelConnection;
  ScopedConnection m_picksConnection;
};

}  // namespace kelvane::printing::ui
