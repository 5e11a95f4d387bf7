/*
 * Runs one tick of the rearrangement timer for the class-day the host names. A daily-limit check
 * over the whole day row comes first; on a breach it recolours the grid and opens Form1, and
 * nothing moves. Otherwise an order search re-orders the class-day. Timer13's interval also serves
 * as the run's open flag: reopenMainWindow sets it to 0, and the hooks then answer false, so the
 * search restores the class-day and reports Closed. Both finish and cancelled reopen the main
 * window and start Timer18.
 */
#include "generation/class_day_rearrangement.h"

#include <map>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "generation/lesson_model.h"
#include "grid/colors.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"

namespace kelvane::generation {
namespace {

constexpr double kGaugePause = 0.01;
constexpr int kTimer18Delay = 500;
constexpr std::u16string_view kFullPercent = u"100 %";
constexpr std::u16string_view kLimitLead = u" وانه ووتنهوهى ماموستا له رِوَژيَك دا ";
constexpr std::u16string_view kLimitTail = u" وانهيه  كهچـــى";
constexpr std::u16string_view kCountLead = u" له وانه ووتنهوهى  ";
constexpr std::u16string_view kCountTail = u" وانهت بوَ داناوه ";
constexpr std::u16string_view kDayLead = u" له ";

}  // namespace

std::optional<DailyLimitBreach> findDailyLimitBreach(const grid::TimetableGrid& grid, int day,
                                                     int periodsPerDay) {
  std::map<std::u16string, int> lessons;
  for (int i = 0; i < grid::kCellsPerDay; ++i) {
    const grid::CellIndex cell(day * grid::kCellsPerDay + i);
    const std::u16string& text = grid.lessonText(cell);
    if (text.empty() || text == grid::kBlockedText) continue;
    const std::u16string& teacher = grid.cell(cell).teacherCaption;
    // The counts are keyed by caption, so the first breach found is the first in caption order.
    // Empty, blocked and uncaptioned cells are not counted.
    if (!teacher.empty()) ++lessons[teacher];
  }
  for (const auto& [teacher, count] : lessons) {
    // A breach means more than periodsPerDay + 1 lessons. With 6 periods a day, 8 lessons is a
    // breach and 7 is not.
    if (count - 1 > periodsPerDay) return DailyLimitBreach{teacher, count};
  }
  return std::nullopt;
}

Form1Texts form1TextsFor(const DailyLimitBreach& breach, int periodsPerDay,
                         std::u16string_view dayCaption) {
  Form1Texts texts;
  texts.Label2 =
      std::u16string(kLimitLead) + decimalText(periodsPerDay) + std::u16string(kLimitTail);
  texts.Label5 = u" " + breach.teacher + u" ";
  texts.Label10 = std::u16string(kCountLead) + decimalText(breach.lessons) +
                  std::u16string(kCountTail) + std::u16string(kDayLead) +
                  std::u16string(dayCaption);
  return texts;
}

ClassDayRearrangement::ClassDayRearrangement(RearrangementHost& host, grid::TimetableGrid& grid,
                                             const reg::TeacherRegister& teacherRegister,
                                             Scheduler& scheduler, Form1Port& form1)
    : m_host(host),
      m_grid(grid),
      m_register(teacherRegister),
      m_scheduler(scheduler),
      m_form1(form1) {
  // The handler captures this, so the destructor clears it.
  m_scheduler.setHandler(TimerId::School1Timer13, [this] { Timer13(); });
}

ClassDayRearrangement::~ClassDayRearrangement() {
  m_scheduler.setHandler(TimerId::School1Timer13, {});
}

void ClassDayRearrangement::Timer13() {
  const std::optional<mainwindow::RearrangeTarget> target = m_host.target();
  if (!target) {
    // Without a target only the timer stops, and the main window is left untouched.
    m_scheduler.setInterval(TimerId::School1Timer13, 0);
    return;
  }
  // On a breach the main window has already been reopened.
  if (stopAtDailyLimit(target->day)) return;

  m_host.hideSwapPopup();
  m_host.saveRowListIndex();
  m_host.setRecountFlag(false);

  const grid::ClassDay classDay(target->first);
  int lessons = 0;
  // This is the same test compact applies, so run below never returns NothingToOrder.
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    if (m_grid.lessonText(classDay.cell(p)) != grid::kBlockedText) ++lessons;
  }
  if (lessons == 0) {
    finish();
    return;
  }
  const std::optional<grid::PermutationTable>& table = m_host.orderTable();
  if (!table) {
    finish();
    return;
  }
  const bool ascending = m_host.takeSearchDirection(target->columnId);
  LessonModel model(m_grid, m_register, m_host.classKeys());
  model.attach(m_host.shape());
  ClassDayOrderSearch search(m_grid, model, *table);
  const SearchOutcome outcome = search.run(
      classDay, rearrangementSearch(ascending ? LineOrder::FirstToLast : LineOrder::LastToFirst),
      *this);
  // The model is detached before any outcome is handled.
  model.detach();
  if (outcome == SearchOutcome::Closed) {
    cancelled();
    return;
  }
  // The swap picks are reset only when an order was kept.
  if (outcome == SearchOutcome::Kept) m_host.resetSwapPicks();
  finish();
}

