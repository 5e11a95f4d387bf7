#pragma once

#include <string_view>

#include "grid/timetable_grid.h"

namespace kelvane {
class Scheduler;
}
namespace kelvane::mainwindow {
struct School1State;
}

namespace kelvane::mainwindow {

struct School1Status;

// The box a key in a grid cell shows while the register holds no rows.
inline constexpr std::u16string_view kEmptyRegisterMessage =
    u"ناوى ماموستايان له ناو كليَشهى ماموستايان نيه , ناوى ماموستاكان و وانهكانى داخيلكه پاشان "
    u"وانهكان دابـرِيَژه";
inline constexpr std::u16string_view kEmptyRegisterTitle = u"ههلَه";

// Recount ticks after which a cell change re-arms the recount.
inline constexpr int kRearmTickCount = 120;
inline constexpr int kRearmDelay = 1000;

enum class CellKeyDecision {
  EmptyRegister,  // show the message; the key is refused
  Refused,        // a blocked cell takes no key
  Typed,          // the key goes through the key map into the cell
};

// What a key typed into a cell does: every key in every cell shows the
// message while the register is empty; a blocked cell, told by its colour,
// refuses keys.
CellKeyDecision decideCellKey(const grid::GridCell& cell, bool registerEmpty);

// The grid's cell-change handling: every write of a lesson text, by whoever
// writes it, comes here. While generation writes (flag "NO") it only delays
// the recount; while the main window starts or a print job runs it only shows
// the please-wait box; otherwise it recolours the cell, remembers it and asks
// for a recount on the next tick (the third during the day-by-day pass).
class CellChangeHandling final : public grid::CellChangeHandler {
 public:
  // Everything given must outlive the handling.
  CellChangeHandling(grid::TimetableGrid& grid, mainwindow::School1State& state,
                     School1Status& status, Scheduler& scheduler);

  void cellTextChanged(grid::CellIndex cell) override;

 private:
  grid::TimetableGrid& m_grid;
  mainwindow::School1State& m_state;
  School1Status& m_status;
  Scheduler& m_scheduler;
};

}  // namespace kelvane::mainwindow
