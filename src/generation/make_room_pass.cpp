/*
 * Makes room for rows still short of lessons, one register row per School1Timer20 tick.
 * MakeRoomPass advances run.MakeRoomRowCursor and, for a row with lessons remaining, calls
 * attemptMove repeatedly. Each attempt reclassifies the row's class-days with classifyDays, moves
 * one lesson from a full day into a receiving day, and lets the search on that day decide whether
 * the move stays. Once the cursor passes the last row, endOfPass resets it and starts either the
 * fill pass on School1Timer19 or the repair sweep on School1Timer11.
 */
#include "generation/make_room_pass.h"

#include <algorithm>
#include <string>

#include "common/text_value.h"
#include "common/timer_id.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/arrangement_texts.h"
#include "generation/engine_recount.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "generation/run_searches.h"
#include "grid/class_day_codes.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

using grid::CellIndex;
using grid::ClassDay;

namespace {

constexpr int kNextPassInterval = 1;
constexpr double kEndPause = 3;
constexpr int kFillCycles = 3;

}  // namespace

MakeRoomDays MakeRoom::classifyDays(int row) const {
  const ArrangementContext& c = m_context;
  const reg::AssignmentRow& assignment = c.document.teacherRegister.row(row);
  MakeRoomDays days;
  int slot = 0;
  // The loop keeps overwriting slot, so the last ticked class slot wins; with none ticked the
  // result stays empty.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    if (assignment.teaches(grid::ClassSlot(k))) slot = k;
  }
  if (slot == 0) return days;
  const int periodsPerDay = c.shape.periodsPerDay;
  // This is how many subject lessons a day needs to count as holding the subject: a share of 6
  // over 5 working days gives 1.2, so two are needed, while any share up to the number of working
  // days needs one.
  const double needed = static_cast<double>(c.lessons.share(row)) / c.shape.workingDays();
  std::vector<ClassDay> roomier;
  for (int day = std::max(c.shape.firstWorkingDay(), 0); day < grid::kDayCount; ++day) {
    const std::u16string& item =
        c.document.classDayCodes.item(day, grid::GradeNaming::NineGrade, grid::ClassSlot(slot));
    if (!grid::hasClassDayCells(item)) continue;
    const ClassDay classDay(grid::classDayItemCell(item, 0));
    int used = 0;
    int sameSubject = 0;
    for (int p = 0; p < periodsPerDay; ++p) {
      const std::u16string& text = c.document.grid.lessonText(classDay.cell(p));
      if (!text.empty()) ++used;
      if (text == assignment.subject) ++sameSubject;
    }
    // Empty text counts as free. With 7 periods, a day with the subject and 6 filled is receiving,
    // one with 5 or fewer is roomier, and a day with the subject but no free period falls in
    // neither list.
    const bool holdsSubject = sameSubject >= 1 && sameSubject >= needed;
    if (holdsSubject && used < periodsPerDay - 1) roomier.push_back(classDay);
    if (holdsSubject && used == periodsPerDay - 1) days.receiving.push_back(classDay);
    if (!holdsSubject && used == periodsPerDay) days.full.push_back(classDay);
  }
  // Roomier days go after the one-free days, so attemptMove tries the one-free days first.
  days.receiving.insert(days.receiving.end(), roomier.begin(), roomier.end());
  return days;
}

void MakeRoom::MakeRoomPass() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  if (!c.life.live()) return;
  c.refreshShape();
  // The cursor is advanced first, so it is 1-based: cursor 1 handles row 0 and is also the list
  // index passed to selectRow.
  ++run.MakeRoomRowCursor;
  const int rows = c.document.teacherRegister.rowCount();
  if (rows != 0) {
    // With 40 rows at cursor 3, 7.5 rounds half to even to 8; the cap holds the label at 100 on
    // the extra tick past the last row.
    const long long percent =
        std::min(100LL, roundHalfEven(run.MakeRoomRowCursor * (100.0 / rows)));
    c.form0.setLabel1(formatTwoDigits(static_cast<int>(percent)) + u" %");
  }
  // With no rows, the first tick already ends the pass.
  if (run.MakeRoomRowCursor >= rows + 1) return endOfPass();
  const int row = run.MakeRoomRowCursor - 1;
  const int remaining = c.lessons.remaining(row);
  if (remaining <= 0) return;
  c.ports.host.selectRow(run.MakeRoomRowCursor);
  c.showRow(row);
  // Up to remaining + 1 attempts run per tick, each against a freshly classified grid; a Closed
  // search stops the tick.
  for (int attempt = 0; attempt < remaining + 1; ++attempt) {
    if (attemptMove(row) == Attempt::Closed) return;
  }
}

MakeRoom::Attempt MakeRoom::attemptMove(int row) {
  ArrangementContext& c = m_context;
  grid::TimetableGrid& grid = c.document.grid;
  const int periodsPerDay = c.shape.periodsPerDay;
  const MakeRoomDays days = classifyDays(row);
  for (const ClassDay& from : days.full) {
    for (const ClassDay& to : days.receiving) {
      for (int p = 0; p < periodsPerDay; ++p) {
        // The text is copied because the source cell is cleared below before a revert may need it.
        const std::u16string moved = grid.lessonText(from.cell(p));
        int target = -1;
        int alreadyThere = 0;
        for (int q = 0; q < periodsPerDay; ++q) {
          const std::u16string& text = grid.lessonText(to.cell(q));
          // target ends on the last empty period of the receiving day; a day that already has this
          // lesson is skipped.
          if (text.empty()) target = q;
          if (text == moved) ++alreadyThere;
        }
        if (alreadyThere != 0 || target < 0) continue;

        const CellIndex targetCell = to.cell(target);
        grid.setLessonText(targetCell, moved);
        grid.setLessonText(from.cell(p), u"");
        const SearchOutcome outcome = m_searches.search(to, kMakeRoomSearch);
        // Exhausted and Closed undo the move; any other outcome keeps it.
        if (outcome == SearchOutcome::Exhausted || outcome == SearchOutcome::Closed) {
          grid.setLessonText(from.cell(p), moved);
          grid.setLessonText(targetCell, u"");
        }
        if (outcome == SearchOutcome::Closed) {
          c.ports.host.setRecountFlag(true);
          c.ports.host.setRecountCountdown(1);
          return Attempt::Closed;
        }
        // Any outcome except Closed ends the call here, so each call makes at most one move, and
        // the recount runs even after an undone move.
        m_recount.run(kFreePeriodEntry, c.run.MakeRoomRowCursor);
        c.form0.setLabel2(u"100 %");
        return Attempt::Done;
      }
    }
  }
  // With no candidate pair the grid is unchanged, so the caller's remaining attempts classify the
  // same days again.
  return Attempt::Done;
}

void MakeRoom::endOfPass() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  c.ports.host.selectRow(1);
  c.ports.host.setRecountCountdown(1);
  // When the pause returns false, the cursor and timers are left as they are.
  if (!c.pause(kEndPause)) return;
  run.MakeRoomRowCursor = 0;
  // A FillCycleCount below three starts another fill pass; otherwise the repair sweep follows.
  if (run.FillCycleCount < kFillCycles) {
    run.FillRowCursor = 0;
    c.startTimer(TimerId::School1Timer19, kNextPassInterval);
    c.ports.host.setRecountCountdown(1);
    c.ports.host.setRecountFlag(false);
  } else {
    c.startTimer(TimerId::School1Timer11, kNextPassInterval);
    c.form0.setFillGaugeVisible(false);
  }
  // Both branches end this pass's own timer.
  c.stopTimer(TimerId::School1Timer20);
}

}  // namespace kelvane::generation
