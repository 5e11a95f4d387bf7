/*
 * Runs the register's timed sorts. A heading click prepares the window and arms Form2Timer7, whose
 * tick sorts by the ticked option. Form2Timer6's tick sorts after an arrangement run, recounts,
 * rewrites grid cell 0 and arms the grid layout timer. Each tick handler sets its own timer's
 * interval to 0 at its end, so one start gives one sort. The constructor's handlers capture this
 * object, which is why the destructor clears them.
 */
#include "register/register_sorter.h"

#include <string>

#include "common/scheduler.h"
#include "common/timer_id.h"
#include "grid/timetable_grid.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

// Passes of the message loop before each outer step of SortRegister, so the
// windows stay painted during a long sort.
constexpr int kPumpPassesPerStep = 10;
constexpr int kStartInterval = 1;
constexpr int kGridLayoutInterval = 10;

}  // namespace

RegisterSorter::RegisterSorter(TeacherRegister& teacherRegister, RegisterForm& form,
                               Scheduler& scheduler, grid::TimetableGrid& grid)
    : m_register(teacherRegister), m_form(form), m_scheduler(scheduler), m_grid(grid) {
  m_scheduler.setHandler(TimerId::Form2Timer7, [this] { SortRegister(); });
  m_scheduler.setHandler(TimerId::Form2Timer6, [this] { PostArrangeSort(); });
}

RegisterSorter::~RegisterSorter() {
  m_scheduler.setHandler(TimerId::Form2Timer7, {});
  m_scheduler.setHandler(TimerId::Form2Timer6, {});
}

void RegisterSorter::headingClicked(SortOption option) {
  // With fewer than two rows no order can change, so the window is not hidden or disabled at all.
  if (m_register.rowCount() < 2) return;
  m_form.setColumnsVisible(false);
  m_form.tickSortOption(option);
  m_form.setPleaseWaitVisible(true);
  startSortRegister();
}

void RegisterSorter::startSortRegister() {
  m_scheduler.setInterval(TimerId::Form2Timer7, kStartInterval);
}

void RegisterSorter::startPostArrangeSort() {
  m_scheduler.setInterval(TimerId::Form2Timer6, kStartInterval);
}

void RegisterSorter::SortRegister() {
  m_form.setEnabled(false);
  // The subject field's text is kept across the sort and written back once the rows have moved.
  const std::u16string subjectText = m_form.subjectText();
  m_register.RegisterExchangeSort(sortRegisterKey(m_form.sortOption()),
                                  [this] { m_scheduler.pump(kPumpPassesPerStep); });
  m_form.setSubjectText(subjectText);
  m_form.setPleaseWaitVisible(false);
  m_form.setColumnsVisible(true);
  m_form.setEnabled(true);
  // Zeroing here also covers a start that arrived while this sort was running, so no second sort
  // follows.
  m_scheduler.setInterval(TimerId::Form2Timer7, 0);
}

void RegisterSorter::sortBeforePrinting() {
  m_register.RegisterExchangeSort(nameSubjectClassKey);
  m_form.setPleaseWaitVisible(false);
  m_scheduler.setInterval(TimerId::Form2Timer7, 0);
}

void RegisterSorter::PostArrangeSort() {
  m_register.RegisterExchangeSort(m_form.sortOption() == SortOption::Option1 ? nameShareSubjectKey
                                                                             : subjectKey);
  m_register.RecountEnteredTotal();
  m_grid.rewriteLessonText(grid::CellIndex(0));
  m_scheduler.setInterval(TimerId::School1Timer2, kGridLayoutInterval);
  m_scheduler.setInterval(TimerId::Form2Timer6, 0);
}

}  // namespace kelvane::reg
