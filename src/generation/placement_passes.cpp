/*
 * Runs a run's first stages as timer ticks that share the ArrangementRun counters. PrepareGridStep
 * counts Form0.L6 down and, at zero, empties every cell, blocks periods beyond each
 * class-section's weekly total, and starts School1Timer8. DayPlacementPass then places one
 * ProcessingOrder entry per tick on run.PlacementDay, taking periods from random day patterns.
 * After each day, finishDay recounts and moves on; after the last day it arms a countdown on
 * School1Timer12, which RepairCountdownStep runs before starting the repair sweep.
 */
#include "generation/placement_passes.h"

#include <algorithm>
#include <string>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "common/timer_id.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/arrangement_texts.h"
#include "generation/engine_recount.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "generation/random_permutation.h"
#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "register/teacher_register.h"

namespace kelvane::generation {

using grid::CellIndex;

namespace {

constexpr int kCountdownInterval = 1000;
constexpr int kPlacementTickInterval = 1;
constexpr int kSweepInterval = 1;
// A day pattern holds one character per period position: u'0' + period while usable, and kUsed
// once consumed or beyond periodsPerDay.
constexpr int kPatternLength = grid::kPeriodCount;
constexpr char16_t kUsed = u'@';
constexpr int kPositionSearches = 101;
constexpr int kMissesBeforeGivingUp = 6;
constexpr int kTickCountAfterPreparation = -60;
constexpr int kFirstSweepDay = 4;

// The pattern cursor: a day pattern and a position in it.
struct PatternCursor {
  // This is a reference to run.PatternDay, so day moves made for one row carry over to the next
  // row and tick.
  int& day;
  int position = 0;

  // Walks positions within a day, wrapping to position 0 of the next day and from the last day
  // back to day 0.
  void nextPosition() {
    if (++position == kPatternLength) {
      position = 0;
      if (++day == grid::kDayCount) day = 0;
    }
  }
  // Walks days at one position; after the last day it wraps to day 0 and the next position.
  void nextDay() {
    if (++day == grid::kDayCount) {
      day = 0;
      if (++position == kPatternLength) position = 0;
    }
  }
};

}  // namespace

bool PlacementPasses::countdownReachedZero() {
  Form0& form0 = m_context.form0;
  // The tick that writes "00" still returns false: from "03" the ticks write "02", "01" and "00",
  // and the fourth returns true.
  if (form0.L6() == u"00") return true;
  const auto next = static_cast<int>(valueOfText(form0.L6()) - 1);
  std::u16string caption = u"0";
  caption += decimalText(next);
  form0.setL6(caption, m_context.timerRunning(TimerId::School1Timer9));
  return false;
}

void PlacementPasses::PrepareGridStep() {
  ArrangementContext& c = m_context;
  if (!c.life.live() || !c.timerRunning(TimerId::School1Timer9)) return;
  c.refreshShape();
  if (!countdownReachedZero()) return;

  c.ports.host.setTickCount(kTickCountAfterPreparation);
  c.stopTimer(TimerId::School1Timer10);
  c.ports.host.resetColumnSearchDirections();
  grid::TimetableGrid& grid = c.document.grid;
  for (int i = 0; i < grid::kCellCount; ++i) {
    grid.setLessonText(CellIndex(i), u"");
    grid.setTeacherCaption(CellIndex(i), u"");
  }
  blockBeyondWeeklyTotals();

  ArrangementRun& run = c.run;
  run.PlacementDaysDone = 0;
  c.form0.setL6Visible(false);
  c.form0.setL7Visible(true);
  // This runs before the cursor is reset below, so the labels show the row of the previous cursor
  // value.
  c.showRow(run.PlacementRowCursor);
  c.form0.setBar(true, 0);
  run.PlacementRowCursor = 0;
  run.PlacementCount = 0;
  run.PatternDay = 0;
  run.PlacementDay = c.shape.firstWorkingDay();
  // The first placement tick waits a full countdown interval; DayPlacementPass then shortens the
  // interval.
  c.startTimer(TimerId::School1Timer8, kCountdownInterval);
  c.stopTimer(TimerId::School1Timer9);
}

// From the week's last period backwards, each class-section keeps exactly
// its weekly total free among its working-day cells; one without lessons has
// every shown cell blocked.
void PlacementPasses::blockBeyondWeeklyTotals() {
  ArrangementContext& c = m_context;
  const int firstDay = c.shape.firstWorkingDay();
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const grid::ClassSlot slot(k);
    const int total = c.run.ClassWeekTotals[static_cast<std::size_t>(slot.itemIndex())];
    // If free starts at 35 and the total is 30, the first five cells visited are blocked. The last
    // period of every day goes before any earlier period, because periods are the outer loop. Days
    // without class-day cells neither block nor count down.
    int free = grid::kPeriodCount * c.shape.workingDays();
    for (int period = grid::kPeriodCount - 1; period >= 0; --period) {
      for (int day = grid::kDayCount - 1; day >= firstDay && day >= 0; --day) {
        const std::u16string& item =
            c.document.classDayCodes.item(day, grid::GradeNaming::NineGrade, slot);
        if (!grid::hasClassDayCells(item)) continue;
        const CellIndex cell = grid::classDayItemCell(item, period);
        if (total != 0) {
          if (free > total) c.document.grid.setLessonText(cell, grid::kBlockedText);
          --free;
        } else if (c.shape.cellShown(cell)) {
          c.document.grid.setLessonText(cell, grid::kBlockedText);
        }
      }
    }
  }
}

