#pragma once

#include <QFrame>

#include <array>

#include "grid/cell_index.h"
#include "register/fwd.h"

class QCheckBox;
class QLabel;

namespace kelvane::reg::ui {

// The register window's 72 class boxes, a row of sections per grade with the
// grade's caption. Clicks, Space and Enter on a box go to the entry; the boxes'
// ticks and colours are drawn from the form.
class ClassBoxGrid : public QFrame {
  Q_OBJECT
 public:
  ClassBoxGrid(const RegisterForm& form, RegisterEntry& entry, QWidget* parent);

  QCheckBox* box(grid::ClassSlot slot) const {
    return m_boxes[static_cast<std::size_t>(slot.itemIndex())];
  }

  void showBoxes();
  void showGradeCaptions();
  // The red lines that blink round the boxes.
  void showFrameLines(bool visible);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const RegisterForm& m_form;
  RegisterEntry& m_entry;
  std::array<QCheckBox*, grid::kClassSlotCount> m_boxes{};
  std::array<QLabel*, grid::kColumnCount> m_gradeCaptions{};
};

}  // namespace kelvane::reg::ui
