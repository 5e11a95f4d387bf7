#pragma once

#include "grid/cell_class_keys.h"
#include "mainwindow/cell_change.h"
#include "mainwindow/class_week_blink.h"
#include "mainwindow/fwd.h"
#include "mainwindow/main_tick.h"
#include "mainwindow/recount.h"
#include "mainwindow/register_totals_blink.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/text_measurer.h"

namespace kelvane::mainwindow {

struct RecountPorts {
  Scheduler& scheduler;
  Random& random;
  const Clock& clock;
};

struct RecountDocument {
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
};

// The main window's models the recount reads and writes. Nothing here is owned.
struct RecountModels {
  const SchoolShape& shape;
  RecountRequest& recountRequest;
  const WindowState& window;
  Picks& picks;
  HeaderDates& dates;
  // The swap tool, whose marks the tick blinks.
  SwapToolHooks& swapTool;
};

// The main window's recount as one piece: owns the status and totals, the row
// list, the register window's blinking totals, the class-week blink, the
// recount, the cell-change handling and the tick. It installs itself as the
// grid's cell-change handler and puts `Timer1`, `Timer10` and `Timer25` on the
// scheduler; destroying it removes both. Everything given must outlive it.
class MainWindowRecount {
 public:
  MainWindowRecount(const RecountPorts& ports, const RecountDocument& document,
                    const RecountModels& models);
  ~MainWindowRecount();
  MainWindowRecount(const MainWindowRecount&) = delete;
  MainWindowRecount& operator=(const MainWindowRecount&) = delete;

  const StatusTotals& status() const { return m_status; }
  StatusTotals& status() { return m_status; }
  const RowStatusList& rowList() const { return m_rowList; }
  RowStatusList& rowList() { return m_rowList; }
  RegisterTotalsBlink& registerTotals() { return m_registerTotals; }
  const RegisterTotalsBlink& registerTotals() const { return m_registerTotals; }
  ClassWeekBlink& classWeekBlink() { return m_classWeekBlink; }
  const ClassWeekBlink& classWeekBlink() const { return m_classWeekBlink; }
  RecountGrid& recount() { return m_recount; }
  const RecountGrid& recount() const { return m_recount; }
  MainTick& tick() { return m_tick; }
  CellChangeHandling& cellChangeHandling() { return m_cellChange; }
  // `Li9` and `Li11`, the class key of every cell.
  const grid::CellClassKeys& keys() const { return m_keys; }

  // The window's own measure of the row list's font; nullptr goes back to
  // the fixed-width measure. The measurer must outlive its use.
  void setTextMeasurer(const TextMeasurer* measurer);
  // Which section panels are shown, from the grid layout.
  void setSectionPanelShown(RecountGrid::SectionPanelShown sectionPanelShown);

  // Until the grid layout tells which panels are shown: the school's first
  // sections per grade.
  static RecountGrid::SectionPanelShown sectionsFromShape(const SchoolShape& shape);

 private:
  static constexpr int kFallbackCharacterTwips = 90;

  RecountPorts m_ports;
  RecountDocument m_document;
  StatusTotals m_status;
  RowStatusList m_rowList;
  RegisterTotalsBlink m_registerTotals;
  ClassWeekBlink m_classWeekBlink;
  grid::CellClassKeys m_keys;
  FixedWidthTextMeasurer m_fallbackMeasurer{kFallbackCharacterTwips};
  RecountGrid m_recount;
  CellChangeHandling m_cellChange;
  MainTick m_tick;
};

}  // namespace kelvane::mainwindow