void PlacementPasses::DayPlacementPass() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  if (!c.life.live()) return;
  c.refreshShape();
  // Only the first tick after PrepareGridStep sees the long interval and switches the timer to
  // fast ticks.
  if (c.ports.scheduler.interval(TimerId::School1Timer8) >= kCountdownInterval) {
    c.startTimer(TimerId::School1Timer8, kPlacementTickInterval);
  }
  const int cursor = run.PlacementRowCursor;
  int placed = 0;
  // A cursor outside ProcessingOrder places nothing but still advances; the end test below uses
  // the register's row count.
  if (cursor >= 0 && cursor < static_cast<int>(run.ProcessingOrder.size())) {
    const int row = run.ProcessingOrder[static_cast<std::size_t>(cursor)];
    c.ports.host.selectRow(row + 1);
    const std::u16string& teacher = c.document.teacherRegister.row(row).teacher;
    // Patterns are redrawn only when the teacher changes, so consecutive rows of one teacher draw
    // on the same patterns, and a position consumed by one row is skipped by the next.
    if (teacher != run.LastPatternTeacher) {
      run.LastPatternTeacher = teacher;
      drawDayPatterns(c.shape.periodsPerDay);
    }
    placed = placeLessons(row, c.lessons.remaining(row));
  }
  run.PlacementCount += placed;
  ++run.PlacementRowCursor;
  const int rows = c.document.teacherRegister.rowCount();
  if (run.PlacementRowCursor < rows) {
    const long long declared = valueOfText(c.document.teacherRegister.declaredTotalText());
    if (declared != 0) {
      // For example, 37 placed of a declared 120 gives 30.83, which rounds to 31.
      c.form0.setL1(percentText(roundHalfEven(run.PlacementCount * 100.0 / declared)));
    }
    // The labels show the register row the cursor's number names.
    c.showRow(run.PlacementRowCursor);
    return;
  }
  finishDay();
}

void PlacementPasses::drawDayPatterns(int periodsPerDay) {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  // Positions past periodsPerDay are padded as used so the search never picks them.
  const std::u16string padding(static_cast<std::size_t>(kPatternLength - periodsPerDay), kUsed);
  for (int day = 0; day < grid::kDayCount; ++day) {
    // A permutation is drawn for every day, but only the placement day keeps it; every other day's
    // pattern is all kUsed.
    RandomPermutation(0, periodsPerDay - 1, c.ports.random, run.RandomOrder);
    run.randomOrderLow = 0;
    std::u16string joined;
    for (const int period : run.RandomOrder) joined.push_back(static_cast<char16_t>(u'0' + period));
    c.form0.setL8(c.shape.dayCaptions[static_cast<std::size_t>(run.PlacementDay)]);
    run.dayPatterns[static_cast<std::size_t>(day)] =
        day == run.PlacementDay ? joined + padding
                                : std::u16string(static_cast<std::size_t>(kPatternLength), kUsed);
  }
}

