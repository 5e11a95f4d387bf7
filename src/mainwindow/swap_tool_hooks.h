#pragma once

#include <optional>
#include <string_view>

#include "grid/cell_index.h"

namespace kelvane::mainwindow {

// One pick of a cell, as the swap tool records it: the cell, the class-day
// list item that holds it (its seven cells and the class-section's name) and
// its period 1..7.
struct CellPick {
  grid::CellIndex cell;
  std::u16string_view classDayItem;
  int period = 1;
};

// What cell picking, the row list, hand placement and the blocking commands
// ask of the swap tool and the class-day re-arrangement. The swap tool
// implements it; until it is plugged in, `SwapToolSocket` answers for a tool
// whose panel is closed.
class SwapToolHooks {
 public:
  virtual ~SwapToolHooks() = default;

  // `Picture4` is open (wider than 200 twips).
  virtual bool panelOpen() const = 0;
  // `LI0(4)`: the cell of the first swap pick; none when there is none.
  virtual std::optional<grid::CellIndex> firstPick() const = 0;
  // A cell that is not blocked was picked: the tool's own steps of the pick
  // (the back button, its pick state, recording the pick while the panel is
  // open, its strip, the popup at the pointer).
  virtual void cellPicked(const CellPick& pick) = 0;
  // `Command7`, the back button, is disabled.
  virtual void disableBackButton() = 0;
  // `Picture11`, the swap popup, is hidden.
  virtual void hidePopup() = 0;
  // `CloseSwapPanel`.
  virtual void closePanel() = 0;
  // `Picture2`, the class-day re-arrangement's progress box, is shown.
  virtual bool rearrangementShown() const = 0;
  // The main tick with the recount flag on: while the panel is open and the
  // picks differ, the strip `Label39` blinks.
  virtual void blinkStrip() = 0;
  // Every main tick, whatever the flag: while the panel is open and a first
  // pick stands, the strip's teacher labels take the grid's colours.
  virtual void followTeacherColors() = 0;
};

// The one place the main window's models reach the swap tool through. Holds
// no tool until one is plugged in, and then answers as a closed panel.
class SwapToolSocket final : public SwapToolHooks {
 public:
  // The tool must outlive its plugging; nullptr unplugs.
  void plug(SwapToolHooks* tool) { m_tool = tool; }

  bool panelOpen() const override { return m_tool != nullptr && m_tool->panelOpen(); }
  std::optional<grid::CellIndex> firstPick() const override {
    return m_tool != nullptr ? m_tool->firstPick() : std::nullopt;
  }
  void cellPicked(const CellPick& pick) override {
    if (m_tool != nullptr) m_tool->cellPicked(pick);
  }
  void disableBackButton() override {
    if (m_tool != nullptr) m_tool->disableBackButton();
  }
  void hidePopup() override {
    if (m_tool != nullptr) m_tool->hidePopup();
  }
  void closePanel() override {
    if (m_tool != nullptr) m_tool->closePanel();
  }
  bool rearrangementShown() const override {
    return m_tool != nullptr && m_tool->rearrangementShown();
  }
  void blinkStrip() override {
    if (m_tool != nullptr) m_tool->blinkStrip();
  }
  void followTeacherColors() override {
    if (m_tool != nullptr) m_tool->followTeacherColors();
  }

 private:
  SwapToolHooks* m_tool = nullptr;
};

}  // namespace kelvane::mainwindow
