#include "printing/day_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/recording_page_device.h"
#include "golden.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"
#include "sample_school.h"

namespace kelvane::printing {
namespace {

using testing::PageOperation;
using testing::RecordingPageDevice;

constexpr int kTextDrop = 30;
constexpr int kTitleDrop = 70;
constexpr Color kContinuationBand = 0xABD1BE;
constexpr Color kHeadingBand = 0x368F79;

RecordingPageDevice print(const PrintSnapshot& snapshot) {
  RecordingPageDevice device;
  DayTables(device, snapshot);
  return device;
}

// A school of the first three grades with one section, every class picked.
PrintSnapshot smallSchool() {
  PrintSnapshot snapshot = testing::emptySchool(5, 1);
  testing::pickAll(snapshot);
  return snapshot;
}

std::vector<PageOperation> boxesColoured(const RecordingPageDevice& device, Color color) {
  std::vector<PageOperation> found;
  for (const PageOperation& op : device.boxes()) {
    if (op.color == color) found.push_back(op);
  }
  return found;
}

TEST(DayTablesTest, SmallSchoolAsGolden) {
  PrintSnapshot snapshot = smallSchool();
  const grid::GradeColumn first(0);
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), u"كوردى", u"سارا");
  testing::setCell(snapshot, grid::CellIndex(0, 1, 0, first), u"بيركارى", u"دارا", true);
  testing::setCell(snapshot, grid::CellIndex(0, 2, 0, first), u"زانست", u"");
  testing::expectMatchesGolden(print(snapshot).transcript(), "day_tables_small.txt");
}

TEST(DayTablesTest, EveryWorkingDayGetsAHeadingBandWithItsHours) {
  PrintSnapshot snapshot = smallSchool();
  snapshot.schoolHours[3] = {u"AM", u"30", u"07", u"PM", u"15", u"01"};
  RecordingPageDevice device = print(snapshot);
  EXPECT_EQ(boxesColoured(device, kHeadingBand).size(), 6u);

  const std::u16string heading =
      u"01:15 PM - 07:30 AM" + std::u16string(68, u' ') + snapshot.dayCaption(3);
  const std::vector<PageOperation> texts = device.textsEqual(heading);
  ASSERT_EQ(texts.size(), 3u);  // a black shadow under white text twice
  const int half = testing::fixedTextWidth(heading, 8.5) / 2;
  // Day row 3 is the fourth band: three days of 1 + 3 + 1 rows before it.
  const int S = 260 * 15;
  EXPECT_EQ(texts[0].x1, 6010 - half);
  EXPECT_EQ(texts[0].y1, 285 + S + kTitleDrop);
  EXPECT_EQ(texts[0].textColor, kBlack);
  EXPECT_EQ(texts[1].x1, 5990 - half);
  EXPECT_EQ(texts[1].textColor, kWhite);
  EXPECT_EQ(texts[2].x1, 5995 - half);
  EXPECT_EQ(texts[2].y1, 280 + S + kTitleDrop);

  snapshot.mainWindow.shape.holidayCount = 2;
  EXPECT_EQ(boxesColoured(print(snapshot), kHeadingBand).size(), 5u);
}

// With Friday and Wednesday off the panels are Saturday, Sunday, Monday,
// Tuesday and Thursday: each prints its own weekday's hours.
TEST(DayTablesTest, ASecondDayOffLeavesEachDayItsOwnHours) {
  PrintSnapshot snapshot = smallSchool();
  snapshot.mainWindow.shape.holidayCount = 2;
  snapshot.mainWindow.shape.daysOff = {true, false, false, false, false, true, false};
  snapshot.schoolHours[3] = {u"AM", u"03", u"07", u"PM", u"33", u"01"};  // Tuesday
  snapshot.schoolHours[4] = {u"AM", u"04", u"07", u"PM", u"44", u"01"};  // Wednesday
  snapshot.schoolHours[5] = {u"AM", u"05", u"07", u"PM", u"55", u"01"};  // Thursday
  snapshot.mainWindow.dayCaptions[4] = u"Tuesday";
  snapshot.mainWindow.dayCaptions[5] = u"Thursday";
  const RecordingPageDevice device = print(snapshot);
  const std::u16string blanks(68, u' ');
  EXPECT_EQ(device.textsEqual(u"01:33 PM - 07:03 AM" + blanks + u"Tuesday").size(), 3u);
  EXPECT_EQ(device.textsEqual(u"01:55 PM - 07:05 AM" + blanks + u"Thursday").size(), 3u);
  for (const PageOperation& op : device.texts()) {
    EXPECT_EQ(op.text.find(u"01:44 PM"), std::u16string::npos);
  }
}

