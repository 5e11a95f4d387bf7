#include "app/kelvane_program.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/failure_pages.h"
#include "app/form6.h"
#include "app/school1.h"
#include "common/paths.h"
#include "common/twips.h"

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
                    [] {}) {
  startup::StartUpHooks hooks;
  hooks.loadMainWindow = [this] { loadMainWindow(); };
  hooks.showMainWindow = [this] {
    if (m_school1) m_school1->show();
  };
  hooks.showRegisterButton = [] {};
  hooks.showFailurePages = [this] {
    showFailurePages([this] { m_startUp->restartNotice(); });
  };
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
  m_school1 = std::make_unique<School1>(School1Model{m_setup, m_place, m_grid, m_exitCommand});
  const QSize screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->size()
                           : QSize(1280, 800);
  m_setup.Form_Load(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel,
                    [this](int amount) { m_startUp->addProgress(amount); });
}

}  // namespace kelvane