bool ClassDayRearrangement::stopAtDailyLimit(int day) {
  const ArrangementShape shape = m_host.shape();
  const int periodsPerDay = shape.periodsPerDay;
  const std::optional<DailyLimitBreach> breach = findDailyLimitBreach(m_grid, day, periodsPerDay);
  if (!breach) return false;

  m_host.tickTeacherLessonsBox();
  // Blocked cells keep their colour. Afterwards the breaching teacher's cells on that day are
  // marked.
  for (int k = 0; k < grid::kCellCount; ++k) {
    const grid::CellIndex cell(k);
    const std::u16string& text = m_grid.lessonText(cell);
    if (text.empty()) {
      m_grid.setTextBoxColor(cell, grid::FreeColor);
    } else if (text != grid::kBlockedText) {
      m_grid.setTextBoxColor(cell, grid::LessonColor);
    }
  }
  for (int i = 0; i < grid::kCellsPerDay; ++i) {
    const grid::CellIndex cell(day * grid::kCellsPerDay + i);
    if (m_grid.cell(cell).teacherCaption == breach->teacher) {
      m_grid.setTextBoxColor(cell, grid::MatchColor);
    }
  }
  m_host.hideProgressBox();
  m_host.setPendingRecount();
  m_form1.showForm1(
      form1TextsFor(*breach, periodsPerDay, shape.dayCaptions[static_cast<std::size_t>(day)]));

  m_host.setProgressCaption(kFullPercent);
  m_host.setRecountFlag(true);
  reopenMainWindow();
  return true;
}

void ClassDayRearrangement::reopenMainWindow() {
  m_host.hideProgressBox();
  m_host.enablePanels();
  // An interval of 0 stops Timer13, and the hooks then report the run as closed.
  m_scheduler.setInterval(TimerId::School1Timer13, 0);
  m_host.setProgressCaption(mainwindow::kRestingPercent);
}

void ClassDayRearrangement::finish() {
  m_host.setProgressCaption(kFullPercent);
  m_host.setRecountCountdown(1);
  m_host.setRecountFlag(true);
  reopenMainWindow();
  m_scheduler.setInterval(TimerId::School1Timer18, kTimer18Delay);
}

// No full caption is shown here, unlike in finish.
void ClassDayRearrangement::cancelled() {
  reopenMainWindow();
  m_scheduler.setInterval(TimerId::School1Timer18, kTimer18Delay);
  m_host.setRecountFlag(true);
  m_host.setRecountCountdown(1);
}

bool ClassDayRearrangement::orderTried(int tried, int firstLine, int lastLine) {
  // One lesson has a single order and no percentage.
  if (lastLine > firstLine) {
    const long long shown = orderGaugePercent(tried, firstLine, lastLine);
    m_host.setProgressCaption(orderGaugeText(shown));
    if (shown != m_lastShownPercent) m_scheduler.wait(kGaugePause);
    m_lastShownPercent = shown;
  }
  return m_scheduler.interval(TimerId::School1Timer13) > 0;
}

bool ClassDayRearrangement::processMessages() {
  return m_scheduler.interval(TimerId::School1Timer13) > 0;
}

// The answer is Restored, so no clashing order is kept on a partner's account.
std::optional<PartnerResult> ClassDayRearrangement::reorderPartner(grid::CellIndex) {
  return PartnerResult::Restored;
}

}  // namespace kelvane::generation