TEST(DayTablesTest, FiftyEightRowsFillAPage) {
  // 54 class rows a day: day 0 takes rows 0..55, day 1 its heading at 56,
  // head row, and one class row at 57; the next class row opens page two.
  PrintSnapshot snapshot = testing::emptySchool(1, 6);
  testing::pickAll(snapshot);
  const RecordingPageDevice device = print(snapshot);

  const std::vector<PageOperation> pages = device.only(PageOperation::Kind::NewPage);
  ASSERT_FALSE(pages.empty());
  std::vector<PageOperation> titles;
  for (const PageOperation& op : device.texts()) {
    if (op.text.ends_with(u"]ـ")) titles.push_back(op);
  }
  ASSERT_EQ(titles.size(), 6u * 54u);
  EXPECT_EQ(titles[54].page, 0);
  EXPECT_EQ(titles[54].y1, 260 * 57 + 550 + kTextDrop);
  EXPECT_EQ(titles[55].page, 1);
  EXPECT_EQ(titles[55].y1, 260 * 1 + 550 + kTextDrop);

  // Page two starts with a pale green band without text, then the head row.
  const std::vector<PageOperation> continuation = boxesColoured(device, kContinuationBand);
  ASSERT_FALSE(continuation.empty());
  EXPECT_EQ(continuation[0].page, 1);
  EXPECT_EQ(continuation[0].y1, 350);
  for (const PageOperation& op : device.texts()) {
    if (op.page == 1 && op.y1 < 570) ADD_FAILURE() << "text in the continuation band";
  }
  // Six days of 56 rows, 58 rows to a page with a head row on every new page.
  EXPECT_EQ(device.pageCount(), 6);
}

TEST(DayTablesTest, ClashesAndLessonsWithoutATeacherAreLightRed) {
  PrintSnapshot snapshot = smallSchool();
  const grid::GradeColumn first(0);
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), u"كوردى", u"سارا");
  testing::setCell(snapshot, grid::CellIndex(0, 1, 0, first), u"بيركارى", u"دارا", true);
  testing::setCell(snapshot, grid::CellIndex(0, 2, 0, first), u"زانست", u"");
  testing::setCell(snapshot, grid::CellIndex(0, 3, 0, first), u"", u"سارا");
  const RecordingPageDevice device = print(snapshot);
  const int S = 260 * 1;
  const int y = S + 550 + kTextDrop;

  const auto centredOn = [&](std::u16string_view text) {
    const std::vector<PageOperation> found = device.textsEqual(text);
    return found.empty() ? -1 : found[0].x1 + testing::fixedTextWidth(text, 8.5) / 2;
  };
  // Lesson q = 1 is the rightmost lesson column.
  EXPECT_EQ(centredOn(u"كوردى/سارا"), 10440 - 1365 * 1);
  EXPECT_EQ(centredOn(u"بيركارى/دارا"), 10570 - 1400 * 2);
  EXPECT_EQ(centredOn(u"زانست/"), 10440 - 1365 * 3);
  EXPECT_EQ(device.textsEqual(u"/سارا").size(), 1u);  // a teacher without a lesson
  EXPECT_EQ(device.textsEqual(u"/").size(), 0u);
  EXPECT_EQ(device.textsEqual(u"زانست/")[0].y1, y);

  const std::vector<PageOperation> red = boxesColoured(device, kLightRed);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(red[0].x1, 9780 - 1365 * 2);
  EXPECT_EQ(red[0].x2, 11060 - 1365 * 2);
  EXPECT_EQ(red[0].y1, 580 + S);
  EXPECT_EQ(red[1].x1, 9780 - 1365 * 3);
}

// Thirteen letters each: "subject/teacher" is cut even at 7 points.
// Sixteen letters each: "subject/teacher" is cut on one line even at 5.5
// points (33 x 39 of 1260 room).
constexpr std::u16string_view kLongSubject = u"ابجدهوزحطىكلمنسع";
constexpr std::u16string_view kLongTeacher = u"فصقرشتثخذضظغابجد";

