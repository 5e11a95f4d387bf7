/*
 * Carries out the steps every pass of a run shares: timers through the scheduler, pauses and
 * message pumps that report whether the run survived them, stepwise scrolling of the grid,
 * register row labels, and a time of day kept on the scheduler's clock.
 */
#include "generation/arrangement_context.h"

#include <cmath>

#include "common/clock.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "register/teacher_register.h"

namespace kelvane::generation {
namespace {

constexpr int kMessagePasses = 10;
constexpr double kStepPause = 0.01;
constexpr int kForwardStep = 2;
constexpr int kBackStep = 4;
constexpr double kSecondsPerDay = 86400;

}  // namespace

std::u16string percentText(long long value) { return decimalText(value) + u" %"; }

void ArrangementContext::refreshShape() {
  shape = ports.host.shape();
  lessons.setShape(shape);
}

void ArrangementContext::startTimer(TimerId id, int milliseconds) {
  ports.scheduler.setInterval(id, milliseconds);
}

// An interval of 0 is how a timer is stopped.
void ArrangementContext::stopTimer(TimerId id) { ports.scheduler.setInterval(id, 0); }

bool ArrangementContext::timerRunning(TimerId id) const { return ports.scheduler.isRunning(id); }

bool ArrangementContext::pause(double seconds) {
  // The serial is taken before waiting, so the answer is false both when the run closed and when
  // another run began during the wait.
  const std::uint64_t serial = life.serial();
  ports.scheduler.wait(seconds);
  return life.live(serial);
}

bool ArrangementContext::processMessages() {
  const std::uint64_t serial = life.serial();
  ports.scheduler.pump(kMessagePasses);
  return life.live(serial);
}

bool ArrangementContext::scrollForwardTo(double target) {
  for (int value = ports.host.gridScroll().value; value <= target; value += kForwardStep) {
    // Steps past the bar's maximum are not set but still pause; e.g. value 0 and target 5 set 0, 2
    // and 4 with three pauses.
    if (value <= ports.host.gridScroll().max) ports.host.setGridScroll(value);
    if (!pause(kStepPause)) return false;
  }
  return true;
}

bool ArrangementContext::scrollBack() {
  for (int value = ports.host.gridScroll().value; value >= 0; value -= kBackStep) {
    ports.host.setGridScroll(value);
    if (!pause(kStepPause)) return false;
  }
  return true;
}

std::optional<double> ArrangementContext::scrollTargetFor(int daysDone) const {
  const int rows = grid::kDayCount - shape.holidayCount;
  // When no day row is worked there is no per-row span to divide by.
  if (rows == 0) return std::nullopt;
  // E.g. a maximum of 60 over 5 rows with 2 days done gives 2 x 12 = 24.
  return daysDone * (static_cast<double>(ports.host.gridScroll().max) / rows);
}

int ArrangementContext::lessonsLeft() const {
  return static_cast<int>(valueOfText(document.teacherRegister.declaredTotalText())) -
         lessons.placedTotal();
}

void ArrangementContext::showRow(int registerRow) {
  if (registerRow < 0 || registerRow >= document.teacherRegister.rowCount()) return;
  const reg::AssignmentRow& row = document.teacherRegister.row(registerRow);
  form0.setRowLabel(RowLabel::Teacher, row.teacher);
  form0.setRowLabel(RowLabel::Subject, row.subject);
  form0.setRowLabel(RowLabel::Share, row.shareText);
  form0.setRowLabel(RowLabel::ClassText, row.classText);
}

double ArrangementContext::timeOfDay() const {
  const double since = static_cast<double>(ports.scheduler.now().count() - schedulerAtStart) / 1e6;
  // The scheduler's count is read as microseconds here; fmod wraps past midnight, e.g. 86000 s at
  // the start plus 500 s gives 100 s.
  return std::fmod(clockAtStart + since, kSecondsPerDay);
}

void ArrangementContext::startClock() {
  const LocalDateTime now = ports.clock.now();
  clockAtStart = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.nanosecond / 1e9;
  schedulerAtStart = ports.scheduler.now().count();
}

}  // namespace kelvane::generation
