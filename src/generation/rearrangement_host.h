#pragma once

#include <optional>
#include <string_view>

#include "generation/arrangement_host.h"
#include "grid/fwd.h"
#include "mainwindow/rearrangement_state.h"

namespace kelvane::generation {

// The main window as the class-day re-arrangement (`Timer13`) sees it: the
// target the grade-column header asked for, the progress box `Picture2`, the
// recount request and the few hand-tool states the re-arrangement resets.
// The main window implements it; the re-arrangement reaches its controls in
// no other way.
class RearrangementHost {
 public:
  virtual ~RearrangementHost() = default;

  // The school's shape with the sections the recount compares and the day
  // captions `Lab`.
  virtual ArrangementShape shape() const = 0;
  // The cells' class keys and the order table `List2` (none until the main
  // window read it), for the order search.
  virtual const grid::CellClassKeys& classKeys() const = 0;
  virtual const std::optional<grid::PermutationTable>& orderTable() const = 0;

  // The class-day the header's release chose, or none.
  virtual std::optional<mainwindow::RearrangeTarget> target() const = 0;
  // Flips the column's `ColumnSearchDirection`; true when this search walks
  // ascending.
  virtual bool takeSearchDirection(int columnId) = 0;
  // `Label27`, the progress box's percentage.
  virtual void setProgressCaption(std::u16string_view caption) = 0;
  virtual void hideProgressBox() = 0;
  // The day panels and the row list take clicks again.
  virtual void enablePanels() = 0;

  // `RecountRequest`'s flag and countdown.
  virtual void setRecountFlag(bool on) = 0;
  virtual void setRecountCountdown(int ticks) = 0;
  // `PendingRecount`: the next cell click asks for a recount.
  virtual void setPendingRecount() = 0;

  // `SavedListIndex`: the row list's selection, kept for after the search.
  virtual void saveRowListIndex() = 0;
  // Ticks the teacher-lessons box `Check1`; its click handling runs.
  virtual void tickTeacherLessonsBox() = 0;

  // The swap tool's popup `Picture11` hides; after a kept order its picks,
  // strip and back button are reset.
  virtual void hideSwapPopup() = 0;
  virtual void resetSwapPicks() = 0;
};

}  // namespace kelvane::generation
