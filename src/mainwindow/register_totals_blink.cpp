/*
 * Flips the register window's blink colours once per tick: the entered total's back colour and
 * each class total's. Each colour is read from the register window's state and written back to it,
 * and nothing happens until that state is attached.
 */
#include "mainwindow/register_totals_blink.h"

#include <array>

#include "register/register_form.h"
#include "register/workload_summary.h"

namespace kelvane::mainwindow {

void RegisterTotalsBlink::blinkEnteredTotal(long long declaredTotal, long long enteredTotal) {
  if (m_form == nullptr) return;
  grid::Color color = m_form->enteredTotalBackColor();
  // A non-yellow colour returns to yellow first, so the mark alternates yellow with red or green.
  if (declaredTotal == 0 || color != YellowColor) {
    color = YellowColor;
  } else {
    // The register keeps its remaining total at declared - entered itself.
    if (declaredTotal < enteredTotal) color = RedColor;
    // With less entered than declared, neither test holds and the colour stays yellow.
    if (declaredTotal - enteredTotal == 0) color = GreenColor;
  }
  m_form->setEnteredTotalBackColor(color);
}

void RegisterTotalsBlink::blinkClassTotals() {
  if (m_summary == nullptr) return;
  std::array<grid::Color, grid::kClassSlotCount> colors{};
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const reg::ClassTotalLabel& label = m_summary->classTotal(grid::ClassSlot(k));
    // Hidden class totals keep their colour unchanged.
    colors[static_cast<std::size_t>(k - 1)] =
        label.visible ? blinkedClassTotalColor(label.backColor) : label.backColor;
  }
  m_summary->setClassTotalBackColors(colors);
}

}  // namespace kelvane::mainwindow
