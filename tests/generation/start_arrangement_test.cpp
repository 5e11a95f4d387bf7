/*
 * Tests the checks StartArrangement makes before a run, in order, and what a started run sets up.
 * Checks whose Kurdish message shows a busy cursor, and the short and long confirm questions, show
 * exactly one box. The weekly-limit stops show two, the limit message being the second. A run that
 * starts sorts the register, writes the register file, stores a setting, shows Form0 with a
 * three-step countdown and starts Timer9. ProcessingOrder is tested on its own: it turns the
 * summary's teacher lines into an order of register rows, taking the lines from alternate ends on
 * successive runs.
 */
#include "generation/start_arrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "common/text_files.h"
#include "generation/arrangement_texts.h"
#include "register/workload_summary.h"

namespace kelvane::testing {
namespace {

using generation::StartOutcome;

// Three rows of three teachers in three class-sections of the first grade.
std::vector<reg::AssignmentRow> threeRows(int firstShare = 4) {
  // The default shares 4, 5 and 3 enter 12 lessons, all in grade 0, one row per section.
  return {rowFor(u"سارا", u"كوردى", firstShare, 0, 0), rowFor(u"ئاراس", u"بيركارى", 5, 0, 1),
          rowFor(u"دارا", u"زانست", 3, 0, 2)};
}

void showTeachers(grid::TimetableGrid& grid, int cells) {
  // Puts a teacher caption on `cells` cells, every third cell index, which is what the confirm
  // question thresholds count.
  for (int i = 0; i < cells; ++i) grid.setTeacherCaption(grid::CellIndex(i * 3), u"سارا");
}

// Builds the expected weekly-limit message from the generation text pieces, in the order and with
// the line breaks the code under test uses.
std::u16string limitMessage(std::u16string_view name, std::u16string_view total,
                            std::u16string_view limit) {
  std::u16string text = u" ";
  text += generation::kLimitHeading;
  text += u"\r\n\r\n";
  text += name;
  text += u" : ";
  text += total;
  text += generation::kLimitShares;
  text += u"\r\n";
  text += generation::kLimitMustNot;
  text += limit;
  text += generation::kLimitExceed;
  return text;
}

// rows keeps a prefix of threeRows(), and title and busyCursor only apply when text names a box.
struct CheckCase {
  const char* name;
  int rows;                 // of threeRows(), in order
  std::u16string declared;  // empty: the entered total
  int cellsWithTeacher;
  std::u16string text;  // of the one box shown; empty: none
  std::u16string title;
  bool busyCursor;
  StartOutcome outcome;
};

// Joins the five long-warning texts with line breaks and the two fixed characters between them.
std::u16string longWarning() {
  using namespace generation;
  std::u16string text(kLongConfirmFirst);
  text += u"\r\n";
  text += kLongConfirmSecond;
  text += u"\u0695\u06CE";
  text += kLongConfirmThird;
  text += u"\r\n";
  text += kLongConfirmFourth;
  text += u"\u0695\u06CE";
  text += kLongConfirmFifth;
  return text;
}

class StartArrangementTest : public ArrangementFixture {};

class StartChecksTest : public ArrangementFixture,
                        public ::testing::WithParamInterface<CheckCase> {};

// Answering No to any question makes a confirm box stop the run, so every case ends stopped.
TEST_P(StartChecksTest, ChecksInOrderWithTheirMessages) {
  const CheckCase& c = GetParam();
  std::vector<reg::AssignmentRow> rows = threeRows();
  rows.resize(static_cast<std::size_t>(c.rows));
  setRows(rows);
  if (!c.declared.empty()) teacherRegister.setDeclaredTotalText(c.declared);
  showTeachers(grid, c.cellsWithTeacher);
  messages.answers = {message_result::kNo};

  EXPECT_EQ(engine().StartArrangement(), c.outcome);
  // An empty text means the start stopped without showing any box.
  if (c.text.empty()) {
    EXPECT_TRUE(messages.shown.empty());
    return;
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  const MessageBoxRequest& box = messages.shown[0];
  EXPECT_EQ(box.kind, MessageBoxKind::Kurdish);
  EXPECT_EQ(box.text, c.text);
  EXPECT_EQ(box.title, c.title);
  EXPECT_EQ(box.style & message_style::kRightAligned, message_style::kRightAligned);
  EXPECT_EQ(box.cursorFile.empty(), !c.busyCursor);
  if (c.busyCursor) {
    EXPECT_TRUE(box.cursorFile.ends_with(u"/Busy.ANI"));
  }
  EXPECT_FALSE(engine().running());
}

// With 12 entered: two rows stop silently, declared 11 gives the too-many notice, and declared 13
// gives the incomplete notice with a busy cursor. 36 captioned cells give the short question and
// 37 give the long warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartChecksTest,
    ::testing::Values(
        CheckCase{"TwoRows", 2, u"", 0, u"", u"", false, StartOutcome::Stopped},
        CheckCase{"MoreEnteredThanDeclared", 3, u"11", 0,
                  std::u16string(generation::kTooManyLessonsMessage),
                  std::u16string(generation::kNoticeTitle), false, StartOutcome::Stopped},
        CheckCase{"FewerEnteredThanDeclared", 3, u"13", 0,
                  std::u16string(generation::kIncompleteLessonsMessage),
                  std::u16string(generation::kNoticeTitle), true, StartOutcome::Stopped},
        CheckCase{"ShortQuestionAt36Teachers", 3, u"", 36,
                  std::u16string(generation::kShortConfirm),
                  std::u16string(generation::kConfirmTitle), true, StartOutcome::Stopped},
        CheckCase{"LongWarningAt37Teachers", 3, u"", 37, longWarning(),
                  std::u16string(generation::kConfirmTitle), true, StartOutcome::Stopped}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// 93 + 5 + 3 = 101 entered against 100 declared gives the too-many notice with no cursor. 91 + 5 +
// 3 = 99 gives the incomplete notice with the busy cursor.
TEST_F(StartArrangementTest, DeclaredHundredWithHundredAndOneOrNinetyNine) {
  std::vector<reg::AssignmentRow> rows = threeRows();
  rows[0].shareText = u"93";
  setRows(rows);
  teacherRegister.setDeclaredTotalText(u"100");
  rows[0].shareText = u"93";
  teacherRegister.replaceRows({{1, rows[0]}, {2, rows[1]}, {3, rows[2]}});
  teacherRegister.RecountEnteredTotal();  // 101 entered
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Stopped);
  rows[0].shareText = u"91";
  teacherRegister.replaceRows({{1, rows[0]}, {2, rows[1]}, {3, rows[2]}});
  teacherRegister.RecountEnteredTotal();  // 99 entered
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Stopped);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, generation::kTooManyLessonsMessage);
  EXPECT_TRUE(messages.shown[0].cursorFile.empty());
  EXPECT_EQ(messages.shown[1].text, generation::kIncompleteLessonsMessage);
  EXPECT_FALSE(messages.shown[1].cursorFile.empty());
}

// One teacher's three rows add up to 12 + 12 + 13 = 37, over the limit of 36. The start stops
// before any processing order is built, and the limit box is a plain Unicode box in the base
// style.
TEST_F(StartArrangementTest, ATeacherOverTheWeeklyLimitStopsWithTheTeacherMessage) {
  host.shapeShown.periodsPerDay = 6;  // one day off: limit 36
  setRows({rowFor(u"سارا", u"كوردى", 12, 0, 0), rowFor(u"سارا", u"كوردى", 12, 0, 1),
           rowFor(u"سارا", u"كوردى", 13, 0, 2), rowFor(u"دارا", u"زانست", 3, 0, 2)});
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Stopped);
  ASSERT_EQ(messages.shown.size(), 2u);
  const MessageBoxRequest& box = messages.shown[1];
  EXPECT_EQ(box.kind, MessageBoxKind::Unicode);
  EXPECT_EQ(box.text, limitMessage(u"سارا", u"37", u"36"));
  EXPECT_EQ(box.title, generation::kLimitTitle);
  EXPECT_EQ(box.style, MessageStyleBase);
  EXPECT_TRUE(engine().run().ProcessingOrder.empty());
  // Only the teacher met before, within the limit, has a line.
  ASSERT_EQ(summary.teacherLines().size(), 1u);
  EXPECT_TRUE(summary.teacherLines()[0].ends_with(u"دارا"));
}

