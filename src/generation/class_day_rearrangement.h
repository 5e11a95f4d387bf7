#pragma once

#include <optional>
#include <string>

#include "common/fwd.h"
#include "generation/class_day_order_search.h"
#include "generation/form1_port.h"
#include "generation/rearrangement_host.h"
#include "grid/fwd.h"
#include "register/fwd.h"

namespace kelvane::generation {

// One teacher over the day's limit, as the day check finds it.
struct DailyLimitBreach {
  std::u16string teacher;
  int lessons = 0;  // the teacher's real number of lessons that day
  friend bool operator==(const DailyLimitBreach&, const DailyLimitBreach&) = default;
};

// The day check: the first teacher, in the order of their captions, whose
// lessons on the day row exceed what the day can hold (more than periods per
// day + 1), with the real count. Cells without a teacher are not counted.
std::optional<DailyLimitBreach> findDailyLimitBreach(const grid::TimetableGrid& grid, int day,
                                                     int periodsPerDay);

// `Form1`'s three texts for a breach on the day whose caption is given.
Form1Texts form1TextsFor(const DailyLimitBreach& breach, int periodsPerDay,
                         std::u16string_view dayCaption);

// `ClassDayRearrangement`: the tick of `Timer13`, which the main window's
// grade-column header starts. It checks the whole day for a teacher over the
// daily limit (then `Form1` explains and nothing moves), and otherwise
// re-orders the target class-day's lessons with the engine's order search,
// walking the table's group ascending and descending in turn per column, and
// puts the class-day back when no order is free of clashes or the user
// cancels. It reaches the main window through its host. The host, the grid
// and the register must outlive it.
class ClassDayRearrangement final : private OrderSearchHooks {
 public:
  ClassDayRearrangement(RearrangementHost& host, grid::TimetableGrid& grid,
                        const reg::TeacherRegister& teacherRegister, Scheduler& scheduler,
                        Form1Port& form1);
  ~ClassDayRearrangement() override;
  ClassDayRearrangement(const ClassDayRearrangement&) = delete;
  ClassDayRearrangement& operator=(const ClassDayRearrangement&) = delete;

  void Timer13();

 private:
  bool stopAtDailyLimit(int day);
  void finish();
  void cancelled();
  void reopenMainWindow();

  // OrderSearchHooks
  bool orderTried(int tried, int firstLine, int lastLine) override;
  bool processMessages() override;
  void showFullGauge() override {}
  void clashMet(grid::ClassDay) override {}
  std::optional<PartnerResult> reorderPartner(grid::CellIndex) override;

  RearrangementHost& m_host;
  grid::TimetableGrid& m_grid;
  const reg::TeacherRegister& m_register;
  Scheduler& m_scheduler;
  Form1Port& m_form1;
  long long m_lastShownPercent = 0;
};

}  // namespace kelvane::generation
