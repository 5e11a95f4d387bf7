/*
 * Builds the recount's pieces around one status, row list and set of class keys. It makes itself
 * the grid's cell-change handler and gives the scheduler the handlers for `Timer1`, `Timer10` and
 * `Timer25`. It does not start these timers. The destructor stops the three timers and removes the
 * handlers, then unhooks the cell-change handler. The text measurer and the shown-section test can
 * be swapped after construction.
 */
#include "mainwindow/main_window_recount.h"

#include <algorithm>
#include <utility>

#include "common/scheduler.h"
#include "grid/timetable_grid.h"
#include "mainwindow/school_shape.h"

namespace kelvane::mainwindow {

// The function holds `shape` by reference, so the shape must outlive it, and it reads
// `sectionsPerGrade` afresh on each call. With 3 sections per grade, sections 0 to 2 show and 3
// does not. A value of 0 still counts as 1, and values above `kSectionCount` count as
// `kSectionCount`.
RecountGrid::SectionPanelShown MainWindowRecount::sectionsFromShape(const SchoolShape& shape) {
  return [&shape](int section) {
    const int count = std::clamp(shape.sectionsPerGrade(), 1, grid::kSectionCount);
    return section < count;
  };
}

MainWindowRecount::MainWindowRecount(const RecountPorts& ports, const RecountDocument& document,
                                     const RecountModels& models)
    : m_ports(ports),
      m_document(document),
      m_classWeekBlink(document.grid, ports.scheduler),
      m_recount({document.grid, document.teacherRegister, models.shape, m_status, m_rowList,
                 models.recountRequest, models.picks, ports.scheduler},
                m_keys, m_fallbackMeasurer, sectionsFromShape(models.shape)),
      m_cellChange({document.grid, models.recountRequest, models.window, m_status, models.picks,
                    ports.scheduler}),
      m_tick({ports.scheduler, ports.random, ports.clock, document.grid, document.teacherRegister,
              models.recountRequest, models.window, models.picks, models.dates, m_status,
              m_registerTotals, m_recount, models.swapTool}) {
  // The grid now calls `m_cellChange` on each cell change until the destructor clears it.
  document.grid.setCellChangeHandler(&m_cellChange);
  Scheduler& scheduler = ports.scheduler;
  // Each handler captures `this`; the destructor removes them so none outlives the object.
  scheduler.setHandler(TimerId::School1Timer1, [this] { m_tick.Timer1(); });
  scheduler.setHandler(TimerId::School1Timer10, [this] { m_tick.ArmRecountRequest(); });
  scheduler.setHandler(TimerId::School1Timer25, [this] { m_classWeekBlink.Timer25(); });
}

MainWindowRecount::~MainWindowRecount() {
  m_document.grid.setCellChangeHandler(nullptr);
  Scheduler& scheduler = m_ports.scheduler;
  // Each timer is stopped before its handler is cleared.
  for (const TimerId id :
       {TimerId::School1Timer1, TimerId::School1Timer10, TimerId::School1Timer25}) {
    scheduler.setInterval(id, 0);
    scheduler.setHandler(id, {});
  }
}

void MainWindowRecount::setTextMeasurer(const TextMeasurer* measurer) {
  // A null measurer falls back to the owned fixed-width one, `kFallbackCharacterTwips` twips per
  // character.
  m_recount.setTextMeasurer(measurer != nullptr ? *measurer : m_fallbackMeasurer);
}

void MainWindowRecount::setSectionPanelShown(RecountGrid::SectionPanelShown sectionPanelShown) {
  m_recount.setSectionPanelShown(std::move(sectionPanelShown));
}

}  // namespace kelvane::mainwindow
