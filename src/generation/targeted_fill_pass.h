#pragma once

#include <optional>

#include "generation/fwd.h"
#include "grid/cell_index.h"

namespace kelvane::generation {

// `SameDayRule`: whether a class-day holding sameSubject lessons of a row's
// subject among its first periodsPerDay periods may take one more. The rule
// holds back when the week has at least as many working days as the share,
// or when repeating a subject on a day is not allowed; it then allows a
// class-day only while periodsPerDay x sameSubject stays below the share.
bool SameDayRule(int share, int sameSubject, int periodsPerDay, int workingDays,
                 bool allowSameDayRepeat);

// `TargetedFillPass` (School1.Timer19): one row with lessons left per tick,
// in processing order. From the cell where the last scan stopped it walks
// the row's class-days, puts the subject into the first free period of one,
// and keeps it there when an order of that class-day clashes with no one;
// each attempt is followed by a recount that removes whatever still clashes.
// After the last row it pauses, removes every lesson still in a clash or
// without a teacher, and starts the make-room pass.
class TargetedFill {
 public:
  TargetedFill(ArrangementContext& context, RunSearches& searches, EngineRecount& recount)
      : m_context(context), m_searches(searches), m_recount(recount) {}

  void TargetedFillPass();

 private:
  enum class Attempt { LeaveClassDay, EndTick, Closed };

  // The row's class-day that holds the cell, if the cell lies in one.
  std::optional<grid::ClassDay> classDayOfRow(int row, grid::CellIndex cell) const;
  Attempt tryClassDay(grid::ClassDay classDay, int row, int remaining, int& placed);
  void endOfPass();

  ArrangementContext& m_context;
  RunSearches& m_searches;
  EngineRecount& m_recount;
};

}  // namespace kelvane::generation
