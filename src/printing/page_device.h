#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "grid/colors.h"

namespace kelvane::printing {

using grid::Color;

// Every page is A4 in portrait orientation; positions are twips from the
// page's top-left corner, x to the right, y downwards.
inline constexpr int kPageWidth = 11904;
inline constexpr int kPageHeight = 16836;
// The frames of the pages stand between these x; no text reaches past them.
inline constexpr int kFrameLeft = 100;
inline constexpr int kFrameRight = 11444;

// Colours of the printed pages (0x00BBGGRR).
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kDarkRed = 0x0000C8;    // frame of the class-table pages
inline constexpr Color kGrey = 0x808080;       // separator rules
inline constexpr Color kLightGrey = 0xC0C0C0;  // class-sections without register rows
inline constexpr Color kTeal = 0x808000;       // table backgrounds and bands
inline constexpr Color kLightRed = 0x8080FF;   // a clash, or a lesson without a teacher
inline constexpr Color kLightYellow = 0xC0F0F0;
inline constexpr Color kPaleBlue = 0xF2E9DF;

// How far the letters of a text reach, in twips below the y the text is
// placed at: the tops of its tallest letters and marks, the ends of its
// lowest tails. No ink at all is {0, 0}.
struct TextInk {
  int top = 0;
  int bottom = 0;

  int height() const { return bottom - top; }
  bool empty() const { return bottom <= top; }
  friend bool operator==(const TextInk&, const TextInk&) = default;
};

// The width of the strips an ink profile is cut into, in twips.
inline constexpr int kInkStripWidth = 5;

// Where the letters of a text reach, strip by strip across the text: strip i
// covers kInkStripWidth twips from `left` + i * kInkStripWidth right of the
// x the text is placed at. A strip the letters leave blank is empty. Two
// lines can stand closer than their whole reaches allow where one's tails
// and the other's tall letters fall at different places.
struct InkProfile {
  int left = 0;
  std::vector<TextInk> strips;

  // The reach of the whole text.
  TextInk extent() const {
    TextInk whole;
    for (const TextInk& strip : strips) {
      if (strip.empty()) continue;
      whole = whole.empty()
                  ? strip
                  : TextInk{std::min(whole.top, strip.top), std::max(whole.bottom, strip.bottom)};
    }
    return whole;
  }
  friend bool operator==(const InkProfile&, const InkProfile&) = default;
};

// The printer one print document is drawn on. The font, size, bold, colour and
// the text background setting stay until changed, across new pages too.
// Texts are handed over as the program stores them, in logical order; the
// device shapes and orders them. Nothing is printed before endDocument().
class PageDevice {
 public:
  virtual ~PageDevice() = default;

  virtual void setFontName(std::u16string_view name) = 0;
  virtual void setFontSize(double points) = 0;
  virtual void setBold(bool bold) = 0;
  virtual void setTextColor(Color color) = 0;
  // The printer's one Boolean text setting the jobs switch: on, each text
  // paints its own white background; off, it leaves what lies under it.
  virtual void setOpaqueText(bool opaque) = 0;

  // A rectangle filled (and outlined) in the colour; corners in any order.
  virtual void box(int x1, int y1, int x2, int y2, Color color) = 0;
  // A text whose top-left corner stands at (x, y).
  virtual void text(int x, int y, std::u16string_view text) = 0;
  // Width of the text in the current font, in whole twips.
  virtual int textWidth(std::u16string_view text) = 0;
  // Where the text's letters reach in the current font.
  virtual InkProfile inkProfile(std::u16string_view text) = 0;

  virtual void newPage() = 0;
  // Finishes the document and hands it to the printer; reports any failure
  // met since the document began.
  [[nodiscard]] virtual Status endDocument() = 0;
  // The file the document is written to (a PDF); empty for a printer.
  virtual std::filesystem::path outputFile() const { return {}; }
};

// The text with its right edge at x.
inline void textRightAligned(PageDevice& device, int x, int y, std::u16string_view text) {
  if (text.empty()) return;
  device.text(x - device.textWidth(text), y, text);
}

// The text centred on x, the half width taken as a whole number.
inline void textCentred(PageDevice& device, int x, int y, std::u16string_view text) {
  if (text.empty()) return;
  device.text(x - device.textWidth(text) / 2, y, text);
}

}  // namespace kelvane::printing
