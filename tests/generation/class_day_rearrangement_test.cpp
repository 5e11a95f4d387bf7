/*
 * Drives ClassDayRearrangement through the main window fixture. Releasing a class-day header and
 * answering Yes starts a search over the orders of that class-day's lessons, and the tick of
 * School1Timer13 carries the search out. The tests check that the result leaves no teacher twice
 * in a period of the day row and that blocked periods and the set of lessons survive. They also
 * check that an impossible or cancelled search puts the class-day back, that the column's stored
 * search direction alternates between runs, and that a teacher with too many lessons on the day
 * stops the run and shows Form1 instead.
 */
#include "generation/class_day_rearrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/scheduler.h"
#include "common/text_value.h"
#include "generation/main_window_host.h"
#include "grid/colors.h"
#include "grid/permutation_table.h"
#include "mainwindow/hand_tools_fixture.h"
#include "mainwindow/picks.h"
#include "mainwindow/rearrangement_state.h"
#include "mainwindow/recount_request.h"

namespace kelvane::generation {
namespace {

using namespace std::chrono_literals;
using grid::CellIndex;
using grid::ClassDay;
using mainwindow::testing::cellAt;
using mainwindow::testing::kYes;
using mainwindow::testing::taughtRow;

// Keeps every set of texts the rearrangement asks Form1 to show, so a test can tell whether the
// day check stopped a run.
class RecordingForm1 final : public Form1Port {
 public:
  void showForm1(const Form1Texts& texts) override { shown.push_back(texts); }
  std::vector<Form1Texts> shown;
};

constexpr int kDay = 1;
constexpr int kSection = 0;
// The class-day of grade 1, section A, on Monday; its header is `Saf1` of
// panel 6 x day + section.
const ClassDay kTarget(kDay, kSection, grid::GradeColumn(0));
// With kDay 1 and kSection 0 the panel is 6 x 1 + 0 = 6. The column id that the search direction
// is stored under is the same number.
constexpr int kPanel = 6 * kDay + kSection;
constexpr int kColumnId = kPanel;

// Appending the digit k keeps the subject names, and the teacher names below, distinct for k from
// 0 to 9.
std::u16string subject(int k) { return u"وانه" + std::u16string(1, char16_t(u'0' + k)); }
std::u16string teacher(int k) { return u"ماموستا" + std::u16string(1, char16_t(u'0' + k)); }

class ClassDayRearrangementTest : public mainwindow::testing::HandToolsFixture {
 protected:
  // Teacher k teaches subject k to the target class-section and subject k + 10
  // to section B of grade 1.
  void loadTeachers(int periodsPerDay = 7, std::vector<reg::AssignmentRow> extra = {}) {
    std::vector<reg::AssignmentRow> rows;
    for (int k = 0; k < 7; ++k) {
      rows.push_back(taughtRow(teacher(k), subject(k), u"5", kSection, 0));
      rows.push_back(taughtRow(teacher(k), subject(k) + u"ب", u"5", 1, 0));
    }
    for (reg::AssignmentRow& row : extra) rows.push_back(std::move(row));
    loadSchool(rows, periodsPerDay);
    m_rearrangement.emplace(m_host, m_state.grid, m_state.teacherRegister, m_state.scheduler,
                            form1);
  }
  mainwindow::RearrangementState& state() { return m_mainWindow.rearrangement(); }
  std::array<std::u16string, 7> classDayTexts() {
    std::array<std::u16string, 7> texts;
    for (int p = 0; p < 7; ++p) texts[static_cast<std::size_t>(p)] = lesson(kTarget.cell(p));
    return texts;
  }
  // The header's release answered Yes, and the tick of `Timer13`.
  void rearrange() {
    // The answer is queued before the release because the release asks for confirmation. The 150
    // ms that follow let Timer13 tick and run the search.
    answer(kYes);
    state().HeaderMouseUp(1, kPanel);
    advance(150ms);
  }
  // No teacher stands twice in a shown period of the day row.
  bool dayRowClashFree() {
    // Empty captions are skipped. Any other caption seen twice in the same period, in any column
    // or section whether shown or not, counts as a clash.
    for (int p = 0; p < 7; ++p) {
      std::vector<std::u16string> seen;
      for (int x = 0; x < grid::kCellsPerPeriod; ++x) {
        const CellIndex cell(kDay * grid::kCellsPerDay + p * grid::kCellsPerPeriod + x);
        const std::u16string& caption = grid().cell(cell).teacherCaption;
        if (caption.empty()) continue;
        for (const std::u16string& other : seen) {
          if (other == caption) return false;
        }
        seen.push_back(caption);
      }
    }
    return true;
  }
  void expectIdle() {
    // Every run, whether it found an order, failed, was cancelled or was stopped by the day check,
    // must leave this same state behind.
    EXPECT_FALSE(state().Picture2Visible());
    EXPECT_TRUE(state().panelsEnabled());
    EXPECT_EQ(state().Label27(), mainwindow::kRestingPercent);
    EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer13));
    EXPECT_TRUE(m_mainWindow.recountRequest().flag());
  }

