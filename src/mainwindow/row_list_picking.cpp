/*
 * Links the row list's selection to the timetable grid and the fields beside the list. Each
 * selection change runs List1Click. Item 0 (the free-period item) starts the Timer21 marker and
 * marks free cells. Any other item is parsed into a PickedRow, whose register row is the item
 * index minus one and whose subject is the text before U+001C. That row's cells are coloured, and
 * La, Label35, Label30 and the tooltip are filled. With Check1 ticked, cells match by teacher
 * caption instead of class key plus lesson. Each setter notifies m_changed only on a real change.
 */
#include "mainwindow/row_list_picking.h"

#include <algorithm>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/grid_scroll.h"
#include "grid/timetable_grid.h"
#include "mainwindow/cell_picking.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/class_day_lookup.h"
#include "mainwindow/instruction_box.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/swap_tool_hooks.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

// The same mark RowLineBuilder puts after the subject; kFreePeriodItem begins with it, so item 0's
// subject is empty.
constexpr char16_t kSubjectEnd = u'\u001C';
// The marker's blanks bounce between 0 and this count.
constexpr int kMarkerWidest = 8;

// The instruction box while `Check1` is ticked.
constexpr TwipsRect kCheck1InstructionPlace{8700, 1100, 1800, 700};
constexpr std::u16string_view kCheck1Instruction =
    u"دهستنيشان كردنى وانهى\r\n   ماموهستا ياخود ههموو   \r\n     وانهكانى ماموهستا     ";

// The list's tooltip for a picked row: the click's words, and `Check1`'s.
struct ToolTipWords {
  std::u16string_view subjectLead;
  std::u16string_view share;
  std::u16string_view remainingLead;
  std::u16string_view remaining;
};
constexpr ToolTipWords kClickToolTip{u"          وانه ", u"= پشكى ههيه", u"    و    ",
                                     u"=پشكى ماوه "};
constexpr ToolTipWords kCheck1ToolTip{u"          وانهى ", u"= پشكى ههيه", u"    وه    ",
                                      u"= پشكى ماوهتهوه"};

// The list's tooltip for a picked row: teacher, subject, share and remaining count.
std::u16string rowToolTip(const ToolTipWords& words, const reg::AssignmentRow& row,
                          std::u16string_view subject, int remaining) {
  // Order: teacher, lead words, subject, four blanks, share text, share words, the middle words,
  // remaining count, closing words.
  std::u16string toolTip = row.teacher;
  toolTip.append(words.subjectLead)
      .append(subject)
      .append(u"    ")
      .append(row.shareText)
      .append(words.share)
      .append(words.remainingLead)
      .append(decimalText(remaining))
      .append(words.remaining);
  return toolTip;
}

// Characters `first`..`first + count - 1`, counted from 1, of what the text has.
std::u16string_view characters(std::u16string_view text, std::size_t first, std::size_t count) {
  // Past the end gives an empty view; a count running over the end is cut by substr, so ("abc", 2,
  // 5) gives "bc".
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

// Whether the row teaches any class-section of the slots first..last (1..72).
bool teachesAnyOf(const reg::AssignmentRow& row, int first, int last) {
  // Slots are counted from 1, as showRowFields' ranges 25..48 and 49..72 are.
  for (int k = first; k <= last; ++k) {
    if (row.teaches(grid::ClassSlot(k))) return true;
  }
  return false;
}

// Whether the cell's class key followed by its lesson is the key.
bool keyMatches(std::u16string_view cellKey, std::u16string_view lesson, std::u16string_view key) {
  // The size test with both end tests proves the key is exactly cellKey followed by lesson: "7A"
  // and "Math" match "7AMath" but not "7AMaths".
  return key.size() == cellKey.size() + lesson.size() && key.starts_with(cellKey) &&
         key.ends_with(lesson);
}

}  // namespace

