#include "printing/class_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/recording_page_device.h"
#include "golden.h"
#include "printing/page_device.h"
#include "sample_school.h"

namespace kelvane::printing {
namespace {

using testing::PageOperation;
using testing::RecordingPageDevice;

constexpr Color kTitleBand = 0xDEF0E0;

RecordingPageDevice print(const PrintSnapshot& snapshot) {
  RecordingPageDevice device;
  ClassTables(device, snapshot);
  return device;
}

// The first `count` class-sections of a six-section school, grade row by grade row.
PrintSnapshot schoolWithPicks(int count, int classGroup = 1) {
  PrintSnapshot snapshot = testing::emptySchool(classGroup, 6);
  for (int k = 0; k < count; ++k) {
    snapshot.picks[grid::ClassSlot(grid::GradeColumn(k / 6), k % 6).itemIndex()] = true;
  }
  return snapshot;
}

std::vector<PageOperation> boxesColoured(const RecordingPageDevice& device, Color color, int page) {
  std::vector<PageOperation> found;
  for (const PageOperation& op : device.boxes()) {
    if (op.color == color && op.page == page) found.push_back(op);
  }
  return found;
}

TEST(ClassTablesTest, OneTableAsGolden) {
  PrintSnapshot snapshot = schoolWithPicks(1);
  const grid::GradeColumn first(0);
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), u"كوردى", u"سارا");
  testing::setCell(snapshot, grid::CellIndex(1, 6, 0, first), u"بيركارى", u"دارا", true);
  testing::setCell(snapshot, grid::CellIndex(5, 3, 0, first), u"زانست", u"");
  testing::expectMatchesGolden(print(snapshot).transcript(), "class_tables_one.txt");
}

TEST(ClassTablesTest, EightTablesAPageAndTheFrameCutBelowTheLast) {
  const RecordingPageDevice device = print(schoolWithPicks(9));
  ASSERT_EQ(device.pageCount(), 2);

  const std::vector<PageOperation> bands0 = boxesColoured(device, kTitleBand, 0);
  ASSERT_EQ(bands0.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(bands0[static_cast<std::size_t>(k)].y1, 350 + 1975 * k);
  ASSERT_EQ(boxesColoured(device, kTitleBand, 1).size(), 1u);

  // Page one: the double frame, then a closing piece for each of the last
  // seven tables of the job, each erasing the page below it.
  const std::vector<PageOperation> frame0 = boxesColoured(device, kDarkRed, 0);
  ASSERT_EQ(frame0.size(), 2u + 7u);
  EXPECT_EQ(frame0[0].y1, 250);
  EXPECT_EQ(frame0[0].y2, 16176);
  EXPECT_EQ(frame0[2].y1, 2270);  // slot 1
  EXPECT_EQ(frame0[8].y1, 1975 * 7 + 300);

  // Page two: one table, the frame closed 2080 below its slot and nothing below.
  const std::vector<PageOperation> frame1 = boxesColoured(device, kDarkRed, 1);
  ASSERT_EQ(frame1.size(), 3u);
  EXPECT_EQ(frame1[2].y1, 300);
  EXPECT_EQ(frame1[2].y2, 300 + 2080);
  const std::vector<PageOperation> white = boxesColoured(device, kWhite, 1);
  const PageOperation& cut = white.back();
  EXPECT_EQ(cut.x1, 0);
  EXPECT_EQ(cut.y1, 300 + 2080);
  EXPECT_EQ(cut.x2, kPageWidth);
  EXPECT_EQ(cut.y2, kPageHeight);
  for (const PageOperation& op : device.operations()) {
    if (op.page == 1 && op.kind == PageOperation::Kind::Text) {
      EXPECT_LT(op.y1, 2380);
    }
  }
}

TEST(ClassTablesTest, AFullPageKeepsItsFrame) {
  const RecordingPageDevice device = print(schoolWithPicks(16));
  ASSERT_EQ(device.pageCount(), 2);
  EXPECT_EQ(boxesColoured(device, kDarkRed, 0).size(), 2u);
  EXPECT_EQ(boxesColoured(device, kDarkRed, 1).size(), 2u + 8u);
}

TEST(ClassTablesTest, TitleBandHeadRowAndDayNames) {
  const RecordingPageDevice device = print(schoolWithPicks(2));
  // Table 0: grade name centred on 8885, the section title 5000 to its left.
  const std::u16string grade(u"پوَلى يهكهم");
  const std::vector<PageOperation> names = device.textsEqual(grade);
  ASSERT_EQ(names.size(), 2u);
  const int half = testing::fixedTextWidth(grade, 8.5) / 2;
  EXPECT_EQ(names[0].x1, 8885 - half);
  EXPECT_EQ(names[0].y1, 760 - 470 + 70);
  EXPECT_TRUE(names[0].bold);
  const std::vector<PageOperation> section = device.textsEqual(u"هــوَبهى   ب");
  ASSERT_EQ(section.size(), 1u);
  EXPECT_EQ(section[0].x1, 8885 - half - 5000);
  EXPECT_EQ(section[0].y1, 1030 + 240 * 10 - 695 - 470 + 70);  // slot 1

  // The head row of table 1 and its day column.
  const std::vector<PageOperation> days = device.textsEqual(u"رِوَژهكــان");
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1].x1, 10310);
  EXPECT_EQ(days[1].y1, -695 + 1050 + 240 * 9 + 30);
  // Day captions lose their leading word.
  const std::vector<PageOperation> saturday = device.textsEqual(u" شـهممـه");
  ASSERT_EQ(saturday.size(), 2u);
  EXPECT_EQ(saturday[0].x1 + testing::fixedTextWidth(u" شـهممـه", 8.5), 11000);
  EXPECT_EQ(saturday[0].y1, -750 + 1050 + 240 * 2 + 30);
}