  RecordingForm1 form1;
  MainWindowRearrangementHost m_host{m_mainWindow};
  std::optional<ClassDayRearrangement> m_rearrangement;
};

TEST_F(ClassDayRearrangementTest, AnOrderIsFoundWithNoTeacherTwiceInAPeriod) {
  loadTeachers();
  // Teacher 0 stands in the first period twice: here and in section B.
  place(kTarget.cell(0), subject(0));
  place(kTarget.cell(1), subject(1));
  place(kTarget.cell(2), subject(2));
  place(cellAt(kDay, 0, 1, 0), subject(0) + u"ب");
  place(cellAt(kDay, 1, 1, 0), subject(2) + u"ب");
  tick();
  tick();
  // Confirms that the clash shows in the captions before the run, so a clash-free result
  // afterwards is the search's work.
  ASSERT_FALSE(dayRowClashFree());

  rearrange();
  EXPECT_TRUE(dayRowClashFree());
  std::vector<std::u16string> moved;
  for (const auto& text : classDayTexts()) {
    if (!text.empty()) moved.push_back(text);
  }
  // Three lessons remain among the seven periods, and subject 0 has left period 0, where its
  // teacher met section B.
  EXPECT_EQ(moved.size(), 3u);
  EXPECT_NE(lesson(kTarget.cell(0)), subject(0));
  expectIdle();
  EXPECT_EQ(m_mainWindow.recountRequest().countdown(), 1);
  EXPECT_TRUE(form1.shown.empty());
  // The row list's selection comes back half a second later.
  EXPECT_TRUE(m_state.scheduler.isRunning(TimerId::School1Timer18));
}

// A clash between two other class-sections fails every order.
class UnresolvableDayTest : public ClassDayRearrangementTest {
 protected:
  void SetUp() override {
    // The same teacher has sections 2 and 3 of the grade, and both of those lessons stand in
    // period 3, a clash that no order of the target's five lessons can touch.
    loadTeachers(7, {taughtRow(u"سيروان", u"هونهر", u"5", 2, 0),
                     taughtRow(u"سيروان", u"هونهرى", u"5", 3, 0)});
    for (int p = 0; p < 5; ++p) place(kTarget.cell(p), subject(p));
    place(cellAt(kDay, 3, 2, 0), u"هونهر");
    place(cellAt(kDay, 3, 3, 0), u"هونهرى");
    tick();
    tick();
    m_before = classDayTexts();
  }
  std::array<std::u16string, 7> m_before;
};

TEST_F(UnresolvableDayTest, NoOrderFoundPutsTheClassDayBackUnchanged) {
  rearrange();
  EXPECT_EQ(classDayTexts(), m_before);
  expectIdle();
  // A failed search still leaves the column's search direction at 0.
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), 0);
}

