/*
 * Passes the register window's commands on to the main window's state, swap tool, saver and row
 * list, each with a single call.
 */
#include "mainwindow/register_window_link.h"

#include "mainwindow/row_list_picking.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_state.h"
#include "options/document_saver.h"

namespace kelvane::mainwindow {

void RegisterWindowLink::disableDocumentCaption() { m_window.disableDocumentCaption(); }

void RegisterWindowLink::enableCommandLabels() { m_window.enableCommandLabels(); }

void RegisterWindowLink::closeSwapPanel() { m_swapTool.closePanel(); }

void RegisterWindowLink::saveRequest() { m_saver.SaveRequest(); }

void RegisterWindowLink::registerClosed() {
  // Closing the register clears the row list's class caption and then the row list itself.
  m_rowListPicking.clearClassCaption();
  m_rowList.clear();
}

}  // namespace kelvane::mainwindow