// What an item of the list names: its register row when it has one, the
// teacher and the class-subject key to colour by (empty when the item names
// no register row) and the subject its line shows.
struct RowListPicking::PickedRow {
  // Stays -1 only for a default PickedRow; pickedRow always sets it.
  int index = -1;
  std::optional<int> row;
  std::u16string teacher;
  std::u16string key;
  // Points into the list item's text, so it is valid only until that item is replaced.
  std::u16string_view subject;
};

RowListPicking::RowListPicking(const RowListPickingTargets& targets) : m_targets(targets) {
  // Only Selection changes run the click; added, rewritten or cleared items don't. The scoped
  // connection drops the listener when this object is destroyed.
  m_selectionConnection = targets.rowList.changed().connect([this](const RowListChange& change) {
    if (change.kind == RowListChangeKind::Selection) List1Click();
  });
  targets.scheduler.setHandler(TimerId::School1Timer21, [this] { Timer21(); });
}

RowListPicking::~RowListPicking() {
  // The interval goes to 0 before the handler is removed, so the timer stops first.
  m_targets.scheduler.setInterval(TimerId::School1Timer21, 0);
  m_targets.scheduler.setHandler(TimerId::School1Timer21, {});
}

std::u16string_view RowListPicking::line(int index) const {
  const RowStatusList& list = m_targets.rowList;
  // -1 (nothing selected) and any index past the end give an empty line, which callers test to
  // stop early.
  if (index < 0 || index >= list.count()) return {};
  return list.item(index);
}

RowListPicking::PickedRow RowListPicking::pickedRow(int index) const {
  PickedRow picked;
  picked.index = index;
  const std::u16string_view text = line(index);
  const std::size_t end = text.find(kSubjectEnd);
  if (end != std::u16string_view::npos) picked.subject = text.substr(0, end);
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  // Item 0 is the free-period entry, so item k + 1 names register row k; items outside the
  // register keep no row and an empty key.
  const int row = index - 1;
  if (row >= 0 && row < teacherRegister.rowCount()) {
    const reg::AssignmentRow& assignment = teacherRegister.row(row);
    picked.row = row;
    picked.teacher = assignment.teacher;
    picked.key = assignment.classText;
    picked.key.append(picked.subject);
  }
  return picked;
}

void RowListPicking::clickItem(int index) {
  RowStatusList& list = m_targets.rowList;
  // select sends no change when the index is already selected, so the click is run directly here.
  if (index == list.selectedIndex()) {
    List1Click();
  } else {
    list.select(index);
  }
}

void RowListPicking::List1MouseDown() {
  // While the swap panel is open the pick isn't recorded.
  if (m_targets.swapTool.panelOpen()) return;
  m_targets.picks.setPickedRowIndex(m_targets.rowList.selectedIndex());
  m_targets.status.setP12Visible(false);
}

void RowListPicking::List1Click() {
  m_targets.status.setP12Visible(false);
  RowStatusList& list = m_targets.rowList;
  // With at most the free-period item there is nothing to pick. If anything was selected, the -1
  // selection re-enters this click, which finds -1 already selected and stops.
  if (list.count() <= 1) {
    list.select(-1);
    return;
  }
  Picks& picks = m_targets.picks;
  // A pending recount becomes a countdown of 1 and is cleared.
  if (picks.PendingRecount()) {
    m_targets.recountRequest.setCountdown(1);
    picks.setPendingRecount(false);
  }
  const int index = list.selectedIndex();
  // The marker only breathes while item 0 is picked; any other pick stops it.
  m_targets.scheduler.setInterval(TimerId::School1Timer21, index == 0 ? kMarkerInterval : 0);
  m_targets.swapTool.hidePopup();
  m_targets.chrome.hideAboutMenu();
  picks.setPickedRowIndex(index);

  grid::TimetableGrid& grid = m_targets.grid;
  if (index == 0) {
    for (int i = 0; i < grid::kCellCount; ++i) {
      const grid::CellIndex cell(i);
      const std::u16string& lesson = grid.lessonText(cell);
      // Free cells get MatchColor and filled cells their usual colour, so the free ones stand out.
      grid.setTextBoxColor(cell, lesson.empty() ? grid::MatchColor : grid::textBoxColorFor(lesson));
    }
    return;
  }
  const PickedRow picked = pickedRow(index);
  // The pick is already recorded, so an empty line still leaves PickedRowIndex set.
  if (line(index).empty()) return;
  HighlightRowCells(picked, false);
  if (picked.row) showRowFields(picked);
}

