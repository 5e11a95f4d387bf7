#include "mainwindow/window_state.h"

namespace kelvane::mainwindow {

void WindowState::setLoadState(LoadState state) {
  if (m_loadState == state) return;
  m_loadState = state;
  m_changed.notify(WindowChange::LoadState);
}

void WindowState::show() {
  if (m_shown) return;
  m_shown = true;
  m_changed.notify(WindowChange::Shown);
}

void WindowState::makeUsable() {
  if (m_usable) return;
  m_usable = true;
  m_changed.notify(WindowChange::Usable);
}

void WindowState::setModalWindowOpen(bool open) {
  if (m_modalWindowOpen == open) return;
  m_modalWindowOpen = open;
  m_changed.notify(WindowChange::ModalWindow);
}

void WindowState::setGeometry(const MainWindowGeometry& geometry) {
  if (m_geometry == geometry) return;
  m_geometry = geometry;
  m_changed.notify(WindowChange::Geometry);
}

}  // namespace kelvane::mainwindow
