/*
 * Holds the error list window's state and reports each change through the changed signal. load
 * resets the report, font size and scroll only while the window is unloaded, so clearList and
 * showReport keep these on a loaded window, and close unloads it so the next call starts fresh.
 */
#include "printing/err1.h"

#include <algorithm>

namespace kelvane::printing {

void Err1::load(std::u16string_view headingFontName) {
  // A second load keeps the chosen font size and scroll position.
  if (m_loaded) return;
  m_loaded = true;
  m_report = {};
  m_schoolLineFont = headingFontName;
  m_listFontSize = kFontSizeAtLoad;
  m_scrollValue = 0;
  m_minimised = false;
  m_changed.notify(Err1Change::Loaded);
}

void Err1::clearList(std::u16string_view headingFontName) {
  load(headingFontName);
  // An already empty list sends no Texts notice.
  if (m_report.entries.empty()) return;
  m_report.entries.clear();
  m_changed.notify(Err1Change::Texts);
}

void Err1::showReport(const ErrorReport& report, std::u16string_view headingFontName) {
  load(headingFontName);
  m_report = report;
  m_changed.notify(Err1Change::Texts);
  m_shown = true;
  m_minimised = false;
  m_changed.notify(Err1Change::Shown);
}

void Err1::chooseFontSize(int item) {
  // An index outside kFontSizes, such as -1 or 6, is ignored.
  if (item < 0 || item >= static_cast<int>(kFontSizes.size())) return;
  m_listFontSize = kFontSizes[static_cast<std::size_t>(item)];
  m_changed.notify(Err1Change::FontSize);
}

void Err1::setScrollValue(int value) {
  // For example, 5000 is held to 4000, and a held value equal to the current one sends no Scroll
  // notice.
  const int held = std::clamp(value, 0, kScrollMax);
  if (held == m_scrollValue) return;
  m_scrollValue = held;
  m_changed.notify(Err1Change::Scroll);
}

void Err1::minimise() {
  if (!m_shown || m_minimised) return;
  m_minimised = true;
  m_changed.notify(Err1Change::Shown);
}

void Err1::close() {
  if (!m_loaded) return;
  m_loaded = false;
  m_shown = false;
  m_minimised = false;
  m_report = {};
  m_changed.notify(Err1Change::Shown);
  m_changed.notify(Err1Change::Loaded);
}

}  // namespace kelvane::printing
