/*
 * Each setter hands its field, the new value, the single m_changed signal and a WindowChange kind
 * to assignAndNotify, so listeners learn which aspect of the window changed.
 */
#include "mainwindow/window_state.h"

namespace kelvane::mainwindow {

void WindowState::setLoadState(LoadState state) {
  assignAndNotify(m_loadState, state, m_changed, WindowChange::LoadState);
}

void WindowState::show() { assignAndNotify(m_shown, true, m_changed, WindowChange::Shown); }

void WindowState::makeUsable() { assignAndNotify(m_usable, true, m_changed, WindowChange::Usable); }

void WindowState::setModalWindowOpen(bool open) {
  assignAndNotify(m_modalWindowOpen, open, m_changed, WindowChange::ModalWindow);
}

void WindowState::setGeometry(const MainWindowGeometry& geometry) {
  assignAndNotify(m_geometry, geometry, m_changed, WindowChange::Geometry);
}

// Both this and enableCommandLabels write the same flag under CommandLabels, so one kind of change
// redraws the caption and command labels together.
void WindowState::disableDocumentCaption() {
  assignAndNotify(m_documentCaptionEnabled, false, m_changed, WindowChange::CommandLabels);
}

void WindowState::enableCommandLabels() {
  assignAndNotify(m_documentCaptionEnabled, true, m_changed, WindowChange::CommandLabels);
}

}  // namespace kelvane::mainwindow