// Three rows in grade 4, section 1 add up to 37 for that class-section, so the class limit message
// names it. All three teacher lines are written, and the order direction stays 0.
TEST_F(StartArrangementTest, AClassOverTheWeeklyLimitIsNamedWithTheKurdishWaw) {
  host.shapeShown.periodsPerDay = 6;
  setRows({rowFor(u"سارا", u"كوردى", 12, 4, 1), rowFor(u"ئاراس", u"بيركارى", 12, 4, 1),
           rowFor(u"دارا", u"زانست", 13, 4, 1)});
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Stopped);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, limitMessage(u"پۆلى5-هۆبهى ب", u"37", u"36"));
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(slotOf(4, 1))).text, u"37");
  EXPECT_EQ(summary.teacherLines().size(), 3u);
  EXPECT_EQ(engine().run().OrderDirection, 0);
}

// With the default seven periods the same 37 passes, but its total is coloured with the over-limit
// colour. An empty class-section shows "00" on black.
TEST_F(StartArrangementTest, ThirtySevenUnderSevenPeriodsPassesButItsTotalShowsRed) {
  setRows({rowFor(u"سارا", u"كوردى", 12, 4, 1), rowFor(u"ئاراس", u"بيركارى", 12, 4, 1),
           rowFor(u"دارا", u"زانست", 13, 4, 1)});
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Started);
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(slotOf(4, 1))).backColor, reg::OverLimitColor);
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(slotOf(4, 2))).text, u"00");
  EXPECT_EQ(summary.classTotal(grid::ClassSlot(slotOf(4, 2))).backColor, 0x000000u);
}

