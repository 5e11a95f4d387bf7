#pragma once

#include "grid/colors.h"
#include "mainwindow/status_colors.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// A class total over the limit blinks red against white; any other colour
// (the normal one is ClassTotalNormalColor, not white) stays.
constexpr grid::Color blinkedClassTotalColor(grid::Color color) {
  if (color == RedColor) return WhiteColor;
  if (color == WhiteColor) return RedColor;
  return color;
}

// The main window's tick blinks two marks of the register window: the entered
// total `Form2.Text6` and the class totals `Form2.T`(1..72) of the workload
// summary. Their colours live in the register window's own state, which
// draws them. Owned by the main window's recount.
class RegisterTotalsBlink {
 public:
  // The register window's state and its summary, which is built after the
  // main window; nothing blinks without them. Each must outlive its
  // attachment; nullptr detaches.
  void setForm(reg::RegisterForm* form) { m_form = form; }
  void setSummary(reg::WorkloadSummary* summary) { m_summary = summary; }

  // The tick's step while the recount flag is on: yellow while nothing is
  // declared; otherwise red (more entered than declared) or green (exactly
  // all) against yellow.
  void blinkEnteredTotal(long long declaredTotal, long long enteredTotal);
  // While the main window is disabled: every shown class total that is red
  // turns white and every white one red.
  void blinkClassTotals();

 private:
  reg::RegisterForm* m_form = nullptr;
  reg::WorkloadSummary* m_summary = nullptr;
};

}  // namespace kelvane::mainwindow