void RowListPicking::HighlightRowCells(const PickedRow& picked, bool resetLabels) {
  grid::TimetableGrid& grid = m_targets.grid;
  const grid::GradeNaming naming = m_targets.shape.classGroup().naming();
  for (int i = 0; i < grid::kCellCount; ++i) {
    const grid::CellIndex cell(i);
    const grid::GridCell& shown = grid.cell(cell);
    const bool match =
        m_check1 ? shown.teacherCaption == picked.teacher
                 : keyMatches(m_targets.keys.key(cell, naming), shown.lessonText, picked.key);
    grid.setTextBoxColor(cell, match ? grid::MatchColor : grid::textBoxColorFor(shown.lessonText));
    // Only Check1Click passes true, putting every cell label back to TeacherLabelColor.
    if (resetLabels) grid.setLabelColor(cell, grid::TeacherLabelColor);
  }
}

void RowListPicking::clearRowFields() {
  // Already empty: no notification.
  if (m_la == std::array<std::u16string, 3>{}) return;
  m_la = {};
  m_changed.notify(RowListPickingChange::RowFields);
}

void RowListPicking::showRowFields(const PickedRow& picked) {
  const reg::AssignmentRow& row = m_targets.teacherRegister.row(*picked.row);
  // An item without a stored count counts as 0 remaining.
  const int remaining = m_targets.rowList.remaining(picked.index).value_or(0);
  std::u16string toolTip = rowToolTip(kClickToolTip, row, picked.subject, remaining);

  m_la = {row.teacher, row.subject, row.shareText};
  if (m_targets.shape.classGroup().secondary()) {
    m_label35.clear();
    // A row teaching both ranges counts as literary; a row teaching neither leaves Label35 empty.
    if (teachesAnyOf(row, 25, 48)) {
      m_label35 = kLiteraryStream;
    } else if (teachesAnyOf(row, 49, 72)) {
      m_label35 = kScientificStream;
    }
  } else {
    m_label35 = u"0";
  }
  // One notice covers La and Label35 together, both set above.
  m_changed.notify(RowListPickingChange::RowFields);
  setToolTip(std::move(toolTip));

  const std::u16string_view classText = row.classText;
  std::u16string caption;
  // A 6-character class text gives characters 2-5, a blank and character 6, so "X1234Y" gives
  // "1234 Y ". A longer text gives characters 2-6, a blank and character 7. Short texts just give
  // shorter pieces.
  if (classText.size() == 6) {
    caption.append(characters(classText, 2, 4)).append(u" ").append(characters(classText, 6, 1));
  } else {
    caption.append(characters(classText, 2, 5)).append(u" ").append(characters(classText, 7, 1));
  }
  caption.append(u" ");
  setLabel30(caption);
}

void RowListPicking::HighlightRowClass() {
  // PickedRowIndex 0 (free-period item) or -1 (none) gives no register row and nothing is tinted.
  const int row = m_targets.picks.PickedRowIndex() - 1;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  if (row < 0 || row >= teacherRegister.rowCount()) return;
  const reg::AssignmentRow& taught = teacherRegister.row(row);
  grid::TimetableGrid& grid = m_targets.grid;
  for (int slot = 0; slot < grid::kClassSlotCount; ++slot) {
    if (!taught.teaches(grid::ClassSlot(slot + 1))) continue;
    for (int day = 0; day < grid::kDayCount; ++day) {
      const auto item = classDayCellsItem(m_targets.classDayCodes, day, slot);
      if (!item) continue;
      for (int period = 0; period < grid::kPeriodCount; ++period) {
        const grid::CellIndex cell = grid::classDayItemCell(*item, period);
        const grid::GridCell& shown = grid.cell(cell);
        // Only cells still in the plain lesson colour are tinted, so cells already coloured by the
        // pick keep their colour.
        if (shown.lessonText != grid::kBlockedText && shown.textBoxColor == grid::LessonColor) {
          grid.setTextBoxColor(cell, ClassHighlightColor);
        }
      }
    }
  }
}