TEST_F(UnresolvableDayTest, CancelDuringTheSearchPutsTheClassDayBack) {
  // A press on the box's "X" while the search pauses.
  int gaugeAtCancel = 0;
  // The handler sets its own timer's interval to 0 so that it fires only once. It records the
  // gauge while the progress picture shows and then cancels through Label41MouseUp.
  m_state.scheduler.setHandler(TimerId::Start1Timer1, [&] {
    m_state.scheduler.setInterval(TimerId::Start1Timer1, 0);
    EXPECT_TRUE(state().Picture2Visible());
    gaugeAtCancel = static_cast<int>(valueOfText(state().Label27()));
    state().Label41MouseUp();
  });
  answer(kYes);
  state().HeaderMouseUp(1, kPanel);
  m_state.scheduler.setInterval(TimerId::Start1Timer1, 300);
  advance(1s);
  // A gauge strictly between 0 and 100 shows that the cancel reached the search partway through,
  // and the class-day is still back as it was.
  EXPECT_GT(gaugeAtCancel, 0);
  EXPECT_LT(gaugeAtCancel, 100);
  EXPECT_EQ(classDayTexts(), m_before);
  expectIdle();
}

TEST_F(ClassDayRearrangementTest, TheWalkAlternatesOnTheSameColumn) {
  loadTeachers();
  // Three lessons in the first three periods, the rest blocked: the group
  // of three, lines 3..8.
  for (int p = 0; p < 3; ++p) place(kTarget.cell(p), subject(p));
  for (int p = 3; p < 7; ++p) place(kTarget.cell(p), grid::kBlockedText);
  tick();
  const grid::PermutationTable& table = *m_mainWindow.setup().permutationTable();
  // Digit j of a line names the period that lesson j must end in, so matching the three earlier
  // texts against those periods shows which line was applied.
  const auto expectLine = [&](int line, const std::array<std::u16string, 7>& before) {
    const auto digits = table.line(line);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(lesson(kTarget.cell(digits[static_cast<std::size_t>(j)] - '0')),
                before[static_cast<std::size_t>(j)])
          << "line " << line << " lesson " << j;
    }
  };
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), -1);
  auto before = classDayTexts();
  rearrange();
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), 0);
  expectLine(5, before);  // ascending, past the group's first two lines

  before = classDayTexts();
  rearrange();
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), 1);
  expectLine(8, before);  // descending from the group's last line

  before = classDayTexts();
  rearrange();
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), 0);
  expectLine(5, before);
  // The four blocked periods after the lessons never take part in the walk.
  for (int p = 3; p < 7; ++p) EXPECT_EQ(lesson(kTarget.cell(p)), grid::kBlockedText);
}

TEST_F(ClassDayRearrangementTest, AHandTypedBlockInAMiddlePeriodSurvives) {
  loadTeachers();
  // Period 3 is blocked between lessons and subject 3 is left out, so six lessons sit around the
  // block.
  for (int p = 0; p < 7; ++p) {
    place(kTarget.cell(p), p == 3 ? std::u16string(grid::kBlockedText) : subject(p));
  }
  // Teacher 0 stands in section B's first period too.
  place(cellAt(kDay, 0, 1, 0), subject(0) + u"ب");
  tick();
  rearrange();
  EXPECT_EQ(lesson(kTarget.cell(3)), grid::kBlockedText);
  std::vector<std::u16string> lessons;
  for (int p = 0; p < 7; ++p) {
    if (p != 3) lessons.push_back(lesson(kTarget.cell(p)));
  }
  std::sort(lessons.begin(), lessons.end());
  std::vector<std::u16string> expected{subject(0), subject(1), subject(2),
                                       subject(4), subject(5), subject(6)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lessons, expected);
  // The clash in period 0 forces subject 0 out of that period, while the block stays in period 3
  // and the six lessons keep the same set.
  EXPECT_NE(lesson(kTarget.cell(0)), subject(0));
  EXPECT_TRUE(dayRowClashFree());
}

TEST_F(ClassDayRearrangementTest, AHeaderOverAClassDayWithoutLessonsAsksNothing) {
  loadTeachers();
  // With no lessons in the class-day, the release neither asks for confirmation nor starts
  // Timer13.
  state().HeaderMouseUp(1, kPanel);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(state().Picture2Visible());
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer13));
}