// The start sorts the register so that ئاراس comes first, sets the sort option back to Option1,
// hides the register window and prepares once. The register file it writes ends with a line break.
// Form0 opens with the quality caption, "03" on the countdown and the bar at 0%.
TEST_F(StartArrangementTest, AStartedRunSortsStoresAndShowsTheProgressWindow) {
  setRows(threeRows());
  form.tickSortOption(reg::SortOption::Option2);
  settings.selectArrangeQuality(2);
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Started);

  EXPECT_FALSE(host.teacherLessonsBoxTicked);
  EXPECT_EQ(teacherRegister.row(0).teacher, u"ئاراس");
  EXPECT_EQ(form.sortOption(), reg::SortOption::Option1);
  EXPECT_FALSE(host.registerWindowShown);
  EXPECT_EQ(host.preparations, 1);
  EXPECT_TRUE(form.enabled());
  const Result<std::string> registerFile =
      readFileBytes(paths.userDataFolder() / "Data/ListData-1.HTA");
  ASSERT_TRUE(registerFile);
  EXPECT_TRUE(registerFile.value().ends_with("\r\n"));
  EXPECT_EQ(settingsStore.values.count({"Velmorane", "Settings", "Mulahaza-Dars"}), 1u);

  const generation::Form0& form0 = engine().form0();
  EXPECT_TRUE(form0.shown());
  EXPECT_EQ(form0.Label3(), std::u16string(generation::kQualityLead) + u"ناوهند" +
                                std::u16string(generation::kQualityTail));
  EXPECT_EQ(form0.L7(), generation::kPleaseWait);
  EXPECT_EQ(form0.L6(), u"03");
  EXPECT_EQ(form0.L1(), u"0%");
  EXPECT_FALSE(form0.barVisible());
  EXPECT_FALSE(form0.elapsedVisible());
  EXPECT_EQ(form0.Time1(), 36000.0f);
  EXPECT_TRUE(scheduler.isRunning(TimerId::School1Timer9));
  EXPECT_EQ(scheduler.interval(TimerId::School1Timer2), 10);
}

