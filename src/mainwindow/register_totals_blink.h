#pragma once

#include <array>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"
#include "mainwindow/status_colors.h"

namespace kelvane::mainwindow {

// A class total over the limit blinks red against white; any other colour
// (the normal one is ClassTotalNormalColor, not white) stays.
constexpr grid::Color blinkedClassTotalColor(grid::Color color) {
  if (color == RedColor) return WhiteColor;
  if (color == WhiteColor) return RedColor;
  return color;
}

enum class RegisterTotalsChange { EnteredTotal, ClassTotals };

// The register window's totals that blink on the main window's tick: the
// class totals `Form2.T`(1..72) and the entered total `Form2.Text6`. Owned by
// the main window's recount.
class RegisterTotalsBlink {
 public:
  RegisterTotalsBlink();

  grid::Color classTotalColor(grid::ClassSlot slot) const { return m_classTotalColor[index(slot)]; }
  bool classTotalShown(grid::ClassSlot slot) const { return m_classTotalShown[index(slot)]; }
  void setClassTotalColor(grid::ClassSlot slot, grid::Color color);
  void setClassTotalShown(grid::ClassSlot slot, bool shown);
  grid::Color enteredTotalColor() const { return m_enteredTotalColor; }

  // The tick's step while the recount flag is on: yellow while nothing is
  // declared; otherwise red (more entered than declared) or green (exactly
  // all) against yellow.
  void blinkEnteredTotal(long long declaredTotal, long long enteredTotal);
  // While the main window is disabled: every shown class total that is red
  // turns white and every white one red.
  void blinkClassTotals();

  const Signal<RegisterTotalsChange>& changed() const { return m_changed; }

 private:
  static std::size_t index(grid::ClassSlot slot) {
    return static_cast<std::size_t>(slot.itemIndex());
  }

  std::array<grid::Color, grid::kClassSlotCount> m_classTotalColor;
  std::array<bool, grid::kClassSlotCount> m_classTotalShown;
  grid::Color m_enteredTotalColor = YellowColor;
  Signal<RegisterTotalsChange> m_changed;
};

}  // namespace kelvane::mainwindow
