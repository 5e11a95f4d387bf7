#pragma once

#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/colors.h"
#include "mainwindow/window_geometry.h"

namespace kelvane::mainwindow {

// Form5 in twips: its full size, the height it opens at, and how it moves.
inline constexpr int kForm5Width = 8010;
inline constexpr int kForm5Height = 4650;
inline constexpr int kForm5OpeningHeight = 90;
inline constexpr int kForm5RiseStop = 3000;  // below the main window's top
inline constexpr int kForm5LeftOffset = 3800;
inline constexpr int kForm5RiseStep = 240;
inline constexpr int kForm5GrowStep = 150;
// Timer1's interval is the phase: rising, then growing.
inline constexpr int kForm5Rising = 2;
inline constexpr int kForm5Growing = 1;

inline constexpr std::u16string_view kForm5Version = u" V 6.0";
// Label1, the web page's address: its colour as it opens, under the mouse,
// and while the mouse is over the picture.
inline constexpr grid::Color kForm5AddressColor = 0xFF7540;
inline constexpr grid::Color kForm5AddressHoverColor = 0xFFA239;

enum class AboutBoxChange { Shown, Place, AddressColor };

// The about box Form5: it opens below the main window's bottom edge at a
// height of 90 twips, rises until its top reaches 3000 twips below the main
// window's top, then grows to its full height, all on its Timer1. The window
// draws place() and closes when shown() turns false. The scheduler must
// outlive it.
class AboutBox {
 public:
  explicit AboutBox(Scheduler& scheduler);
  ~AboutBox();
  AboutBox(const AboutBox&) = delete;
  AboutBox& operator=(const AboutBox&) = delete;

  // Form5's load over the main window at `mainWindow`.
  void Form_Load(const TwipsRect& mainWindow);
  // Mouse-down on Image1: the box unloads.
  void Image1MouseDown();
  void Label1MouseMove();
  void Image1MouseMove();

  bool shown() const { return m_shown; }
  const TwipsRect& place() const { return m_place; }
  int riseStop() const { return m_riseStop; }
  grid::Color Label1ForeColor() const { return m_addressColor; }

  const Signal<AboutBoxChange>& changed() const { return m_changed; }

 private:
  void Timer1();
  void setAddressColor(grid::Color color);

  Scheduler& m_scheduler;
  bool m_shown = false;
  TwipsRect m_place;
  int m_riseStop = 0;
  grid::Color m_addressColor = kForm5AddressColor;
  Signal<AboutBoxChange> m_changed;
};

}  // namespace kelvane::mainwindow
