#pragma once
#include "generation/fwd.h"

namespace kelvane::generation {

// How a run ends: `FinishArrangementStep` (School1.Timer22) runs the bar up
// to 100 % when no lesson is left, `ShowRunResult` shows the lessons left
// and the time taken, `CancelArrangement` (the close button, Esc) and its
// Ctrl+K twin close the progress window, and `EndArrangementRun`
// (Form0.Timer1) writes the grid snapshot and hands the main window back.
//
// A run has one life: closing the window stops every timer of the run at
// once, its countdowns and the finish included, and no pass touches the
// grid or the progress window afterwards.
class RunEnd {
 public:
  explicit RunEnd(ArrangementContext& context) : m_context(context) {}

  void FinishArrangementStep();
  // budgetUsed: the repair sweep used up the quality budget.
  void ShowRunResult(bool budgetUsed);
  void CancelArrangement();
  // The close button's key press; only Ctrl+K (character code 11) acts.
  void Command1KeyPress(int keyAscii);
  void EndArrangementRun();
  // School1.Timer26: the blocking rule half a second after the close button.
  void applySchoolRuleAfterRun();

 private:
  // Ends the run's life and stops all of its timers.
  void closeRun();

  ArrangementContext& m_context;
};

}  // namespace kelvane::generation