TEST_F(ClassDayRearrangementTest, AnsweredNoStartsNothing) {
  loadTeachers();
  place(kTarget.cell(0), subject(0));
  tick();
  answer(mainwindow::testing::kNo);
  state().HeaderMouseUp(1, kPanel);
  // Answering No still shows exactly one confirmation, under the rearrange title, but sets no
  // target.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, mainwindow::kRearrangeTitle);
  EXPECT_FALSE(state().Picture2Visible());
  EXPECT_FALSE(state().target());
}

// One teacher with this many lessons on the day, six periods a day.
struct DayCheckCase {
  // lessons is the number of that teacher's lessons on the day, and stops tells whether the day
  // check must end the run.
  int lessons;
  bool stops;
};

class DayCheckTest : public ClassDayRearrangementTest,
                     public ::testing::WithParamInterface<DayCheckCase> {};

TEST_P(DayCheckTest, TheDayCheckStopsPastPeriodsPerDayPlusOneWithTheRealCount) {
  const DayCheckCase& c = GetParam();
  std::vector<reg::AssignmentRow> rows;
  // One teacher has the same subject in sections 2 to 5 of both grade columns, eight rows in all.
  for (int section = 2; section < 6; ++section) {
    rows.push_back(taughtRow(u"كارزان", u"زيندهزانى", u"5", section, 0));
    rows.push_back(taughtRow(u"كارزان", u"زيندهزانى", u"5", section, 1));
  }
  loadTeachers(6, rows);
  place(kTarget.cell(0), subject(0));
  // Lesson k goes to period k % 6, section 2 + (k / 2) % 4 and column k % 2; for k = 7 that is
  // period 1, section 5, column 1. The cells stay distinct for up to nine lessons, and k = 6
  // brings the teacher back to period 0.
  for (int k = 0; k < c.lessons; ++k) {
    place(cellAt(kDay, k % 6, 2 + k / 2 % 4, k % 2), u"زيندهزانى");
  }
  tick();
  tick();
  const auto before = classDayTexts();
  rearrange();
  expectIdle();
  // Seven lessons, periods per day plus one, pass the check, so the run goes on and Form1 is never
  // shown.
  if (!c.stops) {
    EXPECT_TRUE(form1.shown.empty());
    return;
  }
  ASSERT_EQ(form1.shown.size(), 1u);
  // Form1 shows the teacher, the six periods per day and the real lesson count, each set off by
  // spaces.
  EXPECT_EQ(form1.shown[0].Label5, u" كارزان ");
  EXPECT_NE(form1.shown[0].Label2.find(u" 6 "), std::u16string::npos);
  EXPECT_NE(form1.shown[0].Label10.find(u" " + decimalText(c.lessons) + u" "),
            std::u16string::npos);
  // A stopped run leaves the class-day as it was and the column's direction at -1. It leaves a
  // recount pending and Check1 ticked, colors the teacher's lesson in cell (kDay, 0, 2, 0)
  // MatchColor, and does not start Timer18.
  EXPECT_EQ(classDayTexts(), before);
  EXPECT_EQ(state().ColumnSearchDirection(kColumnId), -1);
  EXPECT_TRUE(m_mainWindow.picks().PendingRecount());
  EXPECT_TRUE(m_mainWindow.rowListPicking().Check1());
  EXPECT_EQ(boxColor(cellAt(kDay, 0, 2, 0)), grid::MatchColor);
  EXPECT_FALSE(m_state.scheduler.isRunning(TimerId::School1Timer18));
}

// Seven lessons fall within the limit for six periods a day; eight and nine are past it.
INSTANTIATE_TEST_SUITE_P(PeriodsPerDaySix, DayCheckTest,
                         ::testing::Values(DayCheckCase{7, false}, DayCheckCase{8, true},
                                           DayCheckCase{9, true}),
                         [](const ::testing::TestParamInfo<DayCheckCase>& info) {
                           return std::to_string(info.param.lessons) + "Lessons";
                         });

}  // namespace
}  // namespace kelvane::generation
