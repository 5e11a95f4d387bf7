/*
 * Tests how the teacher list lays out register rows, through a page device that records every text
 * with its page, position, size and colour in twips. Each test builds a school from rows of one
 * class-section each, prints it, and finds texts by their exact text or exact position.
 * Neighbouring rows merge into one line when they agree, and a teacher's total and the limit of
 * periods times school days decide its colour. The checks also cover 41 lines to a page, a
 * heading, totals box and footer on every page, and shrinking texts until they fit.
 */
#include "printing/teacher_list_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/recording_page_device.h"
#include "golden.h"
#include "printing/page_device.h"
#include "sample_school.h"

namespace kelvane::printing {
namespace {

using testing::classMask;
using testing::classText;
using testing::PageOperation;
using testing::RecordingPageDevice;

// Added to the y of each teacher line, and to the y of the totals box on the first page. In the
// class tables job, later pages use the row drop for the box.
constexpr int kRowDrop = 60;
constexpr int kBoxDrop = 90;

int lineTop(int line) { return 1700 + 300 * line + kRowDrop; }

// The grade counts from 1 and the section from 0. The mask ticks just the slot of that
// class-section.
reg::AssignmentRow row(std::u16string teacher, std::u16string subject, std::u16string share,
                       int grade, int section) {
  const grid::ClassSlot slot(grid::GradeColumn(grade - 1), section);
  return {std::move(teacher), std::move(subject), std::move(share), classText(grade, section),
          classMask({slot.value()})};
}

// The defaults of 7 periods and 1 holiday give a limit of 7 x 6 = 42.
PrintSnapshot schoolWith(std::vector<reg::AssignmentRow> rows, int periodsPerDay = 7,
                         int holidayCount = 1) {
  PrintSnapshot snapshot = testing::emptySchool();
  snapshot.rows = std::move(rows);
  snapshot.mainWindow.shape.periodsPerDay = periodsPerDay;
  snapshot.mainWindow.shape.holidayCount = holidayCount;
  return snapshot;
}

RecordingPageDevice print(const PrintSnapshot& snapshot,
                          PrintJobKind job = PrintJobKind::DayTables) {
  RecordingPageDevice device;
  TeacherListPages(device, snapshot, job);
  return device;
}

// The classes texts of the lines, top to bottom.
std::vector<std::u16string> classesTexts(const RecordingPageDevice& device) {
  std::vector<std::u16string> texts;
  for (const PageOperation& op : device.texts()) {
    if (op.text.starts_with(u"ـ")) texts.push_back(op.text);
  }
  return texts;
}

// Where the totals box prints the total of a class slot.
std::pair<int, int> totalPosition(int slot, int pitch = 250, int drop = kBoxDrop) {
  const grid::ClassSlot classSlot(slot);
  const int column = classSlot.column().value();
  const int group = 2 - column / 3;
  const int row = column % 3;
  const int c = 7 - classSlot.slot();
  return {660 + 300 * c + 3310 * group + 230, 14590 + pitch * row + drop};
}

// The first text at exactly this x, y and page, or nullptr.
const PageOperation* textAt(const RecordingPageDevice& device, int x, int y, int page = 0) {
  for (const PageOperation& op : device.texts()) {
    if (op.x1 == x && op.y1 == y && op.page == page) return &op;
  }
  return nullptr;
}

TEST(TeacherListPagesTest, SmallRegisterAsGolden) {
  // Aras: two classes of one subject with share 4, then another subject.
  const PrintSnapshot snapshot =
      schoolWith({row(u"ئاراس", u"بيركارى", u"4", 1, 0), row(u"ئاراس", u"بيركارى", u"4", 1, 1),
                  row(u"ئاراس", u"كوردى", u"2", 1, 0), row(u"دارا", u"وهرزش", u"4", 1, 1),
                  row(u"سارا", u"زانست", u"3", 2, 0)},
                 3, 5);
  const RecordingPageDevice device = print(snapshot);
  testing::expectMatchesGolden(device.transcript(), "teacher_list_small.txt");

  // Aras's two rows of the same subject and share merge into one line. His Kurdish row makes a
  // second line, then come Dara and Sara.
  EXPECT_EQ(classesTexts(device),
            (std::vector<std::u16string>{u"ـ.[1]أ.[1]ب", u"ـ.[1]أ", u"ـ.[1]ب", u"ـ.[2]أ"}));
  // Name and number on the teacher's first line only; the total, 10, on the
  // last one, red above the limit of 3 x 2 = 6.
  EXPECT_EQ(device.textsEqual(u"ئاراس").size(), 1u);
  // 11150 is the x of the line number.
  ASSERT_NE(textAt(device, 11150, lineTop(0)), nullptr);
  EXPECT_EQ(textAt(device, 11150, lineTop(0))->text, u"1");
  EXPECT_EQ(textAt(device, 11150, lineTop(1)), nullptr);
  // Aras's total is 4 + 4 + 2 = 10 and stands on his last line. It is red because 3 periods times
  // the 2 days left after 5 holidays is 6.
  const PageOperation* total = textAt(device, 7600, lineTop(1));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, u"10");
  EXPECT_EQ(total->textColor, kRed);
  EXPECT_EQ(textAt(device, 7600, lineTop(2))->textColor, kBlack);  // Dara: 4
  EXPECT_EQ(device.pageCount(), 1);
}

struct MergeCase {
  const char* name;
  std::vector<reg::AssignmentRow> rows;
  std::vector<std::u16string> lines;  // the classes text of each line
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

// Each case lists, for every printed line, its classes text.
TEST_P(MergeTest, NeighbouringRowsShareALineOnlyWhenTeacherSubjectAndShareAgree) {
  EXPECT_EQ(classesTexts(print(schoolWith(GetParam().rows))), GetParam().lines);
}

// Subjects are compared without their last two characters, so "كوردى 1" and "كوردى 2" merge, and
// one-letter subjects both compare as empty. Teacher, subject and share are compared field by
// field, so equal joined texts do not merge rows. Each class shows its last four characters after
// a "." ("[1]أ", "11]ب").
INSTANTIATE_TEST_SUITE_P(
    Runs, MergeTest,
    ::testing::Values(MergeCase{"SubjectsDifferingInTheirLastTwoCharacters",
                                {row(u"A", u"كوردى 1", u"4", 1, 0),
                                 row(u"A", u"كوردى 2", u"4", 1, 1)},
                                {u"ـ.[1]أ.[1]ب"}},
                      MergeCase{"SharesDiffer",
                                {row(u"A", u"كوردى", u"4", 1, 0), row(u"A", u"كوردى", u"3", 1, 1)},
                                {u"ـ.[1]أ", u"ـ.[1]ب"}},
                      MergeCase{"TeacherAndSubjectJoinAlike",
                                {row(u"AB", u"Cxx", u"4", 1, 0), row(u"A", u"BCxx", u"4", 1, 1)},
                                {u"ـ.[1]أ", u"ـ.[1]ب"}},
                      MergeCase{"SubjectAndShareJoinAlike",
                                {row(u"A", u"X1zz", u"2", 1, 0), row(u"A", u"Xzz", u"12", 1, 1)},
                                {u"ـ.[1]أ", u"ـ.[1]ب"}},
                      MergeCase{"SubjectsShorterThanTwoCharacters",
                                {row(u"A", u"ك", u"2", 1, 0), row(u"A", u"ب", u"2", 1, 1)},
                                {u"ـ.[1]أ.[1]ب"}},
                      MergeCase{"TwoDigitGradeLosesItsBracket",
                                {row(u"A", u"كوردى", u"2", 1, 0),
                                 {u"A", u"ئينگليزى", u"2", u" [11]ب", classMask({40})}},
                                {u"ـ.[1]أ", u"ـ.11]ب"}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(TeacherListPagesTest, ClassTotalsAgainstTheLimit) {
  // J = 7 x 6 = 42: slot 1 at the limit, slot 2 above it, slot 3 untaught.
  const PrintSnapshot snapshot =
      schoolWith({row(u"A", u"ك1", u"42", 1, 0), row(u"B", u"ك2", u"43", 1, 1)});
  // Slot 1 has 42 and slot 2 has 43, against a limit of 42.
  const RecordingPageDevice device = print(snapshot);
  const auto colourOf = [&](int slot) {
    const auto [x, y] = totalPosition(slot);
    const PageOperation* op = textAt(device, x, y);
    return op == nullptr ? std::pair<std::u16string, Color>{} : std::pair{op->text, op->textColor};
  };
  EXPECT_EQ(colourOf(1), (std::pair<std::u16string, Color>{u"42", kBlack}));
  EXPECT_EQ(colourOf(2), (std::pair<std::u16string, Color>{u"43", kRed}));
  // Untaught slots read "--" in light grey, slot 3 as well as the last slot, 72.
  EXPECT_EQ(colourOf(3), (std::pair<std::u16string, Color>{u"--", kLightGrey}));
  EXPECT_EQ(colourOf(72), (std::pair<std::u16string, Color>{u"--", kLightGrey}));
  // Two class-sections are taught.
  EXPECT_EQ(device.textsEqual(u" [ 2 ]  ژمارهى پـوَلهكان ").size(), 1u);
}

// Whatever size the options give the heading line, it is centred on the
// sheet inside the frame's width, shrunk where it would run past it.
class HeadingTest : public ::testing::TestWithParam<double> {};

TEST_P(HeadingTest, TheHeadingLineFitsTheFrameCentred) {
  const double size = GetParam();
  PrintSnapshot snapshot = schoolWith({});
  snapshot.mainWindow.heading.caption = testing::longHeadingLine();
  snapshot.mainWindow.heading.fontSize = size;
  const std::vector<PageOperation> heading =
      print(snapshot).textsEqual(snapshot.mainWindow.heading.caption);
  // The heading is printed once at y 200. It stays 30 inside the frame from 100 to 11444, and its
  // middle is at half the sheet width of 11904, 5952.
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].y1, 200);
  EXPECT_GE(heading[0].x1, 100 + 30);
  EXPECT_LE(heading[0].x1 + heading[0].width, 11444 - 30);
  EXPECT_EQ(heading[0].x1 + heading[0].width / 2, 11904 / 2);
  // 163 characters are 9128 wide at 8 points: that fits as it is.
  if (size == 8) {
    EXPECT_EQ(heading[0].fontSize, 8);
  } else {
    EXPECT_LT(heading[0].fontSize, size);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadingTest, ::testing::Values(8, 16, 26));

// The three grade names of a column of the totals box share one size, the
// largest at which each fits between its x and its column's right edge.
TEST(TeacherListPagesTest, TheGradeNamesOfAColumnShareTheLargestSizeAtWhichAllFit) {
  // Checks both class group 1 and class group 9.
  for (const int classGroup : {1, 9}) {
    PrintSnapshot snapshot = schoolWith({});
    snapshot.mainWindow.shape.classGroup = grid::ClassGroup(classGroup);
    const RecordingPageDevice device = print(snapshot);
    for (int column = 0; column < 3; ++column) {
      // Column right edges are 4100, 7400 and 10700. A grade name is one that starts with "پوَلى "
      // within 900 to the left of its column's edge.
      const int right = 230 + 3900 + 3300 * column - 30;
      std::vector<PageOperation> names;
      for (const PageOperation& op : device.texts()) {
        if (op.text.starts_with(u"پوَلى ") && op.x1 > right - 900 && op.x1 < right) {
          names.push_back(op);
        }
      }
      ASSERT_EQ(names.size(), 3u) << classGroup << " " << column;
      bool largerFitsAll = true;
      for (const PageOperation& name : names) {
        EXPECT_EQ(name.fontSize, names[0].fontSize);
        EXPECT_LE(name.x1 + name.width, right);
        // One more step of 0.25 points would carry this name past the edge.
        if (name.x1 + testing::fixedTextWidth(name.text, name.fontSize + 0.25) > right) {
          largerFitsAll = false;
        }
      }
      // The size is the largest, 8.5, or else a step up would not fit every name.
      EXPECT_TRUE(names[0].fontSize == 8.5 || !largerFitsAll) << classGroup << " " << column;
    }
  }
}

TEST(TeacherListPagesTest, EmptyRegisterPrintsTheHeadAndBoxesOnly) {
  const RecordingPageDevice device = print(schoolWith({}));
  EXPECT_EQ(device.pageCount(), 1);
  EXPECT_TRUE(classesTexts(device).empty());
  // With no rows, each of the 72 slots reads "--".
  EXPECT_EQ(device.textsEqual(u"--").size(), 72u);
  EXPECT_EQ(device.textsEqual(u" [ 0 ]  ژمارهى پـوَلهكان ").size(), 1u);
  EXPECT_EQ(device.textsEqual(u" [ 0 ]  ژمارهى ههموو پشكهكان ").size(), 1u);
  EXPECT_EQ(device.textsEqual(u" [ 7 ]  ژمارهى وانه له يهك رِوَژدا ").size(), 1u);
}

// A distinct teacher for each row, so each row takes its own line.
std::vector<reg::AssignmentRow> teachersWithOneRowEach(int count) {
  std::vector<reg::AssignmentRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(row(u"T" + decimalText(100 + i), u"كوردى", u"2", 1, 0));
  return rows;
}

TEST(TeacherListPagesTest, FortyOneLinesFillAPageAndTheNextRowStartsANewOne) {
  EXPECT_EQ(print(schoolWith(teachersWithOneRowEach(41))).pageCount(), 1);

  const RecordingPageDevice device = print(schoolWith(teachersWithOneRowEach(42)));
  ASSERT_EQ(device.pageCount(), 2);
  const std::vector<PageOperation> names = device.textsEqual(u"T141");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].page, 1);
  EXPECT_EQ(names[0].y1, lineTop(0));
  ASSERT_NE(textAt(device, 11150, lineTop(0), 1), nullptr);
  EXPECT_EQ(textAt(device, 11150, lineTop(0), 1)->text, u"42");
  // Every page carries the heading, the totals box and the footer.
  for (const std::u16string& head :
       {testing::emptySchool().mainWindow.heading.caption,
        std::u16string(u"كوَى ژمارهى پشكهكانى ههر پوَليَك له حهفتهيهك دا"),
        std::u16string(u" [ 0 ]  ژمارهى ههموو پشكهكان ")}) {
    const std::vector<PageOperation> found = device.textsEqual(head);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].page, 0);
    EXPECT_EQ(found[1].page, 1);
  }
  // All rows teach only slot 1, so each page's box counts one class-section and shows 71 "--".
  EXPECT_EQ(device.textsEqual(u" [ 1 ]  ژمارهى پـوَلهكان ").size(), 2u);
  EXPECT_EQ(device.textsEqual(u"--").size(), 2 * 71u);
}

