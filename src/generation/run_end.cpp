/*
 * Ends an arrangement run. FinishArrangementStep counts Form0.L1 up to 100 on School1Timer22 and
 * then reports through ShowRunResult, which the repair sweep also calls once its budget is spent.
 * CancelArrangement, the Ctrl+K key press and EndArrangementRun all go through closeRun, which
 * closes the run's life, stops every pass timer and detaches the lesson model. Cancel and Ctrl+K
 * then start delayed follow-up timers.
 */
#include "generation/run_end.h"

#include <algorithm>
#include <string>

#include "common/text_value.h"
#include "common/timer_id.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/arrangement_texts.h"
#include "generation/form0.h"
#include "generation/grid_snapshot_file.h"
#include "generation/lesson_model.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"

namespace kelvane::generation {
namespace {

// Ctrl+K arrives as the control character 11.
constexpr int kCtrlK = 11;
constexpr int kArmRecountDelay = 1000;
constexpr int kEndDelay = 1000;
constexpr int kSchoolRuleDelay = 500;

// Every timer that carries a run's passes.
constexpr TimerId kRunTimers[] = {
    TimerId::School1Timer8,  TimerId::School1Timer9,  TimerId::School1Timer11,
    TimerId::School1Timer12, TimerId::School1Timer19, TimerId::School1Timer20,
    TimerId::School1Timer22,
};

}  // namespace

void RunEnd::FinishArrangementStep() {
  ArrangementContext& c = m_context;
  if (!c.life.live()) return;
  const long long next = valueOfText(c.form0.L1()) + 1;
  c.form0.setL1(decimalText(next));
  // For example, 99 becomes 100 and the result is shown; the first setL1 above is overwritten at
  // once.
  const long long shown = std::min(next, 100LL);
  c.form0.setL1(decimalText(shown) + u"%");
  if (shown != 100) return;
  ShowRunResult(false);
  c.stopTimer(TimerId::School1Timer22);
}

void RunEnd::ShowRunResult(bool budgetUsed) {
  ArrangementContext& c = m_context;
  Form0& form0 = c.form0;
  const int left = c.lessonsLeft();
  // A negative count leaves the status text untouched.
  if (left >= 0) {
    std::u16string status(kFinished);
    status += u"\r\n";
    if (left == 0) {
      status += kNothingLeft;
    } else {
      status += kLeftLead;
      status += u'[';
      status += decimalText(left);
      status += u']';
      status += kLeftTail;
    }
    form0.setL7(status);
  }
  form0.setLabel4(elapsedTimeText(form0.Time1(), c.timeOfDay()));
  if (budgetUsed) {
    // In the budget-spent case, the visited count is set to the full budget so the progress reads
    // complete.
    c.run.VisitedClassDays = c.document.registerSettings.qualityBudget();
    form0.setL1(u"100 %");
  }
  c.stopTimer(TimerId::School1Timer11);
  form0.setElapsedVisible(true);
  form0.setFillGaugeVisible(false);
  form0.setOrderGaugeVisible(false);
  c.ports.host.setRecountFlag(false);
  c.ports.host.setRecountCountdown(1);
  c.ports.host.requestSave();
}

void RunEnd::closeRun() {
  // Closing the life first makes any tick still queued return at its live() check.
  m_context.life.close();
  for (const TimerId id : kRunTimers) m_context.stopTimer(id);
  m_context.lessons.detach();
}

void RunEnd::CancelArrangement() {
  ArrangementContext& c = m_context;
  if (!c.form0.shown()) return;
  c.form0.setOrderGaugeVisible(false);
  c.form0.setFillGaugeVisible(false);
  c.form0.setL7(kClosedCaption);
  closeRun();
  c.startTimer(TimerId::School1Timer10, kArmRecountDelay);
  c.startTimer(TimerId::Form0Timer1, kEndDelay);
  // applySchoolRuleAfterRun stops School1Timer26 again after applying the rule.
  c.startTimer(TimerId::School1Timer26, kSchoolRuleDelay);
  c.ports.host.resetCellCarets();
  c.ports.host.setGridScroll(0);
}

void RunEnd::Command1KeyPress(int keyAscii) {
  ArrangementContext& c = m_context;
  if (keyAscii != kCtrlK || !c.form0.shown()) return;
  // Unlike cancelling, this path leaves the gauges, carets, scroll and school rule alone.
  c.form0.setL7(kClosedCaption);
  closeRun();
  c.startTimer(TimerId::School1Timer10, kArmRecountDelay);
  c.startTimer(TimerId::Form0Timer1, kEndDelay);
}

void RunEnd::EndArrangementRun() {
  ArrangementContext& c = m_context;
  closeRun();
  // A snapshot that cannot be written is passed over without a message.
  static_cast<void>(
      WriteGridSnapshotFile(c.document.grid, c.ports.paths, c.ports.host.snapshotFileNumber()));
  std::u16string status(kEndedFirst);
  status += u"\r\n";
  status += kEndedSecond;
  c.form0.setL7(status);
  c.form0.unload();
  c.startTimer(TimerId::School1Timer10, kArmRecountDelay);
  c.ports.host.handBackMainWindow();
  c.document.registerSorter.startPostArrangeSort();
  c.stopTimer(TimerId::Form0Timer1);
}

void RunEnd::applySchoolRuleAfterRun() {
  m_context.ports.host.applySchoolRule();
  m_context.stopTimer(TimerId::School1Timer26);
}

}  // namespace kelvane::generation
