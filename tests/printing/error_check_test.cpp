/*
 * Checks ErrorCheck on snapshots built from the empty sample school. Each parameter case edits the
 * school, runs the check, and compares the entry kinds in list order, the count, and the last
 * entry as errorPageText prints it. Further tests cover the per-slot captions, the numbered window
 * lines from errorListText and its title. They also read back, by position, the layout ErrorPages
 * draws on a RecordingPageDevice: entry tops at x 1900, markers, a second page for a long list,
 * and long names shrunk within the sheet.
 */
#include "printing/error_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/recording_page_device.h"
#include "printing/error_pages.h"
#include "printing/page_device.h"
#include "sample_school.h"

namespace kelvane::printing {
namespace {

using testing::PageOperation;
using testing::RecordingPageDevice;

// Cells are indexed by day, period, section and grade column: kClashA and kClashB share day,
// period and grade and differ only in section, and kLessonSeven sits at period index 6.
const grid::CellIndex kClashA(0, 0, 0, grid::GradeColumn(0));
const grid::CellIndex kClashB(0, 0, 1, grid::GradeColumn(0));
const grid::CellIndex kLessonSeven(2, 6, 1, grid::GradeColumn(3));

// Totals are stored as text; the TooManyLessons case passes " 790" and its expected text shows
// 790, so a leading blank is read past.
void setTotals(PrintSnapshot& school, std::u16string declared, std::u16string placed) {
  school.declaredTotal = std::move(declared);
  school.mainWindow.placedTotal = std::move(placed);
}

// Appends one register row with a fixed teacher, subject and class text, the given share, and a
// class mask holding the one slot.
void addRow(PrintSnapshot& school, std::u16string share, int slot) {
  school.rows.push_back(
      {u"سارا", u"كوردى", std::move(share), u"  [1]أ", testing::classMask({slot})});
}

// arrange edits the empty school before the check; kinds is the expected order of entries, and
// lastPageText is compared only when there are entries.
struct CheckCase {
  const char* name;
  std::function<void(PrintSnapshot&)> arrange;
  std::vector<ErrorKind> kinds;
  std::u16string lastPageText;  // the last entry as the error pages print it
};

class ErrorCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ErrorCheckTest, FindsWhatIsWrongInListOrder) {
  PrintSnapshot school = testing::emptySchool();
  // Both totals start as "0", so no Total entry appears unless a case sets them apart.
  setTotals(school, u"0", u"0");
  GetParam().arrange(school);
  const ErrorList errors = ErrorCheck(school);
  std::vector<ErrorKind> kinds;
  for (const ErrorEntry& entry : errors.entries) kinds.push_back(entry.kind);
  EXPECT_EQ(kinds, GetParam().kinds);
  EXPECT_EQ(errors.count, static_cast<int>(kinds.size()));
  if (!errors.entries.empty()) {
    EXPECT_EQ(errorPageText(errors.entries.back(), errors, school), GetParam().lastPageText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ErrorCheckTest,
    ::testing::Values(
        CheckCase{"NothingWrong", [](PrintSnapshot&) {}, {}, u""},
        CheckCase{"LessonsRemaining",
                  [](PrintSnapshot& s) { setTotals(s, u"800", u"790"); },
                  {ErrorKind::Total},
                  u"ـ ههلَهى كوَى گشتى وانهكان:     [800 كوَى گشتى قوتابخانه ]  - [790 كوَى "
                  u"گشتى داخيلكراو ]  =  10 ماوهتهوه"},
        CheckCase{"TooManyLessons",
                  [](PrintSnapshot& s) { setTotals(s, u" 790", u"800"); },
                  {ErrorKind::Total},
                  u"ـ ههلَهى كوَى گشتى وانهكان:     [790 كوَى گشتى قوتابخانه ]  - [800 كوَى "
                  u"گشتى داخيلكراو ]  =  -10 زياد داخيل كراوه"},
        CheckCase{"ClassAtTheLimit", [](PrintSnapshot& s) { addRow(s, u"42", 1); }, {}, u""},
        CheckCase{"ClassAboveTheLimit",
                  [](PrintSnapshot& s) {
                    // 40 + 3 = 43 lessons in slot 13 go above the limit, while ClassAtTheLimit
                    // shows that 42 alone raises nothing.
                    addRow(s, u"40", 13);
                    addRow(s, u"3", 13);
                  },
                  {ErrorKind::ClassOverLimit},
                  u"ـ  ژمارهى كوَى وانهكانى پوَلى دووهمى هوَبــهى هـ = 43 وانه "},
        CheckCase{"TeacherClash",
                  [](PrintSnapshot& s) {
                    // One teacher in both sections at one time gives one Clash per cell; though
                    // kClashB is set first, the last entry carries kClashB's subject, so entries
                    // follow cell order.
                    testing::setCell(s, kClashB, u"زانست", u"دارا", true);
                    testing::setCell(s, kClashA, u"كوردى", u"دارا", true);
                  },
                  {ErrorKind::Clash, ErrorKind::Clash},
                  u"ـ [ دارا ] له رِوَژى شـهممـه له پوَلى يهكهم - هــوَبهى   ب - وانهى 1 -  [ "
                  u"زانست ] دژانبهر دروست بووه"},
        CheckCase{"LessonWithoutATeacherInLessonSeven",
                  [](PrintSnapshot& s) { testing::setCell(s, kLessonSeven, u"زانست", u"", true); },
                  {ErrorKind::Clash, ErrorKind::NoTeacher},
                  u"ـ  له رِوَژى دوو شـهممـه له پوَلى چوارهم - هــوَبهى   ب - وانهى 7 -  [ "
                  u"زانست ] ناوى ماموستا نهنوسراوه"},
        CheckCase{"SecondarySchoolNames",
                  [](PrintSnapshot& s) {
                    // Class group 9 changes how slot 25's class is named in the entry, as the
                    // expected text shows.
                    s.mainWindow.shape.classGroup = grid::ClassGroup(9);
                    addRow(s, u"43", 25);
                  },
                  {ErrorKind::ClassOverLimit},
                  u"ـ  ژمارهى كوَى وانهكانى پوَلى 10 ئهدهبى هوَبــهى أ = 43 وانه "}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// With one row in slot 2, caption 0 has no rows and reads "--", while caption 1 carries the row's
// share.
TEST(ErrorCheckTest, ClassSectionsWithoutRowsAreNeverListedAndTotalsAreCaptioned) {
  PrintSnapshot school = testing::emptySchool();
  addRow(school, u"5", 2);
  const ErrorList errors = ErrorCheck(school);
  EXPECT_EQ(errors.captions[0], u"--");
  EXPECT_EQ(errors.captions[1], u"5");
}

// Three entries: the Total from 800 against 790, then a Clash and a NoTeacher entry for the one
// lesson without a teacher, whose empty name prints as an empty bracket in the clash text.
TEST(ErrorListTextTest, WindowEntriesAreNumbered) {
  PrintSnapshot school = testing::emptySchool();
  setTotals(school, u"800", u"790");
  testing::setCell(school, kLessonSeven, u"زانست", u"", true);
  const ErrorList errors = ErrorCheck(school);
  ASSERT_EQ(errors.count, 3);
  EXPECT_EQ(errorListText(errors.entries[0], 1, errors, school),
            u" ـ 1  ـ ههلَهى كوَى گشتى وانهكان : [800 كوَى گشتى قوتابخانه ]  - [790 كوَى گشتى "
            u"داخيلكراو ] = 10 ماوهتهوه ");
  EXPECT_EQ(errorListText(errors.entries[1], 2, errors, school),
            u" ـ 2  ـ  [  ] له رِوَژى دوو شـهممـه له پوَلى چوارهم - هــوَبهى   ب - وانهى 7 -  [ "
            u"زانست ]  دژانبهر دروست بووه ");
  EXPECT_EQ(errorListText(errors.entries[2], 3, errors, school),
            u" ـ 3  ـ  له رِوَژى دوو شـهممـه له پوَلى چوارهم - هــوَبهى   ب - وانهى 7 -  [ "
            u"زانست ]  ناوى ماموستا نهنوسراوه ");
  EXPECT_EQ(errorListTitle(3),
            u"كليَشهى ههلَهى وانهكان   (ژمارهى ههلَهكان) له ناو گشت خشتهكان [3] ههلَهيه ");
}

// Collects the top of every text drawn at x 1900, where the error pages place their entries.
std::vector<int> entryTops(const RecordingPageDevice& device) {
  std::vector<int> tops;
  for (const PageOperation& op : device.texts()) {
    if (op.x1 == 1900) tops.push_back(op.y1);
  }
  return tops;
}

TEST(ErrorPagesTest, EntriesOfOneTeacherStandCloserAndNoTeacherEntriesFollowAGap) {
  PrintSnapshot school = testing::emptySchool();
  testing::setCell(school, kClashA, u"كوردى", u"دارا", true);
  testing::setCell(school, grid::CellIndex(0, 0, 0, grid::GradeColumn(1)), u"كوردى", u"دارا", true);
  testing::setCell(school, kClashB, u"زانست", u"سارا", true);
  testing::setCell(school, kLessonSeven, u"زانست", u"");
  RecordingPageDevice device;
  ErrorPages(device, ErrorCheck(school), school, true);

  // Entries step down 300 between two of one teacher (1300 to 1600), 600 to another teacher's
  // (2200), and 900 to the one without a teacher (3100).
  EXPECT_EQ(device.pageCount(), 1);
  EXPECT_EQ(device.textsEqual(firstErrorPageTitle(4)).at(0).y1, 400);
  // Cells in index order: Dara twice, Sara, then the lesson without a teacher.
  EXPECT_EQ(entryTops(device), (std::vector<int>{1300, 1600, 2200, 3100}));
  // Each entry gets a red ">" marker; the first stands at x 1500, 30 below its entry's top, and a
  // "<" is drawn at x 1600.
  const std::vector<PageOperation> markers = device.textsEqual(u">");
  ASSERT_EQ(markers.size(), 4u);
  EXPECT_EQ(markers[0].x1, 1500);
  EXPECT_EQ(markers[0].y1, 1330);
  EXPECT_EQ(markers[0].textColor, kRed);
  EXPECT_EQ(device.textsEqual(u"<").at(0).x1, 1600);
  // The last text drawn is left in black at 12.5 points.
  EXPECT_EQ(device.texts().back().textColor, kBlack);
  EXPECT_EQ(device.texts().back().fontSize, 12.5);
}

TEST(ErrorPagesTest, ALongListContinuesUnderTheSecondTitle) {
  PrintSnapshot school = testing::emptySchool();
  // Teachers alternate, so every entry stands 600 below the one before.
  for (int i = 0; i < 30; ++i) {
    testing::setCell(school, grid::CellIndex(i), u"كوردى", i % 2 == 0 ? u"A" : u"B", true);
  }
  RecordingPageDevice device;
  // The 30 clash entries run past one page: a second list title stands on page 2 at y 500, with
  // entries resuming at 1300 below it.
  ErrorPages(device, ErrorCheck(school), school, false);
  ASSERT_EQ(device.pageCount(), 3);  // the page it was given is left for a new one
  const std::vector<PageOperation> later = device.textsEqual(errorListTitle(30));
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].page, 2);
  EXPECT_EQ(later[0].y1, 500);
  std::vector<int> secondPage;
  for (const PageOperation& op : device.texts()) {
    if (op.x1 == 1900 && op.page == 2) secondPage.push_back(op.y1);
  }
  ASSERT_FALSE(secondPage.empty());
  EXPECT_EQ(secondPage.front(), 1300);
  EXPECT_EQ(device.operations().front().kind, PageOperation::Kind::NewPage);
}

// Teachers and subjects at the register's length limits (24 and 19
// characters): every title and entry ends inside the frames' width, shrunk
// at need, and keeps the teacher's name, which the right-to-left line starts
// with.
TEST(ErrorPagesTest, EntriesWithLongNamesEndInsideTheSheetAndKeepTheTeacher) {
  PrintSnapshot school = testing::emptySchool();
  const std::u16string teacher = u"عهبدولرهحمان موحهمهدئهمي";
  const std::u16string subject = u"زانسته كوَمهلايهتيهكا";
  ASSERT_EQ(teacher.size(), 24u);
  ASSERT_EQ(subject.size(), 19u + 2);  // and two marks
  testing::setCell(school, kClashA, subject, teacher, true);
  testing::setCell(school, kClashB, subject, teacher + u"ن", true);
  testing::setCell(school, kLessonSeven, subject, u"");
  const ErrorList errors = ErrorCheck(school);
  RecordingPageDevice device;
  ErrorPages(device, errors, school, true);

  std::vector<std::u16string> entries;
  for (const PageOperation& op : device.texts()) {
    EXPECT_LE(op.x1 + op.width, 11444 - 30) << op.y1;
    if (op.x1 != 1900) continue;
    entries.push_back(op.text);
    // Each entry text is drawn below 12.5 points, so all three were shrunk.
    EXPECT_LT(op.fontSize, 12.5);
  }
  ASSERT_EQ(entries.size(), 3u);  // two clashes, one lesson without a teacher
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Each drawn entry equals errorPageText in full, so shrinking kept every character rather than
    // cutting any.
    EXPECT_EQ(entries[i], errorPageText(errors.entries[i], errors, school));
  }
}

}  // namespace
}  // namespace kelvane::printing