TEST(TeacherListPagesTest, ATeacherContinuedOnTheNextPageShowsNoNameThere) {
  std::vector<reg::AssignmentRow> rows = teachersWithOneRowEach(40);
  // Z's first line is the 41st of page one; its second line opens page two.
  rows.push_back(row(u"Z", u"كوردى", u"2", 1, 0));
  rows.push_back(row(u"Z", u"زانست", u"3", 1, 1));
  // The name goes with Z's first line on page one. Z's total, 2 + 3 = 5, goes on page two's first
  // line, which has no number.
  const RecordingPageDevice device = print(schoolWith(rows));
  ASSERT_EQ(device.pageCount(), 2);
  const std::vector<PageOperation> names = device.textsEqual(u"Z");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].page, 0);
  EXPECT_EQ(names[0].y1, lineTop(40));
  EXPECT_EQ(textAt(device, 11150, lineTop(0), 1), nullptr);
  const PageOperation* total = textAt(device, 7600, lineTop(0), 1);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, u"5");
}

TEST(TeacherListPagesTest, SecondarySchoolsNameTheirGradesInTheTotalsBox) {
  PrintSnapshot snapshot = schoolWith({});
  snapshot.mainWindow.shape.classGroup = grid::ClassGroup(9);
  const RecordingPageDevice device = print(snapshot);
  const auto placed = [&](std::u16string_view text) {
    const std::vector<PageOperation> found = device.textsEqual(text);
    return found.size() == 1 ? std::pair{found[0].x1, found[0].y1} : std::pair{-1, -1};
  };
  // Class group 9 names its grades in the box with its own names and places. No fourth grade is
  // named.
  EXPECT_EQ(placed(u"پوَلى يهكهم"), (std::pair{230 + 9820, 14550 + kBoxDrop}));
  EXPECT_EQ(placed(u"پوَلى 10 ئهدهبى"), (std::pair{230 + 6370, 14550 + kBoxDrop}));
  EXPECT_EQ(placed(u"پوَلى 12 علمى"), (std::pair{230 + 3090, 15050 + kBoxDrop}));
  EXPECT_TRUE(device.textsEqual(u"پوَلى چوارهم").empty());
}

