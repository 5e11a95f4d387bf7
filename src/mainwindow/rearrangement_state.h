#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"

namespace kelvane::mainwindow {

// The class-day a header click asks to re-arrange.
struct RearrangeTarget {
  int day = 0;            // the day row 0..5
  grid::CellIndex first;  // its period-0 cell
  int columnId = 0;       // panel + 36 x grade column, 0..323
  friend bool operator==(const RearrangeTarget&, const RearrangeTarget&) = default;
};

inline constexpr int kColumnIdCount = 433;
inline constexpr std::u16string_view kRearrangeQuestion =
    u"ئايه دهتهويَت ئالَو گۆڕى به وانهكانى ههلَت بژاردووه بكهم ";
inline constexpr std::u16string_view kRearrangeTitle = u"ئالَوگوَر كردن";
inline constexpr std::u16string_view kRestingPercent = u"00 %";
// `Label29`, the progress bar, at 100 %; it grows with the percentage shown.
inline constexpr double kBarTwipsPerPercent = 14.1;

enum class RearrangementChange { Box, Percent, Enabled };

// The main window's side of the class-day re-arrangement: the grade-column
// headers' release that asks and starts `Timer13`, the target it leaves,
// `ColumnSearchDirection`, the progress box `Picture2` with its percentage
// `Label27`, its cancel `Label41`, and whether the day panels and the row
// list take clicks. The search itself is the tick of `Timer13`, which the
// arrangement engine's level handles. Owned by the main window's core.
class RearrangementState {
 public:
  RearrangementState(grid::TimetableGrid& grid, MessageBoxes& messageBoxes, Scheduler& scheduler,
                     StatusTotals& status);

  // `Saf1`..`Saf9` MouseUp: header number 1..9 over panel 0..35.
  void HeaderMouseUp(int headerNumber, int panel);
  // `Label41` MouseUp: stops `Timer13`, which the search reads as cancel.
  void Label41MouseUp();

  const std::optional<RearrangeTarget>& target() const { return m_target; }
  // Non-zero: the next search of the column walks ascending.
  int ColumnSearchDirection(int columnId) const {
    return m_directions[static_cast<std::size_t>(columnId)];
  }
  // Flips the column's direction; true when this search walks ascending.
  bool takeDirection(int columnId);
  void resetColumnSearchDirections();

  bool Picture2Visible() const { return m_boxShown; }
  void setPicture2Visible(bool shown);
  const std::u16string& Label27() const { return m_label27; }
  void setLabel27(std::u16string_view text);
  // `Label29`'s width in twips, from the number `Label27` starts with.
  int Label29Width() const;
  // The day panels `PI` and the row list `List1` take clicks.
  bool panelsEnabled() const { return m_panelsEnabled; }
  void setPanelsEnabled(bool enabled);

  const Signal<RearrangementChange>& changed() const { return m_changed; }

 private:
  grid::TimetableGrid& m_grid;
  MessageBoxes& m_messageBoxes;
  Scheduler& m_scheduler;
  StatusTotals& m_status;
  std::optional<RearrangeTarget> m_target;
  std::array<int, kColumnIdCount> m_directions;
  bool m_boxShown = false;
  std::u16string m_label27{kRestingPercent};
  bool m_panelsEnabled = true;
  Signal<RearrangementChange> m_changed;
};

}  // namespace kelvane::mainwindow
