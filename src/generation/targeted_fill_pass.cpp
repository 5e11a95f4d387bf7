/*
 * Places lessons one register row per tick. TargetedFillPass takes the next row in ProcessingOrder
 * that still has lessons and walks the grid from FillCellCursor through the class-days that row
 * teaches. tryClassDay puts the subject into a free period, keeps it only when the order search
 * reports Kept, and recounts after each attempt. Both cursors live on the run, so each tick
 * resumes where the last one stopped. Past the last row, endOfPass clears the marked lessons and
 * swaps Timer19 for Timer20.
 */
#include "generation/targeted_fill_pass.h"

#include <array>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "common/timer_id.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/arrangement_texts.h"
#include "generation/engine_recount.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "generation/run_searches.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "register/register_settings.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

using grid::CellIndex;
using grid::ClassDay;

namespace {

constexpr int kMakeRoomInterval = 1;
constexpr double kEndPause = 5;
constexpr double kRemovalPause = 3;

}  // namespace

// Example with share 3, 7 periods a day and 5 working days: with none of the subject on that day,
// 7 × 0 = 0 < 3 allows it; with one, 7 < 3 refuses it.
bool SameDayRule(int share, int sameSubject, int periodsPerDay, int workingDays,
                 bool allowSameDayRepeat) {
  if (workingDays < share && allowSameDayRepeat) return true;
  return periodsPerDay * sameSubject < share;
}

std::optional<ClassDay> TargetedFill::classDayOfRow(int row, CellIndex cell) const {
  const grid::ClassSlot slot(cell.column(), cell.section());
  if (!m_context.document.teacherRegister.row(row).teaches(slot)) return std::nullopt;
  if (cell.day() < m_context.shape.firstWorkingDay()) return std::nullopt;
  return ClassDay(cell.day(), cell.section(), cell.column());
}

void TargetedFill::TargetedFillPass() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  if (!c.life.live()) return;
  c.refreshShape();
  const int rows = c.document.teacherRegister.rowCount();
  int row = -1;
  while (row < 0) {
    // The percentage uses the cursor before it moves: 8 rows with the cursor at 3 give 37.5, which
    // rounds half-even to 38.
    if (rows != 0)
      c.form0.setLabel1(percentText(roundHalfEven(run.FillRowCursor * (100.0 / rows))));
    ++run.FillRowCursor;
    // The cursor counts entries from 1; passing the row count ends the pass, and with no rows the
    // first tick ends it at once.
    if (run.FillRowCursor >= rows + 1) return endOfPass();
    const auto entry = static_cast<std::size_t>(run.FillRowCursor - 1);
    // Entries beyond the order's size and rows with no lessons left are skipped within this same
    // tick.
    if (entry >= run.ProcessingOrder.size()) continue;
    const int candidate = run.ProcessingOrder[entry];
    if (c.lessons.remaining(candidate) > 0) row = candidate;
  }
  // The count is read once: a tick places at most this many lessons, even
  // when a recount takes some of them away again.
  const int remaining = c.lessons.remaining(row);
  c.ports.host.selectRow(row + 1);
  c.showRow(row);

  int placed = 0;
  // steps limits one tick to a single sweep of the grid's cells; the cursor wraps to cell 0 and
  // keeps its place for the next tick.
  for (int steps = 0; steps < grid::kCellCount;) {
    if (run.FillCellCursor >= grid::kCellCount) run.FillCellCursor = 0;
    const std::optional<ClassDay> classDay = classDayOfRow(row, CellIndex(run.FillCellCursor));
    if (!classDay) {
      ++run.FillCellCursor;
      ++steps;
      continue;
    }
    switch (tryClassDay(*classDay, row, remaining, placed)) {
      case Attempt::LeaveClassDay:
        break;
      case Attempt::EndTick:
      case Attempt::Closed:
        return;
    }
    // After a visited class-day, the cursor moves on by a whole day's cells.
    run.FillCellCursor += grid::kCellsPerDay;
    steps += grid::kCellsPerDay;
  }
}

