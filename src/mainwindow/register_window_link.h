#pragma once

#include "mainwindow/fwd.h"
#include "options/fwd.h"
#include "register/register_commands.h"

namespace kelvane::mainwindow {

// The main window as the register window's commands reach it: the document
// caption and the command labels, the swap tool, the save request and the
// row list. Owned by the main window's core; everything given must outlive
// it.
class RegisterWindowLink final : public reg::MainWindowHooks {
 public:
  RegisterWindowLink(WindowState& window, SwapToolHooks& swapTool, options::DocumentSaver& saver,
                     RowListPicking& rowListPicking, RowStatusList& rowList)
      : m_window(window),
        m_swapTool(swapTool),
        m_saver(saver),
        m_rowListPicking(rowListPicking),
        m_rowList(rowList) {}

  void disableDocumentCaption() override;
  void enableCommandLabels() override;
  void closeSwapPanel() override;
  void saveRequest() override;
  void registerClosed() override;

 private:
  WindowState& m_window;
  SwapToolHooks& m_swapTool;
  options::DocumentSaver& m_saver;
  RowListPicking& m_rowListPicking;
  RowStatusList& m_rowList;
};

}  // namespace kelvane::mainwindow