// One row's lessons of the day: each repetition offers every class-section of
// the row the next unused position of the teacher's patterns. A row gets at
// most its fair daily share; a free position beyond that share is used up
// all the same.
int PlacementPasses::placeLessons(int row, int remaining) {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  const reg::AssignmentRow& assignment = c.document.teacherRegister.row(row);
  const int classes = assignment.classCount();
  // A share of 15 over 5 working days and 2 classes gives 1.5, so placed may reach 2, counted over
  // all the row's class-sections together.
  const double dailyShare =
      static_cast<double>(c.lessons.share(row)) / (c.shape.workingDays() * classes);
  auto patternAt = [&run](const PatternCursor& cursor) -> char16_t& {
    return run.dayPatterns[static_cast<std::size_t>(cursor.day)]
                          [static_cast<std::size_t>(cursor.position)];
  };
  PatternCursor cursor{run.PatternDay};
  int placed = 0;
  int misses = 0;
  int left = remaining;
  // misses is shared by every repetition and slot of this call and is reset only when it runs out.
  for (int repetition = 0; repetition < remaining; ++repetition) {
    for (int k = 1; k <= grid::kClassSlotCount; ++k) {
      if (!assignment.teaches(grid::ClassSlot(k))) continue;
      for (;;) {
        if (cursor.day >= grid::kDayCount) cursor.day = 0;
        // Skips used positions for at most 101 steps; if the position is still used, this
        // class-section gets nothing this time.
        for (int search = 0; search < kPositionSearches && patternAt(cursor) == kUsed; ++search) {
          cursor.nextPosition();
        }
        if (patternAt(cursor) == kUsed) break;
        const std::u16string& item = c.document.classDayCodes.item(
            cursor.day, grid::GradeNaming::NineGrade, grid::ClassSlot(k));
        if (!grid::hasClassDayCells(item)) break;
        // Subtracting u'0' turns the pattern character back into the period within the class-day.
        const CellIndex cell = grid::classDayItemCell(item, patternAt(cursor) - u'0');
        if (c.document.grid.lessonText(cell).empty()) {
          // With nothing left, the position stays unused for later rows.
          if (left == 0) break;
          if (placed < dailyShare) {
            c.document.grid.setLessonText(cell, assignment.subject);
            c.document.grid.setTeacherCaption(cell, assignment.teacher);
            --left;
            ++placed;
          }
          // The position is consumed even when the daily share kept the cell empty; nextDay then
          // moves the cursor off this day.
          patternAt(cursor) = kUsed;
          cursor.nextDay();
          break;
        }
        // An occupied cell is a miss, and the cursor moves one position on and retries. Six
        // retries are allowed; the seventh miss gives up on this class-section and resets the
        // count.
        cursor.nextPosition();
        if (misses < kMissesBeforeGivingUp) {
          ++misses;
          continue;
        }
        misses = 0;
        break;
      }
    }
  }
  return placed;
}

void PlacementPasses::finishDay() {
  ArrangementContext& c = m_context;
  ArrangementRun& run = c.run;
  c.ports.host.requestSave();
  c.ports.host.selectRow(1);
  c.ports.host.setTickCount(0);
  run.SweepColumn = 0;
  run.SweepDay = 0;
  run.VisitedClassDays = 0;
  run.SweepCount = 0;
  run.PlacementRowCursor = 0;
  run.PatternDay = 0;
  ++run.PlacementDaysDone;
  // When scrolling forward returns false, the day is neither recounted nor advanced.
  if (const std::optional<double> target = c.scrollTargetFor(run.PlacementDaysDone)) {
    if (!c.scrollForwardTo(*target)) return;
  }
  m_recount.run(kFreePeriodEntry, run.MakeRoomRowCursor);
  ++run.PlacementDay;
  // While days remain, School1Timer8 keeps ticking and its next tick starts the new day at cursor
  // 0.
  if (run.PlacementDay <= grid::kDayCount - 1) return;

  c.form0.setL1(u"100 %");
  c.form0.clearRowLabels();
  // Arms the three-tick countdown that RepairCountdownStep runs.
  c.form0.setL6(u"03", c.timerRunning(TimerId::School1Timer9));
  if (!c.scrollBack()) return;
  c.startTimer(TimerId::School1Timer12, kCountdownInterval);
  c.stopTimer(TimerId::School1Timer8);
}

void PlacementPasses::RepairCountdownStep() {
  ArrangementContext& c = m_context;
  if (!c.life.live() || !c.timerRunning(TimerId::School1Timer12)) return;
  c.refreshShape();
  c.form0.setL6Visible(true);
  if (!countdownReachedZero()) return;

  ArrangementRun& run = c.run;
  c.ports.host.setTickCount(kTickCountAfterPreparation);
  c.stopTimer(TimerId::School1Timer10);
  run.SweepColumn = 0;
  run.SweepDay = 0;
  run.VisitedClassDays = 0;
  run.SweepCount = 0;
  Form0& form0 = c.form0;
  form0.clearRowLabels();
  form0.setBar(true, 0);
  std::u16string status(kRepairFirst);
  status += u"\r\n";
  status += kRepairSecond;
  status += u"\r\n";
  status += kRepairThird;
  form0.setL7(status);
  form0.setL6Visible(false);
  form0.setL7Visible(true);
  form0.setLabel13Visible(true);
  form0.setOrderGaugeVisible(true);
  form0.setLabel1(u" %");
  // This overrides the 0 set above: the first sweep begins at day 4, and only later sweeps, reset
  // by RepairSweep, start at day 0.
  run.SweepDay = kFirstSweepDay;
  c.startTimer(TimerId::School1Timer11, kSweepInterval);
  c.stopTimer(TimerId::School1Timer12);
}

}  // namespace kelvane::generation
