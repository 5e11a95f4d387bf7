#pragma once

#include "common/observer.h"
#include "grid/cell_class_keys.h"
#include "mainwindow/cell_change.h"
#include "mainwindow/main_tick.h"
#include "mainwindow/recount.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school1_status.h"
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
  mainwindow::School1State& state;
  const SchoolShape& shape;
};

// The main window's recount as one piece: owns the status, the row list, the
// recount, the cell-change handling and the tick. It installs itself as the
// grid's cell-change handler and puts `Timer1`, `Timer10` and `Timer25` on the
// scheduler; destroying it removes both. Everything given must outlive it.
//
// The row list's selection is the main window's `listIndex`: a selection
// change writes it, and a new `listIndex` (the saved row restored at start-up)
// selects that item when there is one.
class MainWindowRecount {
 public:
  MainWindowRecount(const RecountPorts& ports, const RecountDocument& document);
  ~MainWindowRecount();
  MainWindowRecount(const MainWindowRecount&) = delete;
  MainWindowRecount& operator=(const MainWindowRecount&) = delete;

  const School1Status& status() const { return m_status; }
  School1Status& status() { return m_status; }
  const RowStatusList& rowList() const { return m_rowList; }
  RowStatusList& rowList() { return m_rowList; }
  RegisterTotalsLook& registerTotals() { return m_registerTotals; }
  const RegisterTotalsLook& registerTotals() const { return m_registerTotals; }
  RecountGrid& recount() { return m_recount; }
  MainTick& tick() { return m_tick; }
  CellChangeHandling& cellChangeHandling() { return m_cellChange; }

  // The window's own measure of the row list's font; nullptr goes back to
  // the fixed-width measure. The measurer must outlive its use.
  void setTextMeasurer(const TextMeasurer* measurer);
  // Which section panels are shown, from the grid layout.
  void setSectionPanelShown(RecountGrid::SectionPanelShown sectionPanelShown);
  // A modal window opened (true) or closed; the main window is disabled meanwhile.
  void setModalWindowOpen(bool open);

  // Until the grid layout tells which panels are shown: the school's first
  // sections per grade.
  static RecountGrid::SectionPanelShown sectionsFromShape(const SchoolShape& shape);

 private:
  static constexpr int kFallbackCharacterTwips = 90;

  RecountPorts m_ports;
  RecountDocument m_document;
  School1Status m_status;
  RowStatusList m_rowList;
  RegisterTotalsLook m_registerTotals;
  grid::CellClassKeys m_keys;
  FixedWidthTextMeasurer m_fallbackMeasurer{kFallbackCharacterTwips};
  RecountGrid m_recount;
  CellChangeHandling m_cellChange;
  MainTick m_tick;
  ScopedConnection m_selectionConnection;
  ScopedConnection m_stateConnection;
};

}  // namespace kelvane::mainwindow
