/*
 * Builds the main window's core and wires its models to one another by reference. Members are
 * built in their declaration order, and each initialiser passes members declared above it, so
 * moving a declaration would hand a model an unbuilt member. After all members exist, the body
 * points the recount at the grid layout for shown sections, gives the register totals their form,
 * and plugs the swap panel into the swap-tool socket. The two `ChromeCommands` overrides let the
 * chrome reach the re-arrangement and the document saver without holding them.
 */
#include "mainwindow/main_window.h"

#include "options/document_saver.h"

namespace kelvane::mainwindow {

MainWindow::MainWindow(const MainWindowPorts& ports, Random& random,
                       const MainWindowDocument& document, OptionsWindowHooks& optionsWindow)
    : m_saver(document.saver),
      m_classBoxes(document.registerForm),
      m_mirrors(m_shape, document.options, m_layout, m_classBoxes, ports.scheduler),
      m_scroll(m_layout, ports.scheduler, [this] { return m_shape.HolidayCount(); }),
      m_layoutTimers(ports.scheduler, m_layout, m_scroll, document.options, m_mirrors, m_shape,
                     m_classBoxes),
      m_recount({ports.scheduler, random, ports.clock}, {document.grid, document.teacherRegister},
                {m_shape, m_recountRequest, m_window, m_picks, m_dates, m_swapTool}),
      m_setup(
          ports, document,
          {m_mirrors, m_window, m_dates, m_recountRequest, m_picks, m_recount.rowList(), m_scroll},
          optionsWindow),
      m_exitCommand(m_mirrors, m_recount.rowList(), document.place, document.saver, ports.settings,
                    ports.messageBoxes, ports.programControl, optionsWindow),
      m_rearrangement(document.grid, ports.messageBoxes, ports.scheduler, m_recount.status()),
      m_chrome({m_instructionBox, m_swapTool, *this}),
      m_swapPanel({document.grid, document.teacherRegister, m_recount.keys(), m_shape,
                   m_instructionBox, ports.messageBoxes, ports.scheduler, m_rearrangement,
                   m_chrome}),
      m_cellPicking({document.grid, document.teacherRegister, m_setup.L2(), m_recount.keys(),
                     m_shape, m_picks, m_recountRequest, m_recount.rowList(), m_recount.status(),
                     m_swapTool, m_dayLabels, m_chrome}),
      m_rowListPicking({document.grid, document.teacherRegister, m_setup.L2(), m_recount.keys(),
                        m_shape, m_picks, m_recountRequest, m_recount.rowList(), m_recount.status(),
                        m_instructionBox, ports.scheduler, m_swapTool, m_chrome}),
      m_handPlacement({document.grid, document.teacherRegister, m_setup.L2(), m_shape, m_picks,
                       m_recountRequest, m_recount.rowList(), m_rowListPicking,
                       m_recount.classWeekBlink(), ports.scheduler, ports.messageBoxes, m_swapTool,
                       m_chrome}),
      m_schoolRule({document.grid, m_setup.L2(), m_shape, m_recount.rowList(), m_recount.status(),
                    ports.messageBoxes, m_swapTool, m_chrome}),
      m_optionsLink(m_mirrors, m_dayLabels, m_recount.rowList(), m_window, m_recountRequest,
                    m_rowListPicking, m_swapTool),
      m_registerLink(m_window, m_swapTool, document.saver, m_rowListPicking, m_recount.rowList()),
      m_aboutBox(ports.scheduler) {
  // Until this line the recount uses `sectionsFromShape`. From here on, it asks the layout whether
  // a section's panel is shown.
  m_recount.setSectionPanelShown([this](int section) { return m_layout.sectionShown(0, section); });
  // The form is held by pointer, so the document's register form must outlive the window.
  m_recount.registerTotals().setForm(&document.registerForm);
  // Models built above hold only the socket; from here their swap-tool calls reach `m_swapPanel`.
  m_swapTool.plug(&m_swapPanel);
}

// The chrome's cancel command ends the class-day re-arrangement through its `Label41MouseUp`
// handler.
void MainWindow::cancelRearrangement() { m_rearrangement.Label41MouseUp(); }

// The chrome's save command goes straight to the document saver's request.
void MainWindow::saveRequest() { m_saver.SaveRequest(); }

}  // namespace kelvane::mainwindow