// At most one lesson per visit: the first free period that the same-day
// rule allows takes the subject, and an order search decides whether it
// stays.
TargetedFill::Attempt TargetedFill::tryClassDay(ClassDay classDay, int row, int remaining,
                                                int& placed) {
  ArrangementContext& c = m_context;
  grid::TimetableGrid& grid = c.document.grid;
  const std::u16string& subject = c.document.teacherRegister.row(row).subject;
  const int periodsPerDay = c.shape.periodsPerDay;
  const bool allowRepeat = c.document.registerSettings.AllowSameDayRepeat();
  for (int q = 0; q < periodsPerDay; ++q) {
    // The same-subject count is taken afresh for each period tried, over the first periodsPerDay
    // periods.
    int sameSubject = 0;
    for (int p = 0; p < periodsPerDay; ++p) {
      if (grid.lessonText(classDay.cell(p)) == subject) ++sameSubject;
    }
    if (!SameDayRule(c.lessons.share(row), sameSubject, periodsPerDay, c.shape.workingDays(),
                     allowRepeat)) {
      return Attempt::LeaveClassDay;
    }
    // Every one of the kPeriodCount periods is saved, lesson text and teacher caption, before
    // anything is placed, so a rejected search can be undone in full.
    std::array<std::u16string, grid::kPeriodCount> texts;
    std::array<std::u16string, grid::kPeriodCount> captions;
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      texts[static_cast<std::size_t>(p)] = grid.lessonText(classDay.cell(p));
      captions[static_cast<std::size_t>(p)] = grid.cell(classDay.cell(p)).teacherCaption;
    }
    // This is checked only after the same-day rule passes, so a class-day the rule refuses is left
    // without ending the tick.
    if (remaining <= placed) return Attempt::EndTick;
    if (!grid.lessonText(classDay.cell(q)).empty()) continue;

    grid.setLessonText(classDay.cell(q), subject);
    c.run.PartnerReorderResult = PartnerResult::None;
    const SearchOutcome outcome = m_searches.search(classDay, kTargetedFillSearch);
    if (outcome == SearchOutcome::Kept) {
      ++placed;
    } else {
      for (int p = 0; p < grid::kPeriodCount; ++p) {
        grid.setLessonText(classDay.cell(p), texts[static_cast<std::size_t>(p)]);
        grid.setTeacherCaption(classDay.cell(p), captions[static_cast<std::size_t>(p)]);
      }
      // A closed run returns with the grid restored but with no recount.
      if (outcome == SearchOutcome::Closed) return Attempt::Closed;
    }
    // The recount follows every attempt, whether kept or undone.
    m_recount.run(kFreeEntryOfFill, row + 1);
    return Attempt::LeaveClassDay;
  }
  return Attempt::LeaveClassDay;
}

// Removes every lesson the recount marks: both cells of each clash and every
// lesson without a teacher, decided once from the counts.
void TargetedFill::endOfPass() {
  ArrangementContext& c = m_context;
  ArrangementHost& host = c.ports.host;
  host.setRecountFlag(true);
  host.setRecountCountdown(1);
  // A false pause ends the pass here, leaving the recount flag set and the timers as they are.
  if (!c.pause(kEndPause)) return;
  host.setRecountFlag(false);
  std::vector<int> marked;
  // Every cell is marked before any is cleared, so removals cannot change which cells the counts
  // mark; blocked cells are never marked as teacherless.
  for (int i = 0; i < grid::kCellCount; ++i) {
    const CellIndex cell(i);
    const std::u16string& text = c.document.grid.lessonText(cell);
    const bool withoutTeacher =
        !text.empty() && text != grid::kBlockedText && c.lessons.teacher(cell) < 0;
    if (c.lessons.clashes(cell) || withoutTeacher) marked.push_back(i);
  }
  for (const int i : marked) {
    c.document.grid.setLessonText(CellIndex(i), u"");
    host.setRecountCountdown(1);
    if (!c.pause(kRemovalPause)) return;
  }
  host.requestSave();
  // Swaps this pass's timer for the make-room pass and counts one more fill cycle.
  c.stopTimer(TimerId::School1Timer19);
  c.startTimer(TimerId::School1Timer20, kMakeRoomInterval);
  ++c.run.FillCycleCount;
}

}  // namespace kelvane::generation
