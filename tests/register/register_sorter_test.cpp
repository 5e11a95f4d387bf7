/*
 * Tests RegisterSorter on a virtual clock. A heading click hides the columns, shows please-wait
 * and schedules the sort on Form2Timer7 at interval 1; when that tick runs the rows are sorted and
 * the window is restored. The print-time sort runs at once, by name, and calls off a pending timer
 * sort. The post-arrange sort recounts the totals, rewrites grid cell 0 and starts School1Timer2.
 * Every kind of sort ends a pending edit.
 */
#include "register/register_sorter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "grid/timetable_grid.h"
#include "register/register_form.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::u16string>;

// Another window's timer, due at the same instant as SortRegister but after it.
constexpr TimerId kOtherTimer = TimerId::Form6Timer1;

// Subjects name the rows; each option orders them differently.
const std::vector<AssignmentRow> kRows = {
    {u"Dara", u"Math", u"5", u"  [2]أ", u""},
    {u"Azad", u"Science", u"12", u"  [1]ب", u""},
    {u"Azad", u"Art", u"6", u"  [3]أ", u""},
    {u"Chra", u"History", u"4", u"  [1]أ", u""},
};

// Records every call with the text the cell held at that moment.
class RecordingCellHandler : public grid::CellChangeHandler {
 public:
  // Keeps a reference to the grid so that each call records the cell's text at that moment.
  explicit RecordingCellHandler(const grid::TimetableGrid& grid) : m_grid(grid) {}
  void cellTextChanged(grid::CellIndex cell) override {
    calls.push_back({cell.value(), m_grid.lessonText(cell)});
  }
  struct Call {
    int cell;
    std::u16string text;
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;

 private:
  const grid::TimetableGrid& m_grid;
};

class RegisterSorterTest : public ::testing::Test {
 protected:
  void fill(const std::vector<AssignmentRow>& rows) {
    for (const AssignmentRow& row : rows) m_register.appendRow(row);
  }

  Texts subjects() const {
    Texts texts;
    for (int i = 0; i < m_register.rowCount(); ++i) texts.push_back(m_register.row(i).subject);
    return texts;
  }

  VirtualClock m_clock;
  Scheduler m_scheduler{m_clock};
  grid::TimetableGrid m_grid;
  TeacherRegister m_register;
  RegisterForm m_form{m_register};
  // Built from the members above it, which are therefore constructed first.
  RegisterSorter m_sorter{m_register, m_form, m_scheduler, m_grid};
};

TEST_F(RegisterSorterTest, HeadingClickWithFewerThanTwoRowsDoesNothing) {
  // Runs once with no rows, then with one row; neither click changes the form or starts the timer.
  for (int rows = 0; rows < 2; ++rows) {
    m_sorter.headingClicked(SortOption::Option2);
    EXPECT_TRUE(m_form.columnsVisible());
    EXPECT_EQ(m_form.sortOption(), SortOption::Option1);
    EXPECT_FALSE(m_form.pleaseWaitVisible());
    EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer7));
    fill({kRows[0]});
  }
}

TEST_F(RegisterSorterTest, HeadingClickSortsOnTheNextTickAndRestoresTheWindow) {
  struct Case {
    SortOption option;
    Texts expected;
  };
  // Option1 goes by name, subject and class: AzadArt, AzadScience, ChraHistory, DaraMath. Option3
  // goes by class then share, with [1]أ before [1]ب. Option4 goes by padded share: 04, 05, 06, 12.
  const std::vector<Case> cases = {
      {SortOption::Option1, {u"Art", u"Science", u"History", u"Math"}},
      {SortOption::Option2, {u"Art", u"History", u"Math", u"Science"}},
      {SortOption::Option3, {u"History", u"Science", u"Math", u"Art"}},
      {SortOption::Option4, {u"History", u"Math", u"Art", u"Science"}},
  };
  fill(kRows);
  for (const Case& c : cases) {
    // Text typed into the subject box must survive the sort.
    m_form.setSubjectText(u"typed");
    m_sorter.headingClicked(c.option);
    EXPECT_FALSE(m_form.columnsVisible());
    EXPECT_EQ(m_form.sortOption(), c.option);
    EXPECT_TRUE(m_form.pleaseWaitVisible());
    EXPECT_EQ(m_scheduler.interval(TimerId::Form2Timer7), 1);

    // The rows move only once the clock runs the scheduled tick.
    ASSERT_TRUE(m_clock.runUntilIdle(1s));
    EXPECT_EQ(subjects(), c.expected);
    EXPECT_TRUE(m_form.columnsVisible());
    EXPECT_FALSE(m_form.pleaseWaitVisible());
    EXPECT_TRUE(m_form.enabled());
    EXPECT_EQ(m_form.subjectText(), u"typed");
    EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer7));
  }
}

