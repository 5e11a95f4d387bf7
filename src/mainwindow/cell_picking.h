#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// `Label15` until the first pick.
inline constexpr std::u16string_view kLabel15DesignCaption = u"نيه";

// The two controls of a cell: its lesson box `T` and the teacher label `L`.
enum class CellControl { LessonBox, TeacherLabel };

// What the window does with the cell after a release: focus it, and select
// its whole text when asked.
struct CellFocus {
  grid::CellIndex cell;
  bool selectText = false;
  friend bool operator==(const CellFocus&, const CellFocus&) = default;
};

// Marks the class-section of the anchor, its 42 period cells over the week,
// as swap candidates, except the row-list matches and the blocked cells.
void PaintSwapCandidates(grid::TimetableGrid& grid, grid::CellIndex anchor);

// What cell picking reads and writes. Nothing here is owned.
struct CellPickingTargets {
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const grid::ClassDayCodes& classDayCodes;  // `L2`, built by the window's load
  const grid::CellClassKeys& keys;
  const SchoolShape& shape;  // the class group
  Picks& picks;
  RecountRequest& recountRequest;
  RowStatusList& rowList;
  StatusTotals& status;  // the please-wait box
  SwapToolHooks& swapTool;
  const DayLabels& dayLabels;  // the day headers, as the days off name them
  ChromeLooks& chrome;         // its about menu closes
};

enum class CellPickingChange { Label15 };

// Picking a cell of the grid with the mouse: a click on a cell's lesson box or
// teacher label makes it the `SelectedCell`, marks its teacher label and names
// day, class-section and period in `Label15`; the release selects the cell's
// register row in the row list and focuses the cell. The swap tool's part of
// both goes through its hooks.
class CellPicking {
 public:
  explicit CellPicking(const CellPickingTargets& targets) : m_targets(targets) {}

  // `T.Click` and `L.Click`.
  void CellClick(grid::CellIndex cell);
  // `T.MouseUp` and `L.MouseUp`, any button. None when the cell keeps the
  // focus as it has it (a release on a free cell).
  std::optional<CellFocus> CellMouseUp(grid::CellIndex cell, CellControl control);

  // The status of the picked cell, the day, the class-section and the period.
  const std::u16string& Label15() const { return m_label15; }

  const Signal<CellPickingChange>& changed() const { return m_changed; }

 private:
  void markSelectedLabel(grid::CellIndex cell);
  void setLabel15(std::u16string_view text);

  CellPickingTargets m_targets;
  std::u16string m_label15{kLabel15DesignCaption};
  Signal<CellPickingChange> m_changed;
};

}  // namespace kelvane::mainwindow
