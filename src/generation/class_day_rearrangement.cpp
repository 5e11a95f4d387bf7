#include "generation/class_day_rearrangement.h"

#include <map>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "generation/arrangement_host.h"
#include "generation/lesson_model.h"
#include "generation/main_window_host.h"
#include "grid/colors.h"
#include "grid/timetable_grid.h"
#include "mainwindow/main_window.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/swap_tool.h"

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
    if (!teacher.empty()) ++lessons[teacher];
  }
  for (const auto& [teacher, count] : lessons) {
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

ClassDayRearrangement::ClassDayRearrangement(mainwindow::MainWindow& mainWindow,
                                             grid::TimetableGrid& grid,
                                             const reg::TeacherRegister& teacherRegister,
                                             Scheduler& scheduler, Form1Port& form1)
    : m_mainWindow(mainWindow),
      m_grid(grid),
      m_register(teacherRegister),
      m_scheduler(scheduler),
      m_form1(form1) {
  m_scheduler.setHandler(TimerId::School1Timer13, [this] { Timer13(); });
}

ClassDayRearrangement::~ClassDayRearrangement() {
  m_scheduler.setHandler(TimerId::School1Timer13, {});
}

void ClassDayRearrangement::Timer13() {
  mainwindow::RearrangementState& state = m_mainWindow.rearrangement();
  const std::optional<mainwindow::RearrangeTarget> target = state.target();
  if (!target) {
    m_scheduler.setInterval(TimerId::School1Timer13, 0);
    return;
  }
  if (stopAtDailyLimit(target->day)) return;

  mainwindow::RecountRequest& recount = m_mainWindow.recountRequest();
  m_mainWindow.swapPanel().hidePopup();
  m_mainWindow.recount().rowList().saveListIndex();
  recount.setFlag(false);

  const grid::ClassDay classDay(target->first);
  int lessons = 0;
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    if (m_grid.lessonText(classDay.cell(p)) != grid::kBlockedText) ++lessons;
  }
  if (lessons == 0) {
    finish();
    return;
  }
  const std::optional<grid::PermutationTable>& table = m_mainWindow.setup().permutationTable();
  if (!table) {
    finish();
    return;
  }
  const bool ascending = state.takeDirection(target->columnId);
  LessonModel model(m_grid, m_register, m_mainWindow.recount().keys());
  model.attach(mainWindowShape(m_mainWindow));
  ClassDayOrderSearch search(m_grid, model, *table);
  const SearchOutcome outcome = search.run(
      classDay, rearrangementSearch(ascending ? LineOrder::FirstToLast : LineOrder::LastToFirst),
      *this);
  model.detach();
  if (outcome == SearchOutcome::Closed) {
    cancelled();
    return;
  }
  if (outcome == SearchOutcome::Kept) m_mainWindow.swapPanel().resetPicks();
  finish();
}

bool ClassDayRearrangement::stopAtDailyLimit(int day) {
  const int periodsPerDay = m_mainWindow.shape().periodsPerDay();
  const std::optional<DailyLimitBreach> breach = findDailyLimitBreach(m_grid, day, periodsPerDay);
  if (!breach) return false;

  mainwindow::RearrangementState& state = m_mainWindow.rearrangement();
  m_mainWindow.rowListPicking().setCheck1(true);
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
  state.setPicture2Visible(false);
  m_mainWindow.picks().setPendingRecount(true);
  m_form1.showForm1(form1TextsFor(*breach, periodsPerDay, m_mainWindow.dayLabels().Lab(day + 1)));

  state.setLabel27(kFullPercent);
  m_mainWindow.recountRequest().setFlag(true);
  reopenMainWindow();
  return true;
}

void ClassDayRearrangement::reopenMainWindow() {
  mainwindow::RearrangementState& state = m_mainWindow.rearrangement();
  state.setPicture2Visible(false);
  state.setPanelsEnabled(true);
  m_scheduler.setInterval(TimerId::School1Timer13, 0);
  state.setLabel27(mainwindow::kRestingPercent);
}

void ClassDayRearrangement::finish() {
  m_mainWindow.rearrangement().setLabel27(kFullPercent);
  mainwindow::RecountRequest& recount = m_mainWindow.recountRequest();
  recount.setCountdown(1);
  recount.setFlag(true);
  reopenMainWindow();
  m_scheduler.setInterval(TimerId::School1Timer18, kTimer18Delay);
}

void ClassDayRearrangement::cancelled() {
  reopenMainWindow();
  m_scheduler.setInterval(TimerId::School1Timer18, kTimer18Delay);
  mainwindow::RecountRequest& recount = m_mainWindow.recountRequest();
  recount.setFlag(true);
  recount.setCountdown(1);
}

bool ClassDayRearrangement::orderTried(int tried, int firstLine, int lastLine) {
  // One lesson has a single order and no percentage.
  if (lastLine > firstLine) {
    const long long shown = orderGaugePercent(tried, firstLine, lastLine);
    m_mainWindow.rearrangement().setLabel27(orderGaugeText(shown));
    if (shown != m_lastShownPercent) m_scheduler.wait(kGaugePause);
    m_lastShownPercent = shown;
  }
  return m_scheduler.interval(TimerId::School1Timer13) > 0;
}

bool ClassDayRearrangement::processMessages() {
  return m_scheduler.interval(TimerId::School1Timer13) > 0;
}

std::optional<PartnerResult> ClassDayRearrangement::reorderPartner(grid::CellIndex) {
  return PartnerResult::Restored;
}

}  // namespace kelvane::generation
