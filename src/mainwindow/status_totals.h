#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "grid/colors.h"
#include "mainwindow/status_colors.h"

namespace kelvane::mainwindow {

// The totals line Label32: lead, declared total, " - ", placed, " = ",
// difference, suffix, one blank.
inline constexpr std::u16string_view kTotalsLead = u" گشت وانهكان ";
inline constexpr std::u16string_view kLessonsLeftSuffix = u" وانه ماوهتهوه";
inline constexpr std::u16string_view kTooManyLessonsSuffix = u" وانه زياد داخلكراوه";

// The totals line for a declared total (as typed) and the lessons placed.
std::u16string totalsLine(std::u16string_view declaredTotalText, int placedTotal);

enum class StatusChange {
  Totals,       // PlacedCount, PlacedTotal, Label21, Label32, the lessons left `Wana1`
  LessonsLeft,  // Label48 and the row list's colour; on every recount, changed or not
  Label32Look,  // the totals line's colours
  PleaseWait,   // P12 shown or hidden
};

// The main window's status: what the last recount counted and the captions
// and colours that show it, and the please-wait box. The recount writes the
// counts and captions, the cell-change handling shows the box and the main
// tick blinks the totals line. Owned by the main window's recount.
class StatusTotals {
 public:
  // Lessons placed per register row: entry k + 1 for row k (entry 0 unused).
  const std::vector<int>& PlacedCount() const { return m_placedCount; }
  // Placed lessons of register row k.
  int placedCount(int row) const;
  int PlacedTotal() const { return m_placedTotal; }
  const std::u16string& Label21() const { return m_label21; }  // PlacedTotal
  const std::u16string& Label32() const { return m_label32; }  // the totals line
  // What a recount counted, PlacedCount as above: PlacedTotal and the
  // captions follow from it and the declared total as typed, then `Label48`
  // is written (below) with `remaining`.
  void setCounts(std::vector<int> placedCount, std::u16string_view declaredTotalText,
                 std::span<const int> remaining);
  // `Wana1`: the declared total less the lessons placed, negative when too
  // many are placed; none (an empty label) until the first recount.
  std::optional<int> lessonsLeft() const { return m_lessonsLeft; }

  // `Label48`: the lessons still to place. It is emptied and written again,
  // so its handler always runs: the row list turns its done colour when it
  // reads "0" and no item of `remaining` (the lessons left of each row of the
  // row list) is above 0.
  const std::u16string& Label48() const { return m_label48; }
  grid::Color rowListColor() const { return m_rowListColor; }
  void showLessonsLeft(long long lessonsLeft, std::span<const int> remaining);
  void writeLabel48(std::u16string_view text, std::span<const int> remaining);

  grid::Color Label32BackColor() const { return m_label32BackColor; }
  grid::Color Label32ForeColor() const { return m_label32ForeColor; }
  // The every-tick blink of the totals line: red while too many lessons are
  // placed, green when exactly all, against its normal colours.
  void blinkLabel32(long long declaredTotal);

  // `P12`, the please-wait box.
  bool P12Visible() const { return m_p12Visible; }
  void setP12Visible(bool visible);

  const Signal<StatusChange>& changed() const { return m_changed; }

 private:
  std::vector<int> m_placedCount;
  int m_placedTotal = 0;
  std::u16string m_label21;
  std::u16string m_label32;
  std::optional<int> m_lessonsLeft;
  std::u16string m_label48;
  grid::Color m_rowListColor = kRowListColor;
  grid::Color m_label32BackColor = Label32NormalBackColor;
  grid::Color m_label32ForeColor = WhiteColor;
  bool m_p12Visible = false;
  Signal<StatusChange> m_changed;
};

}  // namespace kelvane::mainwindow
