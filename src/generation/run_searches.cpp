/*
 * Runs class-day order searches and answers the search's callbacks for a run. The
 * ClassDayOrderSearch is built once over the document's grid, the run's lessons and the
 * permutation table. Every search passes this object as its hooks, so the gauge, message-pass,
 * clash-naming and partner callbacks all run inside the search. ReorderPartnerClassDay stores its
 * outcome in the run's PartnerReorderResult and also returns it.
 */
#include "generation/run_searches.h"

#include <string>

#include "common/text_value.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/form0.h"
#include "grid/class_day_codes.h"

namespace kelvane::generation {
namespace {

// The pause is taken only when the shown order percentage changes, so a run of equal percentages
// does not slow the search.
constexpr double kGaugePause = 0.01;
constexpr std::u16string_view kFullGauge = u"100 %";
constexpr std::u16string_view kDayNameSeparator = u":   ";

}  // namespace

RunSearches::RunSearches(ArrangementContext& context)
    : m_context(context),
      m_search(context.document.grid, context.lessons, context.document.permutationTable) {}

SearchOutcome RunSearches::search(grid::ClassDay classDay, const OrderSearchVariant& variant) {
  return m_search.run(classDay, variant, *this);
}

std::optional<PartnerResult> RunSearches::ReorderPartnerClassDay(grid::CellIndex cell) {
  ArrangementRun& run = m_context.run;
  // Starts as Kept, which is also the value left stored when the search reports the run closed.
  run.PartnerReorderResult = PartnerResult::Kept;
  m_context.ports.host.setRecountFlag(false);
  const int day = cell.day();
  // The day's first cell plus the cell's offset within its period, so any period of one column on
  // one day leads to the same class-day.
  const grid::ClassDay classDay(
      grid::CellIndex(day * grid::kCellsPerDay + cell.value() % grid::kCellsPerPeriod));
  // NothingToOrder counts as Kept; only Exhausted becomes Restored.
  switch (m_search.run(classDay, kPartnerSearch, *this)) {
    case SearchOutcome::NothingToOrder:
    case SearchOutcome::Kept:
      run.PartnerReorderResult = PartnerResult::Kept;
      break;
    case SearchOutcome::Exhausted:
      run.PartnerReorderResult = PartnerResult::Restored;
      break;
    case SearchOutcome::Closed:
      return std::nullopt;
  }
  return run.PartnerReorderResult;
}

bool RunSearches::orderTried(int tried, int firstLine, int lastLine) {
  Form0& form0 = m_context.form0;
  // One lesson has a single order: the percentage cannot be computed and the
  // gauge keeps its text.
  long long shown = 0;
  if (lastLine > firstLine) {
    shown = orderGaugePercent(tried, firstLine, lastLine);
    // At least two digits, then " %"; built without allocating.
    char16_t caption[24];
    // The caption is filled from the end of the buffer backwards: shown 7 gives "7" and then the
    // padding "0", making "07 %"; 100 gives "100 %".
    std::size_t start = sizeof caption / sizeof caption[0];
    caption[--start] = u'%';
    caption[--start] = u' ';
    long long rest = shown;
    do {
      caption[--start] = static_cast<char16_t>(u'0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    if (shown < 10) caption[--start] = u'0';
    const std::u16string_view text(caption + start, sizeof caption / sizeof caption[0] - start);
    if (form0.Label2() != text) form0.setLabel2(text);
  } else {
    // With no percentage to compute, the gauge's current text is read back so the comparison below
    // still has a value.
    shown = valueOfText(form0.Label2());
  }
  bool live = true;
  if (shown != m_context.run.LastShownPercent) live = m_context.pause(kGaugePause);
  m_context.run.LastShownPercent = shown;
  return live;
}

bool RunSearches::processMessages() { return m_context.processMessages(); }

void RunSearches::showFullGauge() { m_context.form0.setLabel2(kFullGauge); }

void RunSearches::clashMet(grid::ClassDay classDay) {
  const grid::CellIndex first = classDay.first();
  const int day = first.day();
  const std::u16string& item = m_context.document.classDayCodes.item(
      day, m_context.shape.naming, grid::ClassSlot(first.column(), first.section()));
  std::u16string caption = m_context.shape.dayCaptions[static_cast<std::size_t>(day)];
  caption += kDayNameSeparator;
  caption += grid::classDayItemName(item);
  m_context.form0.setL8(caption);
}

std::optional<PartnerResult> RunSearches::reorderPartner(grid::CellIndex partnerCell) {
  return ReorderPartnerClassDay(partnerCell);
}

}  // namespace kelvane::generation
