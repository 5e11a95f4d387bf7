#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/observer.h"

namespace kelvane::printing {

// What the error check's report puts into the error list window.
struct ErrorReport {
  std::u16string title;    // the title with the error count
  std::u16string entries;  // numbered entries, each ended by CR LF
  std::u16string school;   // the school line
  // Footer facts: picked class-sections, the totals line, the grade list and
  // the periods per day.
  std::array<std::u16string, 4> facts;
  friend bool operator==(const ErrorReport&, const ErrorReport&) = default;
};

enum class Err1Change { Loaded, Shown, Texts, FontSize, Scroll };

// The error list window `Err1`: loaded hidden whenever its list is emptied
// (at the end of every print job), shown by the error check's report,
// unloaded by its close label; a later report refills the loaded window.
class Err1 {
 public:
  static constexpr int kListHeight = 19300;
  static constexpr int kScrollMax = 4000;
  static constexpr int kScrollSmallChange = 120;
  static constexpr int kScrollLargeChange = 1000;
  // The font sizes its chooser `C1` offers; it shows "14" at load.
  static constexpr std::array<int, 6> kFontSizes = {12, 14, 16, 18, 20, 24};
  static constexpr int kFontSizeAtLoad = 14;

  bool loaded() const { return m_loaded; }
  bool shown() const { return m_shown; }
  bool minimised() const { return m_minimised; }

  const std::u16string& La() const { return m_report.title; }
  const std::u16string& L() const { return m_report.entries; }
  const std::u16string& Label1() const { return m_report.school; }
  // `La1`..`La4`, index 0..3.
  const std::u16string& footer(int index) const {
    return m_report.facts[static_cast<std::size_t>(index)];
  }
  // `Label1` is drawn in the heading line's font.
  const std::u16string& schoolLineFont() const { return m_schoolLineFont; }
  int listFontSize() const { return m_listFontSize; }
  int scrollValue() const { return m_scrollValue; }
  // The list's top inside its viewport, in twips.
  int listTop() const { return 30 - 4 * m_scrollValue; }

  // `L` = "": loads the window (hidden) when it is not loaded.
  void clearList(std::u16string_view headingFontName);
  // The report's texts, then the window shows (modeless).
  void showReport(const ErrorReport& report, std::u16string_view headingFontName);
  // `C1` Click: an item of kFontSizes.
  void chooseFontSize(int item);
  // `VScroll1` Change and Scroll, held to 0..kScrollMax.
  void setScrollValue(int value);
  // The minimise label "__".
  void minimise();
  // The close label "X": the window unloads and forgets its texts.
  void close();

  const Signal<Err1Change>& changed() const { return m_changed; }

 private:
  void load(std::u16string_view headingFontName);

  bool m_loaded = false;
  bool m_shown = false;
  bool m_minimised = false;
  ErrorReport m_report;
  std::u16string m_schoolLineFont;
  int m_listFontSize = kFontSizeAtLoad;
  int m_scrollValue = 0;
  Signal<Err1Change> m_changed;
};

}  // namespace kelvane::printing
