#pragma once

#include "common/observer.h"
#include "mainwindow/window_geometry.h"

namespace kelvane::mainwindow {

// `LoadState`: what the main window is busy with, as the cell-change handling
// reads it.
enum class LoadState {
  Starting,  // "Start": the window loads; cell writes are not handled
  Idle,      // "No": from the first start-up step on; cell writes are handled
  Printing,  // "Yes": a print job runs; cell writes are not handled
};

enum class WindowChange { LoadState, Shown, Usable, ModalWindow, Geometry, CommandLabels };

// The main window as a whole: its LoadState, whether it is shown, whether it
// is usable (enabled, with the default pointer), whether a modal window over
// it keeps it disabled, and where it stands. Owned by the main window's core;
// `School1` draws it.
class WindowState {
 public:
  LoadState loadState() const { return m_loadState; }
  void setLoadState(LoadState state);

  bool shown() const { return m_shown; }
  void show();

  // Disabled with a busy pointer from its creation until the set-up's last
  // start-up step.
  bool usable() const { return m_usable; }
  void makeUsable();

  // A modal window (the register window) is open over the main window.
  bool modalWindowOpen() const { return m_modalWindowOpen; }
  void setModalWindowOpen(bool open);
  // Usable and not under a modal window: what the main tick calls enabled.
  bool enabled() const { return m_usable && !m_modalWindowOpen; }

  const MainWindowGeometry& geometry() const { return m_geometry; }
  void setGeometry(const MainWindowGeometry& geometry);

  // `Label2`, the document caption and drag bar: opening the register
  // disables it; closing the register and the start of an arrangement enable
  // it again with the command labels `Label7`, `Label3`, `Command1` and
  // `Command2`, which nothing disables, so only the caption keeps a state.
  bool documentCaptionEnabled() const { return m_documentCaptionEnabled; }
  void disableDocumentCaption();
  void enableCommandLabels();

  const Signal<WindowChange>& changed() const { return m_changed; }

 private:
  LoadState m_loadState = LoadState::Starting;
  bool m_shown = false;
  bool m_usable = false;
  bool m_modalWindowOpen = false;
  MainWindowGeometry m_geometry;
  bool m_documentCaptionEnabled = true;
  Signal<WindowChange> m_changed;
};

}  // namespace kelvane::mainwindow
