/*
 * Handles the grade-column header release that may start a class-day re-arrangement, and keeps the
 * state the Timer13 search shares with the window: the target, the per-column search directions,
 * the progress box, its percentage and whether the panels take clicks. HeaderMouseUp checks the
 * class-day for lessons and asks the user. On yes it shows the box, disables the panels and starts
 * Timer13, while Label41MouseUp stops the timer. Each visible-state setter notifies changed() only
 * when its value really changes.
 */
#include "mainwindow/rearrangement_state.h"

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "mainwindow/status_totals.h"

namespace kelvane::mainwindow {
namespace {

constexpr int kTimer13Start = 100;
constexpr int kPanelsPerDay = grid::kSectionCount;
constexpr int kPanelCount = kPanelsPerDay * grid::kDayCount;

}  // namespace

RearrangementState::RearrangementState(grid::TimetableGrid& grid, MessageBoxes& messageBoxes,
                                       Scheduler& scheduler, StatusTotals& status)
    : m_grid(grid), m_messageBoxes(messageBoxes), m_scheduler(scheduler), m_status(status) {
  // -1 marks a column no search has used yet; being non-zero, it makes the first takeDirection
  // walk ascending.
  m_directions.fill(-1);
}

void RearrangementState::HeaderMouseUp(int headerNumber, int panel) {
  // An out-of-range header or panel is ignored and leaves the previous target in place.
  if (headerNumber < 1 || headerNumber > grid::kColumnCount || panel < 0 || panel >= kPanelCount) {
    return;
  }
  if (headerNumber == 1) m_status.setP12Visible(false);
  // The panel splits into a day and a section within it: with 6 panels per day, panel 13 is day 2,
  // section 1.
  const int day = panel / kPanelsPerDay;
  const grid::ClassDay classDay(day, panel - kPanelsPerDay * day,
                                grid::GradeColumn(headerNumber - 1));
  bool holdsLesson = false;
  // A lesson is any non-empty text other than the blocked marker, so a class-day holding only
  // empty or blocked cells skips the question and the timer.
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    const std::u16string& text = m_grid.lessonText(classDay.cell(p));
    if (!text.empty() && text != grid::kBlockedText) holdsLesson = true;
  }
  if (holdsLesson) {
    // The third header's question goes without its title.
    const std::u16string_view title = headerNumber == 3 ? std::u16string_view() : kRearrangeTitle;
    const int answer = m_messageBoxes.UnicodeMessageBox(
        kRearrangeQuestion, MessageStyleBase + message_style::kYesNo + message_style::kIconQuestion,
        title);
    // On any answer but yes nothing else happens; the target is not updated either.
    if (answer != message_result::kYes) return;
    setPicture2Visible(true);
    setPanelsEnabled(false);
    m_scheduler.setInterval(TimerId::School1Timer13, kTimer13Start);
  }
  // The target is recorded even when no lesson was found. columnId is panel + 36 × (header − 1),
  // so header 3 over panel 13 gives 13 + 72 = 85.
  m_target = RearrangeTarget{day, classDay.first(), panel + kPanelCount * (headerNumber - 1)};
}

void RearrangementState::Label41MouseUp() { m_scheduler.setInterval(TimerId::School1Timer13, 0); }

// Reads and flips in one step: -1 or 1 returns true and leaves 0, and 0 returns false and leaves
// 1. After the first search, a column's searches therefore alternate.
bool RearrangementState::takeDirection(int columnId) {
  int& direction = m_directions[static_cast<std::size_t>(columnId)];
  const bool ascending = direction != 0;
  direction = ascending ? 0 : 1;
  return ascending;
}

void RearrangementState::resetColumnSearchDirections() { m_directions.fill(-1); }

void RearrangementState::setPicture2Visible(bool shown) {
  if (m_boxShown == shown) return;
  m_boxShown = shown;
  m_changed.notify(RearrangementChange::Box);
}

void RearrangementState::setLabel27(std::u16string_view text) {
  if (m_label27 == text) return;
  m_label27 = std::u16string(text);
  m_changed.notify(RearrangementChange::Percent);
}

int RearrangementState::Label29Width() const {
  // Truncates toward zero: 50 % gives 50 × 14.1 = 705 twips, and 33 % gives 465.3, shown as 465.
  return static_cast<int>(static_cast<double>(valueOfText(m_label27)) * kBarTwipsPerPercent);
}

void RearrangementState::setPanelsEnabled(bool enabled) {
  if (m_panelsEnabled == enabled) return;
  m_panelsEnabled = enabled;
  m_changed.notify(RearrangementChange::Enabled);
}

}  // namespace kelvane::mainwindow
