#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "mainwindow/main_window_setup.h"
#include "mainwindow/school_shape.h"

namespace kelvane {
class Scheduler;
}
namespace kelvane::grid {
class GridLayout;
class RegisterClassBoxes;
}  // namespace kelvane::grid
namespace kelvane::options {
class SchoolOptions;
}

namespace kelvane::mainwindow {

enum class MirrorCombo { Combo1, Combo2, Combo3, Combo4, Combo5, Combo6 };

// The controls whose handlers run here.
enum class MirrorControl {
  Combo1,
  Combo2,
  Combo3,
  Combo4,
  Combo5,
  Combo6,
  TT1,
  TT2,
  TT3,
  Chk,
  Label36,
  Label9,
  Label48,
  L1,
  Check2,
};

enum class MirrorEventKind { Click, Change };

// A handler that ran, after it ran. `index` is the day of a `Chk`.
struct MirrorEvent {
  MirrorControl control = MirrorControl::Combo1;
  MirrorEventKind kind = MirrorEventKind::Change;
  int index = 0;
  friend bool operator==(const MirrorEvent&, const MirrorEvent&) = default;
};

// Captions the mirrors pass on to the register window.
struct RegisterWindowCaptions {
  std::u16string Label13;   // its first character is the periods per day
  std::u16string Label17;   // the teacher list's name
  std::u16string Label117;  // HolidayCount
  std::u16string Label117ToolTip;
  std::u16string Label73ToolTip;
  friend bool operator==(const RegisterWindowCaptions&, const RegisterWindowCaptions&) = default;
};

// Where the tool panel switch `Check2` puts the tool panel, the grid's
// viewport and its scroll bar (tops and heights in twips).
struct ToolPanelLayout {
  bool toolPanelShown = true;  // `Picture10` and `Picture7`
  int viewportTop = 1140;      // `Picture12`
  int viewportHeight = 9345;
  int scrollBarTop = 1140;  // `VScroll1`
  int scrollBarHeight = 9345;
  friend bool operator==(const ToolPanelLayout&, const ToolPanelLayout&) = default;
};
ToolPanelLayout toolPanelLayoutFor(bool ticked);

inline constexpr std::u16string_view kFontSizeCaption = u" : قهبارهى خهت ";
// The same caption in the letters the shipped fonts draw as Kurdish.
inline constexpr std::u16string_view kFontSizeFontCaption = u" : قةبارةى خةت ";
inline constexpr std::u16string_view kPeriodsCaption = u" وانه ";
inline constexpr std::u16string_view kHeadingSeparator = u"       ";  // seven blanks

// `L1` Change: the heading line's left edge, centred in its container.
int centredLeft(int containerWidth, int lineWidth);

// The handlers of the main window's mirrors of the school options and of its
// status labels. Writers call the entry point that matches what they do:
// write...() for a text written (Change, only when it really changes),
// choose...() for an item chosen (Click, always). Each handler runs whole
// before the writer goes on; the windows hear of it through handled().
// Everything given must outlive it.
class OptionMirrors {
 public:
  OptionMirrors(School1State& state, SchoolShape& shape, options::SchoolOptions& options,
                grid::GridLayout& layout, grid::RegisterClassBoxes& registerBoxes,
                Scheduler& scheduler);
  OptionMirrors(const OptionMirrors&) = delete;
  OptionMirrors& operator=(const OptionMirrors&) = delete;

  void writeComboText(MirrorCombo combo, std::u16string_view text);
  // What the options window writes into the mirrors when it loads a document
  // or applies its choices, in that window's order.
  void copyFromOptionsWindow();
  // False (and no handler runs) for an index that names no item.
  bool chooseComboItem(MirrorCombo combo, int index);
  // `TT1`..`TT3`, field 0..2.
  void writeHeadingField(int field, std::u16string_view text);
  // `Chk`(day), day 0 = Friday.
  void writeChk(int day, std::u16string_view text);
  void writeLabel36(std::u16string_view caption);
  // The tooltip alone raises nothing: the register window takes it with the
  // next change of the caption.
  void setLabel36ToolTip(std::u16string_view toolTip);
  void Check2_Click(bool ticked);

  // The recount's totals: `Label48` is emptied and written again, so its
  // handler always runs. `remaining` holds the lessons left of each row of
  // the row list (its items from 1 on).
  void showLessonsLeft(long long rest, std::span<const int> remaining);
  // `Label48` written on its own.
  void writeLabel48(std::u16string_view text, std::span<const int> remaining);

  // Rebuilds `L1` from the heading fields and today's date.
  void BuildHeadingLine();

  const School1State& state() const { return m_state; }
  const RegisterWindowCaptions& registerCaptions() const { return m_registerCaptions; }
  const ToolPanelLayout& toolPanel() const { return m_toolPanel; }
  const Signal<const MirrorEvent&>& handled() const { return m_handled; }

 private:
  ComboMirror& combo(MirrorCombo which);
  void comboHandler(MirrorCombo which, MirrorEventKind kind);
  void Combo1(MirrorEventKind kind);
  void Combo2(MirrorEventKind kind);
  void Combo3(MirrorEventKind kind);
  void Combo4(MirrorEventKind kind);
  void Combo5(MirrorEventKind kind);
  void Combo6(MirrorEventKind kind);
  void writeLabel9(std::u16string_view text);
  void writeL1(std::u16string_view text);
  void writeSectionFlags();
  void done(MirrorControl control, MirrorEventKind kind, School1Change change, int index = 0);

  School1State& m_state;
  SchoolShape& m_shape;
  options::SchoolOptions& m_options;
  grid::GridLayout& m_layout;
  grid::RegisterClassBoxes& m_registerBoxes;
  Scheduler& m_scheduler;
  RegisterWindowCaptions m_registerCaptions;
  ToolPanelLayout m_toolPanel;
  Signal<const MirrorEvent&> m_handled;
};

}  // namespace kelvane::mainwindow
