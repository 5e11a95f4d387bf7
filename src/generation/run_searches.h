#pragma once

#include <optional>

#include "generation/class_day_order_search.h"
#include "generation/fwd.h"

namespace kelvane::generation {

// The order searches of a run with the run's side of them: the order gauge
// `Form0.Label2` with its pauses, the message passes, the clash naming on
// `Form0.L8` and `ReorderPartnerClassDay`.
class RunSearches final : private OrderSearchHooks {
 public:
  explicit RunSearches(ArrangementContext& context);

  SearchOutcome search(grid::ClassDay classDay, const OrderSearchVariant& variant);

  // `ReorderPartnerClassDay`: searches the class-day whose period-0 cell is
  // given (or, for a cell of another period, the class-day of that cell's
  // column on its day row) and leaves the outcome in PartnerReorderResult.
  // Nothing when the run closed meanwhile.
  std::optional<PartnerResult> ReorderPartnerClassDay(grid::CellIndex cell);

 private:
  bool orderTried(int tried, int firstLine, int lastLine) override;
  bool processMessages() override;
  void showFullGauge() override;
  void clashMet(grid::ClassDay classDay) override;
  std::optional<PartnerResult> reorderPartner(grid::CellIndex partnerCell) override;

  ArrangementContext& m_context;
  ClassDayOrderSearch m_search;
};

}  // namespace kelvane::generation