TEST(DayTablesTest, ALessonTooWideForOneLineStandsOnTwo) {
  PrintSnapshot snapshot = smallSchool();
  const grid::GradeColumn first(0);
  const std::u16string subject(kLongSubject);
  const std::u16string teacher(kLongTeacher);
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), subject, teacher);
  testing::setCell(snapshot, grid::CellIndex(0, 1, 0, first), subject, teacher, true);
  const RecordingPageDevice device = print(snapshot);
  for (const PageOperation& op : device.texts()) EXPECT_FALSE(op.text.ends_with(u"…")) << op.y1;

  // Each line at the largest size at which the letters of both (2 x points
  // to 20 x points below each top, 10 apart) stand 5 clear of the cell's top
  // and bottom: 5.75 points in the cell of 235 (830..1065), the pair 216
  // high; 5.5 in the light red marker of 220 (840..1060), 208 high.
  const std::vector<PageOperation> subjects = device.textsEqual(subject);
  const std::vector<PageOperation> teachers = device.textsEqual(teacher);
  ASSERT_EQ(subjects.size(), 2u);
  ASSERT_EQ(teachers.size(), 2u);
  EXPECT_EQ(subjects[0].fontSize, 5.75);
  EXPECT_EQ(subjects[0].x1, 10440 - 1365 - 16 * 40 / 2);
  EXPECT_EQ(subjects[0].y1, 830 + (235 - 216) / 2 - 12);
  EXPECT_EQ(teachers[0].x1, subjects[0].x1);
  EXPECT_EQ(teachers[0].y1, subjects[0].y1 + 115 + 10 - 12);
  EXPECT_EQ(teachers[1].fontSize, 5.5);
  EXPECT_EQ(subjects[1].x1 + 16 * 39 / 2, 10570 - 1400 * 2);
  EXPECT_EQ(subjects[1].y1, 840 + (220 - 208) / 2 - 11);
  EXPECT_EQ(teachers[1].y1 + 110, 1060 - 6);
}

// A clash's lesson stands centred on 10570 - 1400 q, up to 115 twips off
// its marker's middle (8415..9695 for lesson 1, 225..1505 for lesson 7):
// where the room about that x is too narrow (990 and 1030), it moves in
// and has the marker's (1220), rather than stand smaller or cut.
struct ClashCase {
  int lesson;
  std::u16string subject;
  std::u16string teacher;
  double points;  // the size it stands whole at
};

class ClashTextTest : public ::testing::TestWithParam<ClashCase> {};

TEST_P(ClashTextTest, HasTheRoomOfItsMarker) {
  const ClashCase& c = GetParam();
  PrintSnapshot snapshot = smallSchool();
  testing::setCell(snapshot, grid::CellIndex(0, c.lesson - 1, 0, grid::GradeColumn(0)), c.subject,
                   c.teacher, true);
  const RecordingPageDevice device = print(snapshot);
  const std::vector<PageOperation> found = device.textsEqual(c.subject + u"/" + c.teacher);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].fontSize, c.points);
  EXPECT_GE(found[0].x1, 9780 - 1365 * c.lesson + kCellPadding);
  EXPECT_LE(found[0].x1 + found[0].width, 11060 - 1365 * c.lesson - kCellPadding);
}

// 18 characters: 1080 wide at 8.5 points. 27 without a teacher: 1188 at
// 6.25 points, cut at 5.5 points in 990.
INSTANTIATE_TEST_SUITE_P(Cases, ClashTextTest,
                         ::testing::Values(ClashCase{1, u"ابجدهوزحط", u"كلمنسعفص", 8.5},
                                           ClashCase{7, u"ابجدهوزحط", u"كلمنسعفص", 8.5},
                                           ClashCase{1, u"ابجدهوزحطىكلمنسعفصقرشتثخذض", u"", 6.25}));

TEST(DayTablesTest, TitlesNameTheGradeAndTheSectionLetter) {
  PrintSnapshot snapshot = testing::emptySchool(1, 6);
  snapshot.picks[grid::ClassSlot(grid::GradeColumn(0), 4).itemIndex()] = true;
  EXPECT_EQ(print(snapshot).textsEqual(u"پوَلى يهكهمى [هـ]ـ").size(), 6u);

  PrintSnapshot secondary = testing::emptySchool(9, 6);
  secondary.picks[grid::ClassSlot(grid::GradeColumn(3), 0).itemIndex()] = true;
  secondary.picks[grid::ClassSlot(grid::GradeColumn(0), 1).itemIndex()] = true;
  const RecordingPageDevice device = print(secondary);
  EXPECT_EQ(device.textsEqual(u"پوَلى 10 ئهدهبى [ أ]ـ").size(), 6u);
  EXPECT_EQ(device.textsEqual(u"پوَلى حهفتهمى [ ب]ـ").size(), 6u);
}

TEST(DayTablesTest, RowsFollowTheSectionsThenTheGrades) {
  PrintSnapshot snapshot = testing::emptySchool(1, 2);
  testing::pickAll(snapshot);
  const RecordingPageDevice device = print(snapshot);
  std::vector<std::u16string> firstDay;
  for (const PageOperation& op : device.texts()) {
    if (op.text.ends_with(u"]ـ") && firstDay.size() < 18) firstDay.push_back(op.text);
  }
  ASSERT_EQ(firstDay.size(), 18u);
  EXPECT_EQ(firstDay[0], u"پوَلى يهكهمى [ أ]ـ");
  EXPECT_EQ(firstDay[8], u"پوَلى نـوَيهمى [ أ]ـ");
  EXPECT_EQ(firstDay[9], u"پوَلى يهكهمى [ ب]ـ");
}

}  // namespace
}  // namespace kelvane::printing
