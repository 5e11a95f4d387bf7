#pragma once
#include "generation/fwd.h"

namespace kelvane::generation {

// `PermutationRepairSweep` (School1.Timer11): each tick takes the next
// class-day that has a period not blocked and keeps the first order of its
// lessons under which no teacher stands twice in a period of the day row. A
// sweep over every class-day ends with a pause (from quality 1 on), then
// either the run's result, when the budget of class-days is used up, or the
// fill passes. A tick that finds no lesson left starts the finish.
class RepairSweep {
 public:
  RepairSweep(ArrangementContext& context, RunSearches& searches, RunEnd& runEnd)
      : m_context(context), m_searches(searches), m_runEnd(runEnd) {}

  void PermutationRepairSweep();

 private:
  // Repair budget in class-days: (quality index + 1) x 324.
  int budget() const;
  void showProgress();
  // The run closed in a pause or a search of this tick.
  void closedMeanwhile(bool inSearch);

  ArrangementContext& m_context;
  RunSearches& m_searches;
  RunEnd& m_runEnd;
};

}  // namespace kelvane::generation