TEST(TeacherListPagesTest, ClassTablesJobLaysOutItsLaterTotalsBoxesWithTheRowDrop) {
  const RecordingPageDevice device =
      print(schoolWith(teachersWithOneRowEach(42)), PrintJobKind::ClassTables);
  ASSERT_EQ(device.pageCount(), 2);
  // Slot 1 (grade row 0) on both pages, then a slot of the bottom row.
  const auto [x1, y1] = totalPosition(1, 230, kBoxDrop);
  EXPECT_NE(textAt(device, x1, y1, 0), nullptr);
  const auto [x2, y2] = totalPosition(1, 250, kRowDrop);
  EXPECT_NE(textAt(device, x2, y2, 1), nullptr);
  const auto [x3, y3] = totalPosition(17, 230, kBoxDrop);
  EXPECT_NE(textAt(device, x3, y3, 0), nullptr);
  const std::vector<PageOperation> letters = device.textsEqual(u" أ");
  // Three section letters " أ" on each page.
  ASSERT_EQ(letters.size(), 6u);
  EXPECT_EQ(letters[0].y1, 14340 + kBoxDrop);
  EXPECT_EQ(letters[3].y1, 14340 + kRowDrop);
  // The classes text is measured at size 9 and printed at 9.5 unless that
  // would cross the rule at 7440: then at the largest size that does not.
  const std::vector<std::u16string> classes = classesTexts(device);
  const std::vector<PageOperation> first = device.textsEqual(classes.front());
  const int width = testing::fixedTextWidth(classes.front(), 9);
  // Measured at size 9: a width of 1700 gives x = 7400 - (1700 + 10) = 5690.
  EXPECT_EQ(first.front().x1, 7400 - (width + width / 170));
  const double size = first.front().fontSize;
  EXPECT_LT(size, 9.5);
  EXPECT_LE(first.front().x1 + testing::fixedTextWidth(classes.front(), size), 7410);
  // The printed size is the largest step of 0.25 that keeps the text left of 7410.
  EXPECT_GT(first.front().x1 + testing::fixedTextWidth(classes.front(), size + 0.25), 7410);
}

// A subject of 20 characters in the subject column's room of 840 twips, a
// name of 35 in the name column's 1530: cut at 7 points (49 a character),
// whole at 6 (42), the largest size at which they fit.
TEST(TeacherListPagesTest, ANameOrSubjectTooWideAtSevenPointsStandsWholeSmaller) {
  const std::u16string subject = u"ابجدهوزحطى ابجدهوزحط";
  const std::u16string teacher = u"كلمنسعفصقر كلمنسعفصقر كلمنسعفصقر كل";
  const RecordingPageDevice device = print(schoolWith({row(teacher, subject, u"4", 1, 0)}));
  // Each text is printed once, whole, at 6 points.
  for (const std::u16string& text : {subject, teacher}) {
    const std::vector<PageOperation> found = device.textsEqual(text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].fontSize, 6);
  }
}

}  // namespace
}  // namespace kelvane::printing