TEST(ClassTablesTest, CellsShowSubjectAndTeacherMarkedLightRed) {
  PrintSnapshot snapshot = schoolWithPicks(1);
  const grid::GradeColumn first(0);
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), u"كوردى", u"سارا");
  testing::setCell(snapshot, grid::CellIndex(0, 1, 0, first), u"بيركارى", u"دارا", true);
  testing::setCell(snapshot, grid::CellIndex(0, 2, 0, first), u"زانست", u"");
  testing::setCell(snapshot, grid::CellIndex(0, 3, 0, first), u"", u"سارا");
  const RecordingPageDevice device = print(snapshot);

  // Lesson p has its anchor at x = 1395 (p + 1) + 80; day row 0 of slot 0 at y 760.
  const auto anchorX = [](int p) { return 1395 * (p + 1) + 80; };
  const std::vector<PageOperation> taught = device.textsEqual(u"كوردى / سارا");
  ASSERT_EQ(taught.size(), 1u);
  EXPECT_EQ(taught[0].x1 + testing::fixedTextWidth(u"كوردى / سارا", 8.5) / 2, 10770 - anchorX(0));
  EXPECT_EQ(taught[0].y1, 760 + 50 + 30);
  EXPECT_EQ(device.textsEqual(u"زانست / ").size(), 1u);
  for (const PageOperation& op : device.texts()) EXPECT_NE(op.text, u" / سارا");

  const std::vector<PageOperation> red = boxesColoured(device, kLightRed, 0);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(red[0].x1, 10080 - anchorX(1));
  EXPECT_EQ(red[0].x2, 11400 - anchorX(1));  // a clash
  EXPECT_EQ(red[0].y1, 760 + 80);
  EXPECT_EQ(red[1].x2, 11390 - anchorX(2));  // a lesson without a teacher: 10 narrower
}

TEST(ClassTablesTest, ALessonTooWideForOneLineStandsOnTwoWhereTheCellIsTallEnough) {
  PrintSnapshot snapshot = schoolWithPicks(1);
  const grid::GradeColumn first(0);
  // Sixteen letters each: "subject / teacher" is cut on one line even at
  // 5.5 points (35 x 39 of 1250 room).
  const std::u16string subject = u"ابجدهوزحطىكلمنسع";
  const std::u16string teacher = u"فصقرشتثخذضظغابجد";
  testing::setCell(snapshot, grid::CellIndex(0, 0, 0, first), subject, teacher);
  testing::setCell(snapshot, grid::CellIndex(0, 1, 0, first), subject, teacher, true);
  const RecordingPageDevice device = print(snapshot);

  // The cell of 225 (830..1055) holds both lines at 5.5 points, their
  // letters reaching from 11 to 110 below each top, 10 apart: 208 high.
  const std::vector<PageOperation> subjects = device.textsEqual(subject);
  const std::vector<PageOperation> teachers = device.textsEqual(teacher);
  ASSERT_EQ(subjects.size(), 1u);
  ASSERT_EQ(teachers.size(), 1u);
  EXPECT_EQ(subjects[0].fontSize, 5.5);
  EXPECT_EQ(subjects[0].x1, 10770 - 1475 - 16 * 39 / 2);
  EXPECT_EQ(subjects[0].y1, 830 + (225 - 208) / 2 - 11);
  EXPECT_EQ(teachers[0].y1, subjects[0].y1 + 110 + 10 - 11);
  // The clash's light red marker of 200 (840..1040) is too low for two lines
  // 5 clear of its edges: one line, cut at 5.5 points, in its middle.
  std::vector<PageOperation> cut;
  for (const PageOperation& op : device.texts()) {
    if (op.text.ends_with(u"…")) cut.push_back(op);
  }
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_TRUE(cut[0].text.starts_with(subject + u" / "));
  EXPECT_EQ(cut[0].fontSize, 5.5);
  EXPECT_EQ(cut[0].y1, 840 + (200 - 99) / 2 - 11);
}

TEST(ClassTablesTest, SecondarySchoolsTitleTheirUpperGrades) {
  PrintSnapshot snapshot = testing::emptySchool(9, 1);
  snapshot.picks[grid::ClassSlot(grid::GradeColumn(3), 0).itemIndex()] = true;
  snapshot.picks[grid::ClassSlot(grid::GradeColumn(8), 0).itemIndex()] = true;
  const RecordingPageDevice device = print(snapshot);
  EXPECT_EQ(device.textsEqual(u"پوَلى 10 ئهدهبى").size(), 1u);
  EXPECT_EQ(device.textsEqual(u"پوَلى 12 علمى").size(), 1u);
}

TEST(ClassTablesTest, NoPickLeavesAnEmptyFramedPage) {
  const RecordingPageDevice device = print(testing::emptySchool(1, 6));
  EXPECT_EQ(device.pageCount(), 1);
  EXPECT_EQ(device.boxes().size(), 4u);
  EXPECT_TRUE(device.texts().empty());
}

}  // namespace
}  // namespace kelvane::printing