// Lines hold a two-digit total, then the name. Direction 0 walks from the last line, so b's row 1
// comes before a's rows 0 and 2, and then flips direction to 1. Direction 1 walks from the first
// line, giving a's rows and then b's, and flips back to 0.
TEST(ProcessingOrderTest, WalksTheTeacherLinesInTurnsFromEitherEnd) {
  reg::TeacherRegister teacherRegister;
  teacherRegister.replaceRows({{1, rowFor(u"a", u"x", 3, 0, 0)},
                               {2, rowFor(u"b", u"x", 12, 0, 1)},
                               {3, rowFor(u"a", u"y", 4, 0, 2)}});
  const std::vector<std::u16string> lines = {u"  07      a", u"  12      b"};
  int direction = 0;
  EXPECT_EQ(generation::ProcessingOrder(teacherRegister, lines, direction),
            (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(generation::ProcessingOrder(teacherRegister, lines, direction),
            (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(direction, 0);
}

// The first run uses direction 0 and the cancel lets the run end. The class-limit stop returns
// before the order is built, so direction stays at 1 and the next run walks from the other end,
// giving {2, 0, 1}.
TEST_F(StartArrangementTest, ConsecutiveRunsAlternateAndALimitMessageDoesNotFlip) {
  setRows({rowFor(u"ئالان", u"كوردى", 6, 0, 0), rowFor(u"ئالان", u"زانست", 4, 0, 1),
           rowFor(u"بارزان", u"بيركارى", 3, 0, 2)});
  ASSERT_EQ(engine().StartArrangement(), StartOutcome::Started);
  // Sorted: ئالان 4, ئالان 6, بارزان 3; the larger total comes first.
  EXPECT_EQ(engine().run().ProcessingOrder, (std::vector<int>{0, 1, 2}));
  engine().CancelArrangement();
  runUntilIdle(5);

  // A class over the limit stops the command before the order is built.
  setRows({rowFor(u"ئالان", u"كوردى", 40, 0, 0), rowFor(u"ئالان", u"زانست", 3, 0, 0),
           rowFor(u"بارزان", u"بيركارى", 3, 0, 2)});
  messages.shown.clear();
  EXPECT_EQ(engine().StartArrangement(), StartOutcome::Stopped);
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(engine().run().OrderDirection, 1);

  setRows({rowFor(u"ئالان", u"كوردى", 6, 0, 0), rowFor(u"ئالان", u"زانست", 4, 0, 1),
           rowFor(u"بارزان", u"بيركارى", 3, 0, 2)});
  ASSERT_EQ(engine().StartArrangement(), StartOutcome::Started);
  EXPECT_EQ(engine().run().ProcessingOrder, (std::vector<int>{2, 0, 1}));
}

// The names share the prefix Ali, yet each row must appear once under its own teacher. Ali's total
// of 17 comes first, as rows 1 and 3, then Ali1's row 2 and Ali B's row 0.
TEST_F(StartArrangementTest, ANameThatStartsAnotherNameKeepsEachTeachersRowsOnce) {
  setRows({rowFor(u"Ali", u"x", 5, 0, 0), rowFor(u"Ali B", u"y", 3, 0, 1),
           rowFor(u"Ali", u"z", 12, 0, 2), rowFor(u"Ali1", u"w", 3, 0, 3)});
  ASSERT_EQ(engine().StartArrangement(), StartOutcome::Started);
  // Sorted by name, share and subject: "Ali B" first, then Ali's two rows on
  // both sides of Ali1's ("Ali12z" < "Ali13w" < "Ali5x").
  EXPECT_EQ(teacherRegister.row(0).teacher, u"Ali B");
  EXPECT_EQ(teacherRegister.row(2).teacher, u"Ali1");
  // Ali (17) first, then Ali1 and Ali B (3 each): every row once, under its
  // own teacher.
  EXPECT_EQ(engine().run().ProcessingOrder, (std::vector<int>{1, 3, 2, 0}));
}

}  // namespace
}  // namespace kelvane::testing
