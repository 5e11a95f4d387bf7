#include "mainwindow/register_totals_blink.h"

namespace kelvane::mainwindow {

RegisterTotalsBlink::RegisterTotalsBlink() {
  m_classTotalColor.fill(ClassTotalNormalColor);
  m_classTotalShown.fill(true);
}

void RegisterTotalsBlink::setClassTotalColor(grid::ClassSlot slot, grid::Color color) {
  assignAndNotify(m_classTotalColor[index(slot)], color, m_changed,
                  RegisterTotalsChange::ClassTotals);
}

void RegisterTotalsBlink::setClassTotalShown(grid::ClassSlot slot, bool shown) {
  assignAndNotify(m_classTotalShown[index(slot)], shown, m_changed,
                  RegisterTotalsChange::ClassTotals);
}

void RegisterTotalsBlink::blinkEnteredTotal(long long declaredTotal, long long enteredTotal) {
  grid::Color& color = m_enteredTotalColor;
  const grid::Color before = color;
  if (declaredTotal == 0 || color != YellowColor) {
    color = YellowColor;
  } else {
    // The register keeps its remaining total at declared - entered itself.
    if (declaredTotal < enteredTotal) color = RedColor;
    if (declaredTotal - enteredTotal == 0) color = GreenColor;
  }
  if (color != before) m_changed.notify(RegisterTotalsChange::EnteredTotal);
}

void RegisterTotalsBlink::blinkClassTotals() {
  bool changed = false;
  for (std::size_t k = 0; k < m_classTotalColor.size(); ++k) {
    if (!m_classTotalShown[k]) continue;
    grid::Color& color = m_classTotalColor[k];
    const grid::Color blinked = blinkedClassTotalColor(color);
    changed = changed || blinked != color;
    color = blinked;
  }
  if (changed) m_changed.notify(RegisterTotalsChange::ClassTotals);
}

}  // namespace kelvane::mainwindow
