/*
 * Builds the whole program and wires its parts: document state and models first, then the
 * register, print and rearrangement models, then the start-up sequence. start() hands control to
 * that sequence, which later calls loadMainWindow and the other hook methods to make the windows.
 * The arrangement engine and its progress window exist only when the main window's setup produced
 * a permutation table. The main window's commands open the register, options and print windows,
 * and the print window is made on first use.
 */
#include "app/kelvane_program.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "common/paths.h"
#include "common/twips.h"
#include "generation/ui/form0_window.h"
#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/school1.h"
#include "options/heading_text.h"
#include "options/ui/form7.h"
#include "printing/form3.h"
#include "printing/main_window_print_host.h"
#include "printing/pdf_file_request.h"
#include "printing/print_command.h"
#include "printing/print_jobs.h"
#include "printing/ui/err1.h"
#include "printing/ui/form3.h"
#include "register/ui/form2.h"
#include "startup/ui/failure_pages.h"
#include "startup/ui/form6.h"

namespace kelvane {

// Members are built in their declaration order in the header, and this list follows that order.
// Each reference passed on (grid, register, place, saver) therefore already exists.
KelvaneProgram::KelvaneProgram(const ProgramPorts& ports)
    : m_ports(ports),
      m_scheduler(ports.schedulerDriver),
      m_messageBoxes(ports.messages),
      m_place(ports.paths.scratchDocumentPath()),
      m_saver(m_scheduler, m_place, {m_grid, m_register, m_options}, m_messageBoxes),
      m_sorter(m_register, m_registerForm, m_scheduler, m_grid),
      m_random(ports.clock),
      m_mainWindow(
          {m_scheduler, ports.settings, ports.paths, ports.clock, m_messageBoxes, m_control},
          m_random, {m_grid, m_register, m_registerForm, m_options, m_place, m_saver}, *this),
      m_optionsWindow({m_scheduler, ports.settings, ports.clock, m_messageBoxes, ports.fileDialogs},
                      {m_grid, m_register, m_registerForm, m_options, m_place, m_saver},
                      m_mainWindow.optionsLink()) {
  // The register window's model takes the main window's shape and register link, so it is made
  // after m_mainWindow.
  m_registerWindow = std::make_unique<reg::RegisterWindowModel>(
      reg::RegisterWindowPorts{m_register, m_registerForm, m_sorter, m_grid, m_scheduler,
                               m_messageBoxes, ports.paths, ports.settings, m_connectivity,
                               m_mainWindow.shape()},
      m_mainWindow.registerLink());
  // The main window keeps only a pointer to this summary. Because m_registerWindow is destroyed
  // before m_mainWindow, the destructor clears both pointers.
  m_mainWindow.recount().registerTotals().setSummary(&m_registerWindow->summary());
  m_mainWindow.schoolRule().setWorkloadSummary(&m_registerWindow->summary());
  // Whenever the register's commands change, the main window's modal flag follows whether the
  // register is shown.
  m_registerShownConnection =
      m_registerWindow->commands().changed().connect([this](reg::CommandsChange) {
        m_mainWindow.window().setModalWindowOpen(m_registerWindow->commands().shown());
      });
  // The mirrors write the register window's captions as their handlers run.
  m_registerCaptionsConnection =
      m_mainWindow.mirrors().changed().connect([this](const mainwindow::MirrorEvent&) {
        m_registerWindow->setCaptions(m_mainWindow.mirrors().registerCaptions());
      });

  m_printHost = std::make_unique<printing::MainWindowPrintHost>(printing::MainWindowPrintHostParts{
      m_mainWindow, m_grid, m_register, m_options, m_messageBoxes, m_registerWindow->summary()});
  m_printDialog = std::make_unique<printing::Form3>(
      printing::Form3Ports{ports.printers, m_printHost->picks(), m_options, m_messageBoxes,
                           m_scheduler, *m_printHost},
      std::u16string(options::kProductTitle));
  m_printJobs = std::make_unique<printing::PrintJobs>(
      printing::PrintJobPorts{m_scheduler, ports.printers, m_messageBoxes, *m_printHost},
      *m_printDialog, m_errorList);
  m_printCommand = std::make_unique<printing::PrintCommand>(printing::PrintCommandParts{
      *m_printHost, m_grid, m_register, m_registerForm, m_sorter, ports.settings, *m_printDialog});
  // The class-day re-arrangement: the tick of `Timer13`, and while its box
  // shows the register stays closed.
  m_rearrangement = std::make_unique<generation::ClassDayRearrangement>(
      m_rearrangementHost, m_grid, m_register, m_scheduler, m_form1);
  // While the main window shows its rearrangement picture, the register's commands are told a
  // rearrangement is running.
  m_rearrangementConnection =
      m_mainWindow.rearrangement().changed().connect([this](mainwindow::RearrangementChange) {
        m_registerWindow->commands().setRearrangementRunning(
            m_mainWindow.rearrangement().Picture2Visible());
      });

  // Boxes are titled with the product's name until the main window names the
  // school, the start-up's boxes too.
  m_messageBoxes.setApplicationTitle(std::u16string(options::kProductTitle));
  // Casting *this to its private StartUpHooks base is allowed only inside the class itself, which
  // is why the sequence is built here.
  m_startUp = std::make_unique<startup::StartUpSequence>(
      startup::StartUpPorts{m_scheduler, ports.settings, ports.paths, m_messageBoxes, m_control,
                            ports.fonts, ports.display, ports.instanceLock},
      m_place, static_cast<startup::StartUpHooks&>(*this));
}

KelvaneProgram::~KelvaneProgram() {
  // The progress window and the engine go before the models they work on.
  m_form0.reset();
  // Left to the implicit reverse order, m_form2, m_school1 and m_form6 would be destroyed before
  // the engine. Resetting it here removes it first.
  m_engine.reset();
  m_err1.reset();
  m_form3.reset();
  // The register window's model goes first; the main window's tick and its
  // blocking rule outlive it.
  m_mainWindow.recount().registerTotals().setSummary(nullptr);
  m_mainWindow.schoolRule().setWorkloadSummary(nullptr);
}

void KelvaneProgram::start() {
  // The splash is built before start() so that it already observes the sequence when the sequence
  // first changes.
  m_form6 = std::make_unique<startup::ui::Form6>(*m_startUp);
  m_startUp->start();
}

void KelvaneProgram::loadMainWindow() {
  // The register model loads before Form2 is built on it, and Err1 is parented to School1, so
  // School1 has to exist first.
  m_registerWindow->Form_Load();
  m_form2 = std::make_unique<reg::ui::Form2>(*m_registerWindow);
  m_form7 = std::make_unique<options::ui::Form7>(m_optionsWindow, m_messageBoxes);
  m_school1 = std::make_unique<mainwindow::ui::School1>(mainwindow::ui::MainWindowViewParts{
      m_mainWindow, m_place, m_grid, m_register, m_messageBoxes, *this});
  m_err1 = std::make_unique<printing::ui::Err1>(m_errorList, m_school1.get());
  m_mainWindow.layoutTimers().startDesignIntervals();
  // Falls back to 1280 by 800 pixels when there is no primary screen. Either size is passed to
  // setup in twips, as pixels times kTwipsPerPixel.
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                        : QSize(1280, 800);
  m_mainWindow.setup().Form_Load(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel,
                                 [this](int amount) { m_startUp->addProgress(amount); });
  // Without a permutation table, m_engine and m_form0 stay null and arrangementEngine() returns
  // nullptr.
  if (m_mainWindow.setup().permutationTable()) createArrangement();
}

void KelvaneProgram::createArrangement() {
  generation::MainWindowViewHooks viewHooks;
  // Does nothing when the main window, its cell editor or that editor's line edit is missing.
  // Otherwise it moves the caret back to position 0.
  viewHooks.resetCellCarets = [this] {
    if (!m_school1 || !m_school1->cellEditor()) return;
    if (QLineEdit* edit = m_school1->cellEditor()->lineEdit()) edit->setCursorPosition(0);
  };
  m_arrangementHost = std::make_unique<generation::MainWindowArrangementHost>(
      m_mainWindow, *m_registerWindow, m_saver, std::move(viewHooks));
  // Dereferences the permutation table, which the check in loadMainWindow has already found
  // non-null.
  m_engine = std::make_unique<generation::ArrangementEngine>(
      generation::ArrangementPorts{m_scheduler, m_random, m_ports.clock, m_messageBoxes,
                                   m_ports.paths, *m_arrangementHost},
      generation::ArrangementDocument{
          m_grid, m_mainWindow.setup().L2(), m_mainWindow.recount().keys(),
          *m_mainWindow.setup().permutationTable(), m_register, m_registerForm,
          m_registerWindow->settings(), m_registerWindow->summary(), m_sorter});
  m_form0 = std::make_unique<generation::ui::Form0Window>(*m_engine, m_school1.get());
  // m_form0 is the context object, so Qt drops the connection when the progress window is
  // destroyed.
  QObject::connect(m_form2.get(), &reg::ui::Form2::arrangeClicked, m_form0.get(),
                   [this] { arrange(); });
}

void KelvaneProgram::arrange() {
  // Only a run that the engine reports as Started shows the progress window. Any other outcome
  // shows nothing here.
  if (m_engine->StartArrangement() == generation::StartOutcome::Started) m_form0->runModal();
}

std::optional<std::filesystem::path> KelvaneProgram::choosePdfFile(std::u16string_view jobName) {
  return printing::choosePdfFile(m_ports.fileDialogs, m_messageBoxes, m_place, jobName);
}

void KelvaneProgram::showMainWindow() {
  // Before loadMainWindow has made School1, this and the next two hooks do nothing.
  if (m_school1) m_school1->show();
}

void KelvaneProgram::showRegisterButton() {
  if (m_school1) m_school1->showRegisterCommand();
}

void KelvaneProgram::showFailurePages() { startup::ui::showFailurePages(*m_startUp); }

void KelvaneProgram::loadOptionsWindow() { m_optionsWindow.Form_Load(); }

void KelvaneProgram::showOptionsWindowForExit() {
  if (m_form7) m_form7->showForExit();
}

// Uses m_form2 without a check, so it relies on loadMainWindow having run. openOptions relies on
// m_form7 in the same way.
void KelvaneProgram::openRegister() { m_form2->openRegister(); }

void KelvaneProgram::openOptions() { m_form7->openFromMainWindow(); }

void KelvaneProgram::openPrint() {
  // The print command runs first. The dialog window is made on the first print, parented to
  // School1, then kept and shown modally on every later print.
  m_printCommand->Command1_MouseUp();
  if (!m_form3) {
    m_form3 = std::make_unique<printing::ui::Form3>(*m_printDialog, m_school1.get());
  }
  m_form3->runModal();
}

}  // namespace kelvane
