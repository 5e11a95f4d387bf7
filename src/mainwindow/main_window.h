#pragma once

#include "common/fwd.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "mainwindow/about_box.h"
#include "mainwindow/cell_picking.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/day_labels.h"
#include "mainwindow/exit_command.h"
#include "mainwindow/grid_layout_timers.h"
#include "mainwindow/hand_placement.h"
#include "mainwindow/header_dates.h"
#include "mainwindow/instruction_box.h"
#include "mainwindow/main_window_recount.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/options_window_hooks.h"
#include "mainwindow/options_window_link.h"
#include "mainwindow/picks.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/register_form_class_boxes.h"
#include "mainwindow/register_window_link.h"
#include "mainwindow/row_list_picking.h"
#include "mainwindow/school_rule_commands.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/swap_tool.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_state.h"

namespace kelvane::mainwindow {

// The main window's core, owned once by the program: its small models (the
// school's shape, the mirrors, the window's own state, the header dates, the
// recount request, the picks, the day labels), the grid's layout with its
// scroll model and timers, the recount with the row list and the status, the
// set-up, cell picking, the row list's picking, hand placement, the blocking
// commands, the swap tool, the class-day re-arrangement's state, the exit,
// the chrome's looks, the about box, and the links through which the options
// window and the register window's commands write into them. `School1` draws
// it; its own swap tool is plugged into `swapTool()`. Everything given must
// outlive it.
class MainWindow final : private ChromeCommands {
 public:
  // The random numbers are the main tick's, which reseeds them.
  MainWindow(const MainWindowPorts& ports, Random& random, const MainWindowDocument& document,
             OptionsWindowHooks& optionsWindow);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  const SchoolShape& shape() const { return m_shape; }
  OptionMirrors& mirrors() { return m_mirrors; }
  const OptionMirrors& mirrors() const { return m_mirrors; }
  WindowState& window() { return m_window; }
  const WindowState& window() const { return m_window; }
  const HeaderDates& dates() const { return m_dates; }
  RecountRequest& recountRequest() { return m_recountRequest; }
  Picks& picks() { return m_picks; }
  const Picks& picks() const { return m_picks; }
  const DayLabels& dayLabels() const { return m_dayLabels; }
  options::MainWindowLink& optionsLink() { return m_optionsLink; }
  reg::MainWindowHooks& registerLink() { return m_registerLink; }

  grid::GridLayout& layout() { return m_layout; }
  const grid::GridLayout& layout() const { return m_layout; }
  grid::GridScroll& scroll() { return m_scroll; }
  GridLayoutTimers& layoutTimers() { return m_layoutTimers; }

  MainWindowRecount& recount() { return m_recount; }
  const MainWindowRecount& recount() const { return m_recount; }
  MainWindowSetup& setup() { return m_setup; }
  const MainWindowSetup& setup() const { return m_setup; }
  ExitCommand& exitCommand() { return m_exitCommand; }

  // Where the other models reach the swap tool; `swapPanel()` is plugged in.
  SwapToolSocket& swapTool() { return m_swapTool; }
  SwapTool& swapPanel() { return m_swapPanel; }
  const SwapTool& swapPanel() const { return m_swapPanel; }
  RearrangementState& rearrangement() { return m_rearrangement; }
  const RearrangementState& rearrangement() const { return m_rearrangement; }
  const InstructionBox& instructionBox() const { return m_instructionBox; }
  CellPicking& cellPicking() { return m_cellPicking; }
  const CellPicking& cellPicking() const { return m_cellPicking; }
  RowListPicking& rowListPicking() { return m_rowListPicking; }
  const RowListPicking& rowListPicking() const { return m_rowListPicking; }
  HandPlacement& handPlacement() { return m_handPlacement; }
  SchoolRuleCommands& schoolRule() { return m_schoolRule; }
  // The hover colours and pressed looks of the chrome, and the about box.
  ChromeLooks& chrome() { return m_chrome; }
  const ChromeLooks& chrome() const { return m_chrome; }
  AboutBox& aboutBox() { return m_aboutBox; }
  const AboutBox& aboutBox() const { return m_aboutBox; }

 private:
  // ChromeCommands
  void cancelRearrangement() override;
  void saveRequest() override;

  options::DocumentSaver& m_saver;
  SchoolShape m_shape;
  WindowState m_window;
  HeaderDates m_dates;
  RecountRequest m_recountRequest;
  Picks m_picks;
  DayLabels m_dayLabels;
  grid::GridLayout m_layout;
  RegisterFormClassBoxes m_classBoxes;
  OptionMirrors m_mirrors;
  grid::GridScroll m_scroll;
  GridLayoutTimers m_layoutTimers;
  SwapToolSocket m_swapTool;
  MainWindowRecount m_recount;
  MainWindowSetup m_setup;
  ExitCommand m_exitCommand;
  InstructionBox m_instructionBox;
  RearrangementState m_rearrangement;
  // Before the commands, which close its about menu.
  ChromeLooks m_chrome;
  SwapTool m_swapPanel;
  CellPicking m_cellPicking;
  RowListPicking m_rowListPicking;
  HandPlacement m_handPlacement;
  SchoolRuleCommands m_schoolRule;
  OptionsWindowLink m_optionsLink;
  RegisterWindowLink m_registerLink;
  AboutBox m_aboutBox;
};

}  // namespace kelvane::mainwindow
