#include "mainwindow/main_window_recount.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/timetable_grid.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/school_shape.h"

namespace kelvane::mainwindow {

RecountGrid::SectionPanelShown MainWindowRecount::sectionsFromShape(const SchoolShape& shape) {
  return [&shape](int section) {
    const int count = std::clamp(shape.sectionsPerGrade(), 1, grid::kSectionCount);
    return section < count;
  };
}

MainWindowRecount::MainWindowRecount(const RecountPorts& ports, const RecountDocument& document)
    : m_ports(ports),
      m_document(document),
      m_recount({document.grid, document.teacherRegister, document.shape, m_status, m_rowList,
                 ports.scheduler},
                m_keys, m_fallbackMeasurer, sectionsFromShape(document.shape)),
      m_cellChange(document.grid, document.state, m_status, ports.scheduler),
      m_tick({ports.scheduler, ports.random, ports.clock, document.grid, document.teacherRegister,
              document.state, m_status, m_registerTotals, m_recount}) {
  document.grid.setCellChangeHandler(&m_cellChange);
  Scheduler& scheduler = ports.scheduler;
  scheduler.setHandler(TimerId::School1Timer1, [this] { m_tick.Timer1(); });
  scheduler.setHandler(TimerId::School1Timer10, [this] { m_tick.ArmRecountRequest(); });
  scheduler.setHandler(TimerId::School1Timer25, [this] { m_tick.Timer25(); });

  m_selectionConnection = m_rowList.changed().connect([this](const RowListChange& change) {
    if (change.kind == RowListChangeKind::Selection) m_document.state.listIndex = change.first;
  });
  m_stateConnection = document.state.changed.connect([this](mainwindow::School1Change change) {
    if (change != mainwindow::School1Change::Variables) return;
    const int index = m_document.state.listIndex;
    if (index != m_rowList.selectedIndex() && index < m_rowList.count()) m_rowList.select(index);
  });
}

MainWindowRecount::~MainWindowRecount() {
  m_document.grid.setCellChangeHandler(nullptr);
  Scheduler& scheduler = m_ports.scheduler;
  for (const TimerId id :
       {TimerId::School1Timer1, TimerId::School1Timer10, TimerId::School1Timer25}) {
    scheduler.setInterval(id, 0);
    scheduler.setHandler(id, {});
  }
}

void MainWindowRecount::setTextMeasurer(const TextMeasurer* measurer) {
  m_recount.setTextMeasurer(measurer != nullptr ? *measurer : m_fallbackMeasurer);
}

void MainWindowRecount::setSectionPanelShown(RecountGrid::SectionPanelShown sectionPanelShown) {
  m_recount.setSectionPanelShown(std::move(sectionPanelShown));
}

void MainWindowRecount::setModalWindowOpen(bool open) { m_status.modalWindowOpen = open; }

}  // namespace kelvane::mainwindow
