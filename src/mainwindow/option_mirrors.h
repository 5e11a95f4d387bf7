#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/fwd.h"
#include "mainwindow/combo_mirror.h"
#include "mainwindow/mirror_event.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/tool_panel_layout.h"
#include "register/register_window_captions.h"

namespace kelvane::options {
enum class HeadingField;
class SchoolOptions;
}  // namespace kelvane::options

namespace kelvane::mainwindow {

// Captions the mirrors pass on to the register window.
using reg::RegisterWindowCaptions;

inline constexpr std::u16string_view kFontSizeCaption = u" : قهبارهى خهت ";
// The same caption in the letters the shipped fonts draw as Kurdish.
inline constexpr std::u16string_view kFontSizeFontCaption = u" : قةبارةى خةت ";
inline constexpr std::u16string_view kPeriodsCaption = u" وانه ";
inline constexpr int kSectionFlagCount = 8;

// The main window's hidden controls that mirror the school options, their
// values exactly as written, and their handlers. Writers call the entry point
// that matches what they do: write...() for a text written (Change, only when
// it really changes), choose...() for an item chosen (Click, always). Each
// handler runs whole before the writer goes on; listeners hear of it through
// changed(). The handlers are where the school's shape is read from the texts
// (SchoolShape). Owned by the main window's core; everything given must
// outlive it.
class OptionMirrors {
 public:
  OptionMirrors(SchoolShape& shape, options::SchoolOptions& options, grid::GridLayout& layout,
                grid::RegisterClassBoxes& registerBoxes, Scheduler& scheduler);
  OptionMirrors(const OptionMirrors&) = delete;
  OptionMirrors& operator=(const OptionMirrors&) = delete;

  const ComboMirror& combo(MirrorCombo which) const;
  // `TT1`..`TT3`: school name, address and telephone, as the heading shows them.
  std::span<const std::u16string, 3> headingFields() const { return m_headingFields; }
  // The options window's `TT7`: today, as the heading shows it.
  const std::u16string& headingDate() const { return m_headingDate; }
  // `HolidayCount` as written, and the tooltip naming the days off.
  const std::u16string& Label36() const { return m_label36; }
  const std::u16string& Label36ToolTip() const { return m_label36ToolTip; }
  // `Label37`'s tooltip: the days off, as the day-off handling copies them.
  const std::u16string& Label37ToolTip() const { return m_label37ToolTip; }
  // `Label49`: the school name, as the heading fields pass it on.
  const std::u16string& Label49() const { return m_label49; }
  const std::u16string& Label9() const { return m_label9; }    // the class group's grade list
  const std::u16string& Label13() const { return m_label13; }  // periods per day and " وانه "
  const std::u16string& Label17() const { return m_label17; }  // the teacher list's name
  const std::u16string& Label31() const { return m_label31; }  // TableCount
  const std::u16string& Lab1() const { return m_lab1; }  // the heading font size and its caption
  const std::u16string& L1() const { return m_l1; }      // the printed heading line
  int L1FontSize() const { return m_l1FontSize; }
  // `B`(k): whether section panel P(k) is shown, k = 0..7, as the layout
  // last showed it when the sections were chosen.
  bool sectionPanelShown(int k) const { return m_b[static_cast<std::size_t>(k)]; }
  // `Check2`, the tool panel switch, and where it puts the panels.
  bool Check2() const { return m_check2; }
  const ToolPanelLayout& toolPanel() const { return m_toolPanel; }
  // `Picture7`, the tool panel's inner panel with the commands: hidden until
  // the switch or the last start-up step shows it.
  bool Picture7Visible() const { return m_picture7Visible; }
  RegisterWindowCaptions registerCaptions() const;

  // The main window's load sets these without running a handler.
  void fillList(MirrorCombo which, std::span<const std::u16string_view> items);
  // False for an index that names no item.
  bool selectWithoutHandler(MirrorCombo which, int index);
  void setHeadingDate(std::u16string_view date);
  // The "FontSize" setting wins over the document's size: the list filled
  // again and given the setting's text, whose Change handler takes it to the
  // options window's list, the heading line and `Lab1`.
  void loadHeadingFontSize(std::u16string_view size);

  void writeComboText(MirrorCombo which, std::u16string_view text);
  // False (and no handler runs) for an index that names no item.
  bool chooseComboItem(MirrorCombo which, int index);
  void writeHeadingField(options::HeadingField field, std::u16string_view text);
  // `Chk`(day), day 0 = Friday: the value of the options window's day-off
  // box, 0 (a working day) or above (a day off, a greyed box included),
  // which goes back to the box.
  void writeChk(int day, int value);
  const std::array<int, kWeekDayCount>& Chk() const { return m_chk; }
  void writeLabel36(std::u16string_view caption);
  // The tooltip alone raises nothing: the register window takes it with the
  // next change of the caption.
  void setLabel36ToolTip(std::u16string_view toolTip);
  void setLabel37ToolTip(std::u16string_view toolTip);
  // The options window writes the printed heading `L1` and its font size
  // itself; a size below 1 point is passed over.
  void writeHeadingLine(std::u16string_view line);
  void setHeadingLineFontSize(int points);
  void Check2_Click(bool ticked);
  void showPicture7();
  void hidePicture7();

  // Rebuilds `L1` from the heading fields and today's date.
  void BuildHeadingLine();
  // `TableCount` into `Label31`, from `Label9` and the options window's lists.
  void TableCount();

  const Signal<const MirrorEvent&>& changed() const { return m_changed; }

 private:
  ComboMirror& mutableCombo(MirrorCombo which);
  void updateShape(MirrorCombo which);
  void comboHandler(MirrorCombo which, MirrorEventKind kind);
  void Combo1(MirrorEventKind kind);
  void Combo2(MirrorEventKind kind);
  void Combo3(MirrorEventKind kind);
  void Combo4(MirrorEventKind kind);
  void Combo5(MirrorEventKind kind);
  void Combo6(MirrorEventKind kind);
  void writeLabel9(std::u16string_view text);
  void writeL1(std::u16string_view text);
  void writeTableCount();
  void writeSectionFlags();
  void done(MirrorControl control, MirrorEventKind kind, int index = 0);

  SchoolShape& m_shape;
  options::SchoolOptions& m_options;
  grid::GridLayout& m_layout;
  grid::RegisterClassBoxes& m_registerBoxes;
  Scheduler& m_scheduler;

  std::array<ComboMirror, 6> m_combos;
  std::array<std::u16string, 3> m_headingFields;
  std::u16string m_headingDate;
  std::array<int, kWeekDayCount> m_chk{};
  std::u16string m_label36;
  std::u16string m_label36ToolTip;
  std::u16string m_registerToolTip;  // Label36's tooltip as its last change passed it on
  std::u16string m_label37ToolTip;
  std::u16string m_label49;
  std::u16string m_label9;
  std::u16string m_label13;
  std::u16string m_label17;
  std::u16string m_label31;
  std::u16string m_lab1;
  std::u16string m_l1;
  int m_l1FontSize = 14;
  std::array<bool, kSectionFlagCount> m_b{};  // `B`
  bool m_check2 = true;
  ToolPanelLayout m_toolPanel = toolPanelLayoutFor(true);
  bool m_picture7Visible = false;
  Signal<const MirrorEvent&> m_changed;
};

}  // namespace kelvane::mainwindow
