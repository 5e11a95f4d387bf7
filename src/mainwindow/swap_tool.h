#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_geometry.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// `Picture4` open and closed, in twips.
inline constexpr int kSwapPanelOpenWidth = 12915;
// `Picture11`, the popup at the pointer.
inline constexpr int kSwapPopupWidth = 2190;
inline constexpr int kSwapPopupHeight = 420;
// `Label39`, the strip behind the class-day of the first pick, and `Label6`.
inline constexpr grid::Color kSwapStripColor = 0x4FFFCA;
inline constexpr grid::Color kSwapStripBlinkColor = 0xFFFF00;
inline constexpr grid::Color kSwapClassNameColor = 0xC0E0FF;
// `Label11`, the panel's close label.
inline constexpr grid::Color kSwapCloseColor = 0x80C0FF;
// The system window background, which the strip's empty periods show.
inline constexpr grid::Color kWindowBackColor = 0xFFFFFF;
// Written in `LI0(0)` and `LI0(2)` while a pick is missing.
inline constexpr std::u16string_view kNoPick = u"###";

inline constexpr std::u16string_view kSwapPanelCaption = u"گوَرينهوهى وانه";
inline constexpr std::u16string_view kSwapPanelHint = u"بوَ گوَرِينهوهى وانه له شويَنيَك بوَ شوينيكى تر";
inline constexpr std::u16string_view kSwapNewCaption = u" نوىَ ";
inline constexpr std::u16string_view kSwapBackCaption = u"گهرانهوه";
inline constexpr std::u16string_view kSwapYesCaption = u"بهلَىَ";
inline constexpr std::u16string_view kSwapCloseToolTip = u"داخستن";

// One period of the strip `T2`/`T3`: the first pick's class-day, period 1 at
// the right.
struct SwapStripPeriod {
  std::u16string lesson;  // `T2(k)`
  grid::Color lessonColor = kWindowBackColor;
  std::u16string teacher;  // `T3(k)`
  grid::Color teacherColor = grid::TeacherLabelColor;
  friend bool operator==(const SwapStripPeriod&, const SwapStripPeriod&) = default;
};

// The picks' class-section names and periods as the panel shows them (the
// control array `LI0`, items 0..3; its index pairs cross: the first pick's
// period is item 3, the second's item 1).
struct SwapPickCaptions {
  std::u16string firstName;     // `LI0(0)`: "###" while there is none
  std::u16string secondPeriod;  // `LI0(1)`
  std::u16string secondName;    // `LI0(2)`: "###" while there is none
  std::u16string firstPeriod;   // `LI0(3)`
  friend bool operator==(const SwapPickCaptions&, const SwapPickCaptions&) = default;
};

enum class SwapToolChange { Panel, Picks, Strip, Popup, BackButton, StripColor };

// What the swap tool reads and writes. Nothing here is owned.
struct SwapToolTargets {
  grid::TimetableGrid& grid;
  // The strip's teachers, as the register gives them for the cells' lessons.
  const reg::TeacherRegister& teacherRegister;
  const grid::CellClassKeys& keys;
  const SchoolShape& shape;  // the class group
  InstructionBox& instructionBox;
  MessageBoxes& messageBoxes;
  Scheduler& scheduler;  // the save request
  const RearrangementState& rearrangement;
  ChromeLooks& chrome;  // its about menu closes with the popup
};

// The lesson swap tool: the panel `Picture4` over the tool strip, the two
// picks that cell picking records while it is open, the strip that shows the
// first pick's class-day, the popup `Picture11` with its swap, new-choice and
// close commands, the swap of the two picked cells' lessons and the swap
// back. The swap writes texts only: the next recount marks any clash it
// makes. Owned by the main window's core, which plugs it into its socket.
class SwapTool final : public SwapToolHooks {
 public:
  explicit SwapTool(const SwapToolTargets& targets) : m_targets(targets) {}

