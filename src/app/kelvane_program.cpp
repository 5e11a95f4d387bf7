#include "app/kelvane_program.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/failure_pages.h"
#include "app/form6.h"
#include "app/school1.h"
#include "common/paths.h"
#include "common/twips.h"
#include "register/ui/form2.h"

namespace kelvane {

KelvaneProgram::KelvaneProgram(const ProgramPorts& ports)
    : m_ports(ports),
      m_scheduler(ports.schedulerDriver),
      m_messageBoxes(ports.messages),
      m_place(ports.paths.scratchDocumentPath()),
      m_saver(m_scheduler, m_place, {m_grid, m_register, m_options}, m_messageBoxes),
      m_sorter(m_register, m_registerForm, m_scheduler, m_grid),
      m_setup({m_scheduler, ports.settings, ports.paths, ports.clock, m_messageBoxes, m_control},
              {m_grid, m_register, m_registerForm, m_options, m_place, m_saver}),
      // The options window comes later; until then Yes at exit goes straight on.
      m_exitCommand(m_setup.state(), m_place, m_saver, ports.settings, m_messageBoxes, m_control,
                    [] {}),
      m_mirrors(m_setup.state(), m_shape, m_options, m_layout, m_classBoxes, m_scheduler),
      m_gridScroll(m_layout, m_scheduler, [this] { return m_shape.HolidayCount(); }),
      m_layoutTimers(m_scheduler, m_layout, m_gridScroll, m_options, m_mirrors, m_setup.state(),
                     m_shape, m_classBoxes),
      m_random(ports.clock),
      m_recount({m_scheduler, m_random, ports.clock},
                {m_grid, m_register, m_setup.state(), m_shape}) {
  m_setup.setMirrorWriter([this] { m_mirrors.copyFromOptionsWindow(); });
  m_recount.setSectionPanelShown([this](int section) { return m_layout.sectionShown(0, section); });
  m_lessonsLeftConnection =
      m_recount.status().changed.connect([this](mainwindow::StatusChange change) {
        if (change == mainwindow::StatusChange::Label48) {
          m_mirrors.showLessonsLeft(m_recount.status().lessonsToPlace,
                                    m_recount.rowList().remainingCounts());
        }
      });

  reg::MainWindowHooks registerHooks;
  registerHooks.saveRequest = [this] { m_saver.SaveRequest(); };
  registerHooks.setCommandsEnabled = [](bool) {};
  registerHooks.closeSwapPanel = [] {};
  registerHooks.registerClosed = [this] { m_recount.rowList().clear(); };
  m_registerWindow = std::make_unique<reg::RegisterWindowModel>(
      reg::RegisterWindowPorts{m_register, m_registerForm, m_sorter, m_grid, m_scheduler,
                               m_messageBoxes, ports.paths, ports.settings, m_connectivity,
                               m_shape},
      std::move(registerHooks));
  m_registerShownConnection =
      m_registerWindow->commands().changed().connect([this](reg::CommandsChange) {
        m_recount.setModalWindowOpen(m_registerWindow->commands().shown());
      });

  startup::StartUpHooks hooks;
  hooks.loadMainWindow = [this] { loadMainWindow(); };
  hooks.showMainWindow = [this] {
    if (m_school1) m_school1->show();
  };
  hooks.showRegisterButton = [this] {
    if (m_school1) m_school1->showRegisterCommand();
  };
  hooks.showFailurePages = [this] { showFailurePages([this] { m_startUp->restartNotice(); }); };
  m_startUp = std::make_unique<startup::StartUpSequence>(
      startup::StartUpPorts{m_scheduler, ports.settings, ports.paths, m_messageBoxes, m_control,
                            ports.fonts, ports.display, ports.instanceLock},
      m_place, std::move(hooks));
}

KelvaneProgram::~KelvaneProgram() = default;

void KelvaneProgram::start() {
  m_form6 = std::make_unique<Form6>(*m_startUp);
  m_startUp->start();
}

void KelvaneProgram::loadMainWindow() {
  m_registerWindow->Form_Load();
  m_form2 = std::make_unique<reg::ui::Form2>(*m_registerWindow);
  m_school1 = std::make_unique<School1>(
      School1Model{m_setup, m_place, m_grid, m_exitCommand,
                   School1Recount{m_recount, m_grid, m_register, m_messageBoxes},
                   School1Layout{m_layout, m_gridScroll}, [this] { m_form2->openRegister(); }});
  m_layoutTimers.startDesignIntervals();
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                        : QSize(1280, 800);
  m_setup.Form_Load(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel,
                    [this](int amount) { m_startUp->addProgress(amount); });
}

}  // namespace kelvane
