#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"

namespace kelvane::mainwindow {

// Colours of the status marks.
inline constexpr grid::Color Label32NormalBackColor = 0x116C63;
inline constexpr grid::Color Label32FullBackColor = 0x00F012;  // every lesson placed
inline constexpr grid::Color RedColor = 0x0000FF;
inline constexpr grid::Color WhiteColor = 0xFFFFFF;
inline constexpr grid::Color BlackColor = 0x000000;
inline constexpr grid::Color YellowColor = 0x00FFFF;
inline constexpr grid::Color GreenColor = 0x00FF00;
// Second phase of a blinking clash mark: one more than the label's own colour,
// so a blinking label can be told from a normal one.
inline constexpr grid::Color ClashBlinkColor = grid::TeacherLabelColor + 1;
// The day numbers of the header blink between these and white, or green.
inline constexpr grid::Color DayNumberBlinkColor = 0x80C0FF;
// The system's window-text colour, as a cell's text colour normally is.
inline constexpr grid::Color WindowTextColor = 0x80000008;
// The class totals of the register window in its normal state.
inline constexpr grid::Color ClassTotalNormalColor = 0xFEFEFE;

inline constexpr int kClassBlinkCellCount = grid::kDayCount * grid::kPeriodCount;  // 42

enum class StatusChange {
  Totals,       // Label21, Label32, Wana1, PlacedCount, PlacedTotal
  Label48,      // rewritten on every recount, changed or not
  Label32Look,  // the totals line's colours
  PleaseWait,   // P12 shown or hidden
  DayNumbers,   // the colours of La1 and La5
  CellText,     // text colours of the class-week blink
  RegisterTotals,
};

// The main window's form variables and status captions that the recount and
// the cell-change handling keep. Views read them and hear of changes through
// `changed`; whoever writes a field calls notify().
struct School1Status {
  // Lessons placed per register row: entry k + 1 for row k (entry 0 unused).
  std::vector<int> PlacedCount;
  int PlacedTotal = 0;
  // The cell whose lesson text changed last.
  grid::CellIndex LastChangedCell;
  // The row-list item last clicked by hand placement.
  int PickedRowIndex = 0;
  // The cells of one class-section for the class-week blink, day row by period.
  std::array<grid::CellIndex, kClassBlinkCellCount> ClassBlinkCells{};

  std::u16string Label21;  // PlacedTotal
  std::u16string Label32;  // the totals line
  std::u16string Label48;  // lessons still to place
  std::u16string Wana1;    // the same
  int lessonsToPlace = 0;  // the number Label48 and Wana1 show
  grid::Color Label32BackColor = Label32NormalBackColor;
  grid::Color Label32ForeColor = WhiteColor;

  bool P12Visible = false;  // the please-wait box
  // "Yes" once new options are applied (and as designed): the next recount
  // places the day panels again.
  std::u16string Label20 = u"Yes";
  // A modal window is open, so the main window is disabled.
  bool modalWindowOpen = false;

  grid::Color La1ForeColor = WhiteColor;
  grid::Color La5ForeColor = WhiteColor;

  // Text colour of every cell; only the class-week blink changes it.
  std::array<grid::Color, grid::kCellCount> cellTextColor = filledCellTextColors();

  Signal<StatusChange> changed;
  void notify(StatusChange change) { changed.notify(change); }

  // Placed lessons of register row k.
  int placedCount(int row) const {
    const auto entry = static_cast<std::size_t>(row + 1);
    return entry < PlacedCount.size() ? PlacedCount[entry] : 0;
  }

 private:
  static std::array<grid::Color, grid::kCellCount> filledCellTextColors() {
    std::array<grid::Color, grid::kCellCount> colors{};
    colors.fill(WindowTextColor);
    return colors;
  }
};

// A class total over the limit blinks red against white; any other colour
// (the normal one is ClassTotalNormalColor, not white) stays.
constexpr grid::Color blinkedClassTotalColor(grid::Color color) {
  if (color == RedColor) return WhiteColor;
  if (color == WhiteColor) return RedColor;
  return color;
}

// The register window's totals that blink on the main window's tick: the
// class totals `Form2.T`(1..72) and the entered total `Form2.Text6`.
struct RegisterTotalsLook {
  std::array<grid::Color, grid::kClassSlotCount> classTotalColor = filledClassTotalColors();
  std::array<bool, grid::kClassSlotCount> classTotalShown = filledShown();
  grid::Color enteredTotalColor = YellowColor;

 private:
  static std::array<grid::Color, grid::kClassSlotCount> filledClassTotalColors() {
    std::array<grid::Color, grid::kClassSlotCount> colors{};
    colors.fill(ClassTotalNormalColor);
    return colors;
  }
  static std::array<bool, grid::kClassSlotCount> filledShown() {
    std::array<bool, grid::kClassSlotCount> shown{};
    shown.fill(true);
    return shown;
  }
};

}  // namespace kelvane::mainwindow
