#pragma once

#include <vector>

#include "generation/fwd.h"
#include "grid/cell_index.h"

namespace kelvane::generation {

// How the class-days of a row's class-section stand for making room, looking
// only at their first periods-per-day periods.
struct MakeRoomDays {
  // Full days without the subject (enough of it), in day order.
  std::vector<grid::ClassDay> full;
  // Days with the subject and a free period: those with exactly one free
  // period first, then those with more, each group in day order.
  std::vector<grid::ClassDay> receiving;
};

// `MakeRoomPass` (School1.Timer20): one row list line per tick. For a row
// still missing lessons it moves a lesson from a full day that lacks the
// row's subject to a day of the same class-section that has the subject and
// a free period (and not that lesson yet), keeps the move when an order of
// the receiving class-day clashes with no one, and so frees a period for the
// next fill pass. At its end it starts the next fill cycle or, after the
// third, the repair sweep.
class MakeRoom {
 public:
  MakeRoom(ArrangementContext& context, RunSearches& searches, EngineRecount& recount)
      : m_context(context), m_searches(searches), m_recount(recount) {}

  void MakeRoomPass();

  // The days of the row's class-section (its last ticked class slot).
  MakeRoomDays classifyDays(int row) const;

 private:
  enum class Attempt { Done, Closed };

  Attempt attemptMove(int row);
  void endOfPass();

  ArrangementContext& m_context;
  RunSearches& m_searches;
  EngineRecount& m_recount;
};

}  // namespace kelvane::generation