  // `Label10.MouseUp`.
  void OpenSwapPanel();
  // `Command5.Click`.
  void SwapPickedLessons();
  // `Command7.Click`.
  void SwapBack();
  // `Command3.Click` asks first when a first pick exists; `Command4.Click`
  // does not.
  void NewSwapChoice(bool ask);
  // `Command6.Click`.
  void Command6Click();
  // `Label11.MouseUp`.
  void Label11MouseUp();
  // The pointer of the coming cell click, in twips inside the main window,
  // and the main window's size, for placing the popup.
  void setPointer(int x, int y, int windowWidth, int windowHeight);

  // SwapToolHooks
  bool panelOpen() const override { return m_panelWidth > 200; }
  std::optional<grid::CellIndex> firstPick() const override { return m_firstCell; }
  void cellPicked(const CellPick& pick) override;
  void disableBackButton() override;
  void hidePopup() override;
  void closePanel() override;
  bool rearrangementShown() const override;
  void blinkStrip() override;
  void followTeacherColors() override;

  // The re-arrangement's reset: the picks, the strip and the back button.
  void resetPicks();

  int Picture4Width() const { return m_panelWidth; }
  // `LI0(0..3)`: names and periods of the two picks.
  const SwapPickCaptions& pickCaptions() const { return m_picks; }
  int pickState() const { return m_pickState; }  // `LI0(6)`
  std::optional<grid::CellIndex> secondPick() const { return m_secondCell; }
  // `LI0(2)` is red while it names another class-section than `LI0(0)`.
  grid::Color secondNameColor() const;
  const std::array<SwapStripPeriod, grid::kPeriodCount>& strip() const { return m_strip; }
  const std::u16string& Label6() const { return m_label6; }
  grid::Color Label39Color() const { return m_label39Color; }
  // `Label39` loses its single border while it blinks cyan.
  bool Label39Bordered() const { return m_label39Bordered; }
  bool Command7Enabled() const { return m_command7Enabled; }
  bool Picture11Visible() const { return m_popupShown; }
  const TwipsRect& Picture11Place() const { return m_popupPlace; }
  const std::u16string& Command5ToolTip() const { return m_command5ToolTip; }

  const Signal<SwapToolChange>& changed() const { return m_changed; }

 private:
  void recordPick(const CellPick& pick);
  // The strip shows the first pick's class-day as the grid holds it now: its
  // lessons, with the teachers the register gives them. A first pick also
  // marks its own cell and takes the teacher labels' colours.
  void fillStripFromGrid(bool markSelected, grid::CellIndex selected);
  void clearStrip();
  void clearCandidates();
  void exchangePickedCells();
  void showInstructions(bool shown);
  void saveRequest();
  void setPopupShown(bool shown);
  // A cell's click puts `Label39` back in the strip's colour.
  void resetStripColor();

  SwapToolTargets m_targets;
  int m_panelWidth = 0;
  SwapPickCaptions m_picks;
  int m_pickState = 0;
  std::optional<grid::CellIndex> m_firstCell;   // `LI0(4)`, `L_I1`
  std::optional<grid::CellIndex> m_secondCell;  // `LI0(5)`, `L_I0`
  std::array<std::optional<grid::CellIndex>, grid::kPeriodCount> m_firstPickClassDay;
  std::array<SwapStripPeriod, grid::kPeriodCount> m_strip;
  std::u16string m_label6;
  grid::Color m_label39Color = kSwapStripColor;
  bool m_label39Bordered = true;
  bool m_command7Enabled = false;
  bool m_popupShown = false;
  TwipsRect m_popupPlace{0, 0, kSwapPopupWidth, kSwapPopupHeight};
  int m_pointerX = 0;
  int m_pointerY = 0;
  int m_windowWidth = kWindowWidth;
  int m_windowHeight = 0;
  std::u16string m_command5ToolTip;
  Signal<SwapToolChange> m_changed;
};

}  // namespace kelvane::mainwindow
