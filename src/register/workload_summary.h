#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"
#include "register/fwd.h"

// The register window's workload summary: each class-section's weekly lessons
// and each teacher's, measured against what a week can hold.
namespace kelvane::reg {

// The weekly lessons of every ClassSlot (index 0 = slot 1): the shares of the
// rows that teach it.
std::array<int, grid::kClassSlotCount> ClassWeekTotals(const TeacherRegister& teacherRegister);

struct TeacherTotal {
  std::u16string name;
  int total = 0;
  bool overLimit = false;
  friend bool operator==(const TeacherTotal&, const TeacherTotal&) = default;
};

// One entry per distinct teacher name, compared exactly, in order of first
// appearance; every row counts once, whatever order the rows stand in.
std::vector<TeacherTotal> TeacherTotals(const TeacherRegister& teacherRegister, int limit);

inline constexpr std::u16string_view kOverLimitMark = u"    <ههلهيه>   ";
// Two blanks, the total with a "0" in front below 10, six blanks, the name,
// and the mark when over the limit.
std::u16string teacherTotalLine(const TeacherTotal& total);
// The teacher name of a line, without total and mark.
std::u16string teacherOfLine(std::u16string_view line);

inline constexpr grid::Color OverLimitColor = 0x0000FF;
inline constexpr grid::Color ArrangeWithinColor = 0x000000;
inline constexpr int kArrangeClassTotalMark = 36;
inline constexpr grid::Color WithinLimitColor = 0xFEFEFE;
// Back colour of the section-letter labels; a hidden box's letter takes it as
// its fore colour and disappears.
inline constexpr grid::Color SectionLetterBackColor = 0x2B3033;

// One class-section's total label and its letter.
struct ClassTotalLabel {
  std::u16string text = u"00";
  bool visible = true;
  grid::Color backColor = WithinLimitColor;
  grid::Color letterForeColor = 0xFFFFFF;
  friend bool operator==(const ClassTotalLabel&, const ClassTotalLabel&) = default;
};

enum class SummaryChange {
  Switch,
  Panels,
  ClassTotalColors,  // the back colours of the total labels alone
};

// The summary switch (Form2.Check1) and the two panels it shows. Everything
// it is given must outlive it.
class WorkloadSummary {
 public:
  // The limit is the shape's WeeklyLessonLimit as it is when the summary runs.
  WorkloadSummary(TeacherRegister& teacherRegister, RegisterForm& form, Scheduler& scheduler,
                  const SchoolShapeSource& shape);
  WorkloadSummary(const WorkloadSummary&) = delete;
  WorkloadSummary& operator=(const WorkloadSummary&) = delete;

  // Set after construction: locating a teacher selects a row of the entry.
  void setEntry(RegisterEntry* entry) { m_entry = entry; }

  bool switchTicked() const { return m_ticked; }
  bool panelsVisible() const { return m_ticked; }
  // Every change of the switch runs the summary.
  void setSwitch(bool ticked);
  void untick() { setSwitch(false); }
  // `Label10`'s click turns the switch over.
  void Label10_Click();
  // The refresh button: the same for the switch as it stands, in one step.
  void refresh();
  // Clearing the register empties the teacher list; the class-sections'
  // totals and the teacher count stay as they were.
  void clearTeacherLines();

  const ClassTotalLabel& classTotal(grid::ClassSlot slot) const {
    return m_classTotals[static_cast<std::size_t>(slot.itemIndex())];
  }
  // The main window's tick makes the totals over the limit flash: the back
  // colour of every total label, by ClassSlot index.
  void setClassTotalBackColors(const std::array<grid::Color, grid::kClassSlotCount>& colors);

  // Kept sorted by text, as the list box keeps them.
  const std::vector<std::u16string>& teacherLines() const { return m_teacherLines; }
  const std::u16string& teacherCount() const { return m_teacherCount; }

  // The arrange command's own totals: each class total without leading
  // zeros ("00" where no row counts), red above 36 periods and black
  // otherwise, whatever the weekly limit.
  void showArrangeClassTotals(const std::array<int, grid::kClassSlotCount>& totals);
  // A print job's totals: the captions alone, "--" for a class-section
  // without register rows; the colours stay as they are.
  void showPrintedClassTotals(const std::array<std::u16string, grid::kClassSlotCount>& captions);
  // The teacher lines the arrange command appended, kept sorted.
  void showArrangeTeacherLines(std::vector<std::u16string> lines);

  // The locate switch (Form2.Check2) and a click on a line.
  bool locateTicked() const { return m_locateTicked; }
  void setLocateTicked(bool ticked);
  void lineClicked(int line);
  int selectedLine() const { return m_selectedLine; }
  // Selects the teacher's first row: the row with exactly that name, else the
  // first whose name begins with it, ignoring case; none when nothing fits.
  void LocateTeacher();

  const Signal<SummaryChange>& changed() const { return m_changed; }

 private:
  void run(bool paced);

  TeacherRegister& m_register;
  RegisterForm& m_form;
  Scheduler& m_scheduler;
  const SchoolShapeSource& m_shape;
  RegisterEntry* m_entry = nullptr;
  bool m_ticked = false;
  bool m_locateTicked = false;
  int m_selectedLine = -1;
  std::array<ClassTotalLabel, grid::kClassSlotCount> m_classTotals{};
  std::vector<std::u16string> m_teacherLines;
  std::u16string m_teacherCount;
  Signal<SummaryChange> m_changed;
};

}  // namespace kelvane::reg
