#pragma once

#include <array>
#include <optional>
#include <string>

#include "generation/arrangement_run.h"
#include "generation/fwd.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"

namespace kelvane::generation {

// Which way the lines of the table's group are walked.
enum class LineOrder { LastToFirst, FirstToLast };

// The points where the program's order searches differ. Everything else is
// one search: the class-day's periods that are not blocked hold its lessons
// (free periods included); each order of the table's group for their number
// puts lesson j into the j-th of those periods, so a blocked period never
// moves; an order stands when no teacher stands twice in a shown cell of any
// period of the day row, clashes between two other class-sections included.
struct OrderSearchVariant {
  LineOrder lineOrder;
  // At the first clash of the search the class-day on the other side of the
  // clash (or the class-day of cell 0) is re-ordered once; when an order of
  // that class-day stands, the clashing order stands too.
  bool partnerAtFirstClash;
  // Window messages are processed ten times after every order tried.
  bool processMessagesAfterEachOrder;
  // An order kept after more than one was tried shows "100 %".
  bool fullGaugeWhenKept;
  // A clash names the class-day on the progress window.
  bool namesClashingClassDay;
  // An ascending walk starts this many lines into the group, when the group
  // has lines past them; otherwise it walks the whole group.
  int ascendingLinesSkipped = 0;
};

// `PermutationRepairSweep`.
inline constexpr OrderSearchVariant kSweepSearch{LineOrder::LastToFirst, false, false, true, true};
// `ReorderPartnerClassDay`.
inline constexpr OrderSearchVariant kPartnerSearch{LineOrder::LastToFirst, false, true, false,
                                                   false};
// `TargetedFillPass`.
inline constexpr OrderSearchVariant kTargetedFillSearch{LineOrder::FirstToLast, true, true, true,
                                                        false};
// `MakeRoomPass`.
inline constexpr OrderSearchVariant kMakeRoomSearch{LineOrder::LastToFirst, false, false, true,
                                                    false};
// `ClassDayRearrangement`, whose walk alternates per column.
constexpr OrderSearchVariant rearrangementSearch(LineOrder lineOrder) {
  return {lineOrder, false, false, false, false, 2};
}

// The order gauge's percentage: tried x 100 / (lastLine - firstLine) to the
// nearest whole number, halves to even, so the last line of a group shows
// more than 100. The group must hold more than one line.
long long orderGaugePercent(int tried, int firstLine, int lastLine);
// The gauge's caption: at least two digits, then " %".
std::u16string orderGaugeText(long long percent);

enum class SearchOutcome {
  NothingToOrder,  // every period blocked
  Kept,            // an order stands in the grid
  Exhausted,       // every order clashed; the class-day is as it was
  Closed,          // the run closed meanwhile; the class-day is as it was
};

// The run's side of a search.
class OrderSearchHooks {
 public:
  virtual ~OrderSearchHooks() = default;
  // Before the tried-th order is placed: the order gauge and the pause that
  // comes with a change of its percentage. False once the run has closed.
  virtual bool orderTried(int tried, int firstLine, int lastLine) = 0;
  // Ten passes of the window messages. False once the run has closed.
  virtual bool processMessages() = 0;
  virtual void showFullGauge() = 0;
  virtual void clashMet(grid::ClassDay classDay) = 0;
  // `ReorderPartnerClassDay` of the class-day whose period-0 cell is given,
  // while the order that clashed stands in the grid. Nothing once the run
  // has closed.
  virtual std::optional<PartnerResult> reorderPartner(grid::CellIndex partnerCell) = 0;
};

// `ClassDayOrderSearch` over the lesson model's counts: an order is tested
// in time proportional to its lessons, whatever the number of columns, and
// the grid is written only for the order that stands (and for the order in
// place while a partner is re-ordered).
class ClassDayOrderSearch {
 public:
  // All three must outlive the search.
  ClassDayOrderSearch(grid::TimetableGrid& grid, const LessonModel& lessons,
                      const grid::PermutationTable& table);

  SearchOutcome run(grid::ClassDay classDay, const OrderSearchVariant& variant,
                    OrderSearchHooks& hooks);

  // Whether an order clashes, answered as a scan of all pairs would: for
  // tests. order[j] is the digit of lesson j.
  bool orderClashes(grid::ClassDay classDay, const std::array<int, grid::kPeriodCount>& order);

 private:
  struct Lessons {
    int count = 0;
    std::array<int, grid::kPeriodCount> periods{};  // the periods not blocked
    std::array<std::u16string, grid::kPeriodCount> texts;
    std::array<int, grid::kPeriodCount> teachers{};
  };

  void compact(grid::ClassDay classDay, Lessons& lessons) const;
  void computeMasks(grid::ClassDay classDay, const Lessons& lessons);
  int clashPeriods(const Lessons& lessons, const char* digits) const;
  grid::CellIndex partnerCell(grid::ClassDay classDay, const Lessons& lessons, const char* digits,
                              int clashMask) const;
  void place(grid::ClassDay classDay, const Lessons& lessons, const char* digits);
  void writeCaptions(grid::ClassDay classDay);

  grid::TimetableGrid& m_grid;
  const LessonModel& m_lessons;
  const grid::PermutationTable& m_table;
  // Per lesson, the periods in which its teacher already stands elsewhere;
  // and the periods where two other cells clash whatever the order.
  std::array<int, grid::kPeriodCount> m_busyPeriods{};
  int m_fixedClashes = 0;
};

}  // namespace kelvane::generation
