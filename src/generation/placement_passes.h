#pragma once
#include "generation/fwd.h"

namespace kelvane::generation {

// The first three stages of a run, each the tick of its timer:
// `PrepareGridStep` (School1.Timer9) counts down, empties the grid and
// blocks each class-section's periods beyond its weekly total;
// `DayPlacementPass` (School1.Timer8) places one row of the processing order
// per tick on one day row at a time, in random period orders drawn per
// teacher, and recounts after each day; `RepairCountdownStep`
// (School1.Timer12) counts down again and starts the repair sweep.
class PlacementPasses {
 public:
  PlacementPasses(ArrangementContext& context, EngineRecount& recount)
      : m_context(context), m_recount(recount) {}

  void PrepareGridStep();
  void DayPlacementPass();
  void RepairCountdownStep();

 private:
  // The shared countdown on Form0.L6; true on the tick that finds "00".
  bool countdownReachedZero();
  void blockBeyondWeeklyTotals();
  void drawDayPatterns(int periodsPerDay);
  int placeLessons(int row, int remaining);
  void finishDay();

  ArrangementContext& m_context;
  EngineRecount& m_recount;
};

}  // namespace kelvane::generation