// The sort takes no n² steps any more: the windows get their ten passes of
// the message loop once, before the rows move.
TEST_F(RegisterSorterTest, OtherTimersRunBeforeTheSortMovesTheRows) {
  fill({{u"T", u"b", u"1", u"", u""}, {u"T", u"c", u"1", u"", u""}, {u"T", u"a", u"1", u"", u""}});
  std::vector<Texts> seen;
  int ticksDuringSort = 0;
  // Once the form is enabled again, this handler stops its own timer. While the sort holds the
  // form, it counts ticks and records the subjects whenever they change. Seeing only the starting
  // order shows that the ten ticks all run before any row moves.
  m_scheduler.setHandler(kOtherTimer, [&] {
    if (m_form.enabled()) {
      m_scheduler.setInterval(kOtherTimer, 0);
      return;
    }
    ++ticksDuringSort;
    EXPECT_TRUE(m_form.pleaseWaitVisible());
    if (seen.empty() || seen.back() != subjects()) seen.push_back(subjects());
    // A busy wait lets virtual time pass, so this timer falls due again
    // within the next pump.
    m_scheduler.wait(0.001);
  });
  m_sorter.headingClicked(SortOption::Option2);
  // Started after the click, so this timer falls due behind SortRegister.
  m_scheduler.setInterval(kOtherTimer, 1);

  ASSERT_TRUE(m_clock.runUntilIdle(10s));
  EXPECT_EQ(seen, (std::vector<Texts>{{u"b", u"c", u"a"}}));
  EXPECT_EQ(ticksDuringSort, 10);
  EXPECT_EQ(subjects(), (Texts{u"a", u"b", u"c"}));
}

TEST_F(RegisterSorterTest, PrintTimeSortSortsByNameAndCallsOffAPendingSortRegister) {
  fill(kRows);
  // Option2 is ticked, yet the expected result is the by-name order.
  m_form.tickSortOption(SortOption::Option2);
  m_form.setPleaseWaitVisible(true);
  m_sorter.startSortRegister();

  std::vector<bool> enabledDuringSort;
  const ScopedConnection watch = m_register.changed().connect(
      [&](RegisterChange) { enabledDuringSort.push_back(m_form.enabled()); });
  m_sorter.sortBeforePrinting();

  EXPECT_EQ(subjects(), (Texts{u"Art", u"Science", u"History", u"Math"}));
  // One register change, with the form still enabled, means the rows moved in a single step
  // without disabling the window.
  EXPECT_EQ(enabledDuringSort, std::vector<bool>{true});
  EXPECT_FALSE(m_form.pleaseWaitVisible());
  EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer7));
  // Running the clock afterwards must not sort again, because the pending timer sort was
  // cancelled.
  ASSERT_TRUE(m_clock.runUntilIdle(1s));
  EXPECT_EQ(subjects(), (Texts{u"Art", u"Science", u"History", u"Math"}));
}

TEST_F(RegisterSorterTest, EverySortEndsAPendingEdit) {
  struct Case {
    const char* what;
    // A plain function pointer; the lambdas below capture nothing, so they convert to it.
    void (*run)(RegisterSorter&, VirtualClock&);
  };
  const std::vector<Case> cases = {
      {"heading click",
       [](RegisterSorter& sorter, VirtualClock& clock) {
         sorter.headingClicked(SortOption::Option2);
         clock.advance(1ms);
       }},
      {"print", [](RegisterSorter& sorter, VirtualClock&) { sorter.sortBeforePrinting(); }},
      {"after arranging",
       [](RegisterSorter& sorter, VirtualClock& clock) {
         sorter.startPostArrangeSort();
         clock.advance(1ms);
       }},
  };
  for (const Case& c : cases) {
    m_register.replaceRows({});
    fill(kRows);
    m_form.setEditRowIndex(2);
    c.run(m_sorter, m_clock);
    EXPECT_EQ(m_form.editRowIndex(), RegisterForm::kNoEditRow) << c.what;
  }
}

TEST_F(RegisterSorterTest, PostArrangeSortRecountsRewritesCellZeroAndStartsTheGridLayout) {
  struct Case {
    SortOption option;
    Texts expected;
  };
  // Shares 5, 12, 6 and 4 add up to 27, leaving 9 of the declared 36. With Option3 ticked, the
  // rows end in subject order.
  const std::vector<Case> cases = {
      // By name the share comes before the subject, compared as typed: "12" < "6".
      {SortOption::Option1, {u"Science", u"Art", u"History", u"Math"}},
      {SortOption::Option3, {u"Art", u"History", u"Math", u"Science"}},
  };
  for (const Case& c : cases) {
    m_register.replaceRows({});
    fill(kRows);
    m_register.setDeclaredTotalText(u"36");
    m_grid.setLessonText(grid::CellIndex(0), u"Math");
    RecordingCellHandler handler(m_grid);
    m_grid.setCellChangeHandler(&handler);
    m_form.tickSortOption(c.option);

    m_sorter.startPostArrangeSort();
    m_clock.advance(1ms);
    m_grid.setCellChangeHandler(nullptr);

    EXPECT_EQ(subjects(), c.expected);
    EXPECT_EQ(m_register.enteredTotalText(), u"27");
    EXPECT_EQ(m_register.remainingTotalText(), u"9");
    // Cell 0 is first set to " " and then back to its own text, and the handler sees both steps.
    EXPECT_EQ(handler.calls, (std::vector<RecordingCellHandler::Call>{{0, u" "}, {0, u"Math"}}));
    EXPECT_EQ(m_grid.lessonText(grid::CellIndex(0)), u"Math");
    EXPECT_TRUE(m_scheduler.isRunning(TimerId::School1Timer2));
    EXPECT_EQ(m_scheduler.interval(TimerId::School1Timer2), 10);
    EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer6));
    // Stops School1Timer2 so the next case starts with it off.
    m_scheduler.setInterval(TimerId::School1Timer2, 0);
  }
}

}  // namespace
}  // namespace kelvane::reg
