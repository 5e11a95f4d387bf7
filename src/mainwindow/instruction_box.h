#pragma once

#include <string>
#include <string_view>

#include "common/observer.h"
#include "mainwindow/window_geometry.h"

namespace kelvane::mainwindow {

enum class InstructionBoxChange { Place, Text, Shown };

// `PP` with its rich-text control `Edit1`: the box over the grid in which
// hand placement and the swap tool tell the user what to do next. Its place
// is in twips inside the main window. Owned by the main window's core.
class InstructionBox {
 public:
  const TwipsRect& place() const { return m_place; }
  void setPlace(const TwipsRect& place);
  // Lines end in CR LF.
  const std::u16string& text() const { return m_text; }
  void setText(std::u16string_view text);
  bool shown() const { return m_shown; }
  void setShown(bool shown);

  const Signal<InstructionBoxChange>& changed() const { return m_changed; }

 private:
  TwipsRect m_place;
  std::u16string m_text;
  bool m_shown = false;
  Signal<InstructionBoxChange> m_changed;
};

}  // namespace kelvane::mainwindow