void RowListPicking::List1MouseUp() {
  SwapToolHooks& swapTool = m_targets.swapTool;
  if (!swapTool.panelOpen()) {
    HighlightRowClass();
    return;
  }
  // With the panel open, candidates are painted only once the swap tool has a first pick.
  if (const auto anchor = swapTool.firstPick()) PaintSwapCandidates(m_targets.grid, *anchor);
}

void RowListPicking::List1KeyUp(int keyCode) {
  if (keyCode == grid::kKeyDown || keyCode == grid::kKeyUp) HighlightRowClass();
}

void RowListPicking::setCheck1(bool ticked) {
  // Re-ticking to the same state runs nothing; otherwise listeners hear Check1 before the click
  // repaints.
  if (ticked == m_check1) return;
  m_check1 = ticked;
  m_changed.notify(RowListPickingChange::Check1);
  Check1Click();
}

void RowListPicking::Check1Click() {
  m_targets.swapTool.hidePopup();
  m_targets.chrome.hideAboutMenu();
  Picks& picks = m_targets.picks;
  // Check1Click asks for a recount only when none is pending, while List1Click turns a pending one
  // into a countdown.
  if (!picks.PendingRecount()) m_targets.recountRequest.setCountdown(1);
  InstructionBox& box = m_targets.instructionBox;
  if (m_check1) {
    box.setPlace(kCheck1InstructionPlace);
    box.setText(kCheck1Instruction);
    box.setShown(true);
  } else {
    box.setShown(false);
  }

  RowStatusList& list = m_targets.rowList;
  const int index = list.selectedIndex();
  picks.setPickedRowIndex(index);
  const PickedRow picked = pickedRow(index);
  // Past this point the grid, tooltip and selection only change when the picked item has a line.
  if (line(index).empty()) return;
  // The clash marks come back with the next recount, the pick's with the next tick.
  HighlightRowCells(picked, true);

  // Default for an item without a register row, such as the free-period item.
  std::u16string toolTip(kFreePeriodToolTip);
  if (picked.row) {
    const reg::AssignmentRow& row = m_targets.teacherRegister.row(*picked.row);
    toolTip = rowToolTip(kCheck1ToolTip, row, picked.subject, list.remaining(index).value_or(0));
  }
  setToolTip(std::move(toolTip));
  // Selecting the index already selected sends no Selection change, so List1Click doesn't follow.
  list.select(picks.PickedRowIndex());
}

void RowListPicking::clearClassCaption() { setLabel30(kNoClassCaption); }

void RowListPicking::Timer21() {
  // Ticks are ignored once the interval is 0 or the pick has left item 0.
  if (m_targets.scheduler.interval(TimerId::School1Timer21) == 0) return;
  if (m_targets.rowList.selectedIndex() != 0) return;
  // The step starts at 0, so the first tick turns it to 1. The width then climbs 1..8, turns at 8,
  // falls back to 0 and turns again.
  m_markerWidth += m_markerStep;
  std::u16string marker(u"[");
  // The max keeps a negative width from becoming a huge blank count.
  marker.append(static_cast<std::size_t>(std::max(m_markerWidth, 0)), u' ').append(u"]");
  setLabel30(marker);
  if (m_markerWidth <= 0) m_markerStep = 1;
  if (m_markerWidth >= kMarkerWidest) m_markerStep = -1;
}

void RowListPicking::setToolTip(std::u16string text) {
  if (text == m_toolTip) return;
  m_toolTip = std::move(text);
  m_changed.notify(RowListPickingChange::ToolTip);
}

void RowListPicking::setLabel30(std::u16string_view text) {
  if (text == m_label30) return;
  m_label30 = text;
  m_changed.notify(RowListPickingChange::Label30);
}

}  // namespace kelvane::mainwindow
