#pragma once

#include "register/fwd.h"
#include "register/register_sort_keys.h"

namespace kelvane {
class Scheduler;
namespace grid {
class TimetableGrid;
}
}  // namespace kelvane

namespace kelvane::reg {

// The register's sorts that run on timers or on another window's command:
// the heading clicks with SortRegister (Form2Timer7), the print-time sort and
// PostArrangeSort (Form2Timer6). Installs the handlers of Form2Timer7 and
// Form2Timer6 and removes them when destroyed; everything it is given must
// outlive it.
class RegisterSorter {
 public:
  RegisterSorter(TeacherRegister& teacherRegister, RegisterForm& form, Scheduler& scheduler,
                 grid::TimetableGrid& grid);
  ~RegisterSorter();
  RegisterSorter(const RegisterSorter&) = delete;
  RegisterSorter& operator=(const RegisterSorter&) = delete;

  // A click on the heading of the option's column. With fewer than 2 rows
  // nothing happens; else the columns hide, the option is ticked, the
  // please-wait box shows and SortRegister is started.
  void headingClicked(SortOption option);

  // Starts SortRegister (closing the window, a document just loaded).
  void startSortRegister();
  // Starts PostArrangeSort (the end of an arrangement run).
  void startPostArrangeSort();

  // Tick of Form2Timer7: sorts by the ticked option with the window disabled,
  // letting the other timers run ten passes before each outer step.
  void SortRegister();

  // Before printing: by name, subject and class in one step, with the window
  // left enabled; then a pending SortRegister is called off.
  void sortBeforePrinting();

  // Tick of Form2Timer6: by name, share and subject when the by-name option is
  // ticked, else by subject; recounts, rewrites grid cell 0 so that the grid's
  // cell-change handling arms a recount, and starts the grid layout rebuild.
  void PostArrangeSort();

 private:
  TeacherRegister& m_register;
  RegisterForm& m_form;
  Scheduler& m_scheduler;
  grid::TimetableGrid& m_grid;
};

}  // namespace kelvane::reg
