#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/colors.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "register/fwd.h"

namespace kelvane::mainwindow {

// The tint of the other lessons of the picked row's class-section.
inline constexpr grid::Color ClassHighlightColor = 0xFFC6FE;
// `Label30` while no row's class is shown.
inline constexpr std::u16string_view kNoClassCaption = u"[        ]";
// `Check1`'s caption: show all the teacher's lessons.
inline constexpr std::u16string_view kCheck1Caption = u"نيشاندانى وانهكانى ماموستا";
// Headings of `La(0..2)`: name, subject, share.
inline constexpr std::array<std::u16string_view, 3> kRowFieldHeadings = {u"ناو", u"بابهت", u"پشك"};
// `Label35` for a row of the literary or the scientific stream.
inline constexpr std::u16string_view kLiteraryStream = u"ئهدهبى";
inline constexpr std::u16string_view kScientificStream = u"علمــى";
// `Label35`'s tooltip.
inline constexpr std::u16string_view kLabel35ToolTip = u" ئهدهبى و علمــى";
// The list's tooltip after `Check1` while no register row is picked.
inline constexpr std::u16string_view kFreePeriodToolTip =
    u" دوو كليك لهسهر [ بوَشايى ] بكه, شوينى دهست نيشان كراوهكه رهشدهكاتهوه ";

// The marker `Label30` breathes on while the free-period entry is picked.
inline constexpr int kMarkerInterval = 120;

// What the row list's picking reads and writes. Nothing here is owned.
struct RowListPickingTargets {
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const grid::ClassDayCodes& classDayCodes;  // `L2`
  const grid::CellClassKeys& keys;
  const SchoolShape& shape;  // the class group
  Picks& picks;              // PickedRowIndex, PendingRecount
  RecountRequest& recountRequest;
  RowStatusList& rowList;
  StatusTotals& status;  // the please-wait box
  InstructionBox& instructionBox;
  Scheduler& scheduler;  // the marker's timer
  SwapToolHooks& swapTool;
  ChromeLooks& chrome;  // its about menu closes
};

enum class RowListPickingChange { Check1, RowFields, ToolTip, Label30 };

// The row list as the user's pick list for hand editing: picking an item
// colours the grid (the row's lessons, all the teacher's lessons with
// `Check1`, or the free cells for the free-period entry), shows the row's
// teacher, subject, share, class and stream beside the list and tells share
// and remaining count in the list's tooltip; a release or an arrow key tints
// the row's class-section. Each real change of the list's selection runs its
// click. Installs the marker's timer `Timer21` and removes it when destroyed.
// Everything given must outlive it.
class RowListPicking {
 public:
  explicit RowListPicking(const RowListPickingTargets& targets);
  ~RowListPicking();
  RowListPicking(const RowListPicking&) = delete;
  RowListPicking& operator=(const RowListPicking&) = delete;

  // A click on an item selects it; its click runs also when it was selected
  // already.
  void clickItem(int index);
  void List1MouseDown();
  void List1Click();
  // Any button.
  void List1MouseUp();
  void List1KeyUp(int keyCode);

  // `Check1`: every change runs its click.
  bool Check1() const { return m_check1; }
  void setCheck1(bool ticked);

  // `La(0)`, `La(1)`, `La(2)`: teacher, subject and share of the picked row.
  const std::u16string& La(int field) const { return m_la.at(static_cast<std::size_t>(field)); }
  // Applying the options empties them.
  void clearRowFields();
  // The picked row's class and its stream.
  const std::u16string& Label30() const { return m_label30; }
  const std::u16string& Label35() const { return m_label35; }
  // Closing the register puts the class caption back.
  void clearClassCaption();
  // The list's tooltip.
  const std::u16string& ToolTipText() const { return m_toolTip; }

  // One breath of the free-period marker.
  void Timer21();

  const Signal<RowListPickingChange>& changed() const { return m_changed; }

 private:
  struct PickedRow;
  PickedRow pickedRow(int index) const;
  std::u16string_view line(int index) const;
  void HighlightRowCells(const PickedRow& picked, bool resetLabels);
  void HighlightRowClass();
  void showRowFields(const PickedRow& picked);
  void Check1Click();
  void setToolTip(std::u16string text);
  void setLabel30(std::u16string_view text);

  RowListPickingTargets m_targets;
  bool m_check1 = false;
  std::array<std::u16string, 3> m_la;
  std::u16string m_label30{kNoClassCaption};
  std::u16string m_label35;
  std::u16string m_toolTip;
  int m_markerWidth = 0;
  int m_markerStep = 0;
  ScopedConnection m_selectionConnection;
  Signal<RowListPickingChange> m_changed;
};

}  // namespace kelvane::mainwindow
