#include "printing/print_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/font_text.h"
#include "fakes/recording_page_device.h"
#include "printing/error_check.h"
#include "sample_school.h"

namespace kelvane::printing {
namespace {

using testing::PageOperation;
using testing::RecordingPageDevice;

const std::u16string kTeacherHead = u"ههلَبژاردنى پوَلهكان";
const std::u16string kDayHead = u"پـوَل و هوَبـهكان";
const std::u16string kClassHead = u"رِوَژهكــان";

// A one-grade school with one picked class-section and, when asked, one clash.
PrintSnapshot school(bool withError) {
  PrintSnapshot snapshot = testing::emptySchool(5, 1);
  snapshot.picks[0] = true;
  snapshot.rows.push_back({u"سارا", u"كوردى", u"4", u"  [1]أ", testing::classMask({1})});
  if (withError) {
    testing::setCell(snapshot, grid::CellIndex(0), u"كوردى", u"سارا", true);
  }
  return snapshot;
}

// The page each of the given texts first appears on; -1 when it does not.
std::vector<int> firstPages(const RecordingPageDevice& device,
                            const std::vector<std::u16string>& texts) {
  std::vector<int> pages;
  for (const std::u16string& text : texts) {
    const std::vector<PageOperation> found = device.textsEqual(text);
    pages.push_back(found.empty() ? -1 : found.front().page);
  }
  return pages;
}

struct SectionsCase {
  const char* name;
  PrintJobKind job;
  PrintChoices choices;
  bool withError;
  std::vector<int> pages;  // of the teacher list, day tables, class tables, error pages
  int pageCount;
};

class PrintSectionsTest : public ::testing::TestWithParam<SectionsCase> {};

TEST_P(PrintSectionsTest, SectionsFollowEachOtherOnNewPages) {
  const SectionsCase& c = GetParam();
  RecordingPageDevice device;
  PrintSections(device, school(c.withError), c.job, c.choices);
  EXPECT_EQ(firstPages(device, {kTeacherHead, kDayHead, kClassHead, firstErrorPageTitle(1)}),
            c.pages);
  EXPECT_EQ(device.pageCount(), c.pageCount);
  if (device.drewAnything()) {
    // No page is ever left blank: each page has something on it.
    std::vector<bool> drawn(static_cast<std::size_t>(device.pageCount()));
    for (const PageOperation& op : device.operations()) {
      if (op.kind == PageOperation::Kind::Text) drawn[static_cast<std::size_t>(op.page)] = true;
    }
    for (std::size_t p = 0; p < drawn.size(); ++p) EXPECT_TRUE(drawn[p]) << "page " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrintSectionsTest,
    ::testing::Values(
        SectionsCase{
            "EverythingDayByDay", PrintJobKind::DayTables, {true, true}, true, {0, 1, -1, 2}, 3},
        SectionsCase{
            "EverythingByClass", PrintJobKind::ClassTables, {true, true}, true, {0, -1, 1, 2}, 3},
        SectionsCase{"TablesWithoutErrors",
                     PrintJobKind::DayTables,
                     {false, true},
                     false,
                     {-1, 0, -1, -1},
                     1},
        SectionsCase{"TeacherListThenErrors",
                     PrintJobKind::DayTables,
                     {true, false},
                     true,
                     {0, -1, -1, 1},
                     2},
        SectionsCase{
            "OnlyErrors", PrintJobKind::ClassTables, {false, false}, true, {-1, -1, -1, 0}, 1},
        SectionsCase{
            "NothingAtAll", PrintJobKind::DayTables, {false, false}, false, {-1, -1, -1, -1}, 1}),
    [](const ::testing::TestParamInfo<SectionsCase>& info) {
      return std::string(info.param.name);
    });

TEST(PrintSectionsTest, NothingToPrintDrawsNothing) {
  RecordingPageDevice device;
  PrintSections(device, school(false), PrintJobKind::DayTables, {false, false});
  EXPECT_FALSE(device.drewAnything());
  EXPECT_TRUE(device.only(PageOperation::Kind::NewPage).empty());
}

TEST(PrintSectionsTest, TablesAreDrawnInTheHeadingsBoldness) {
  RecordingPageDevice device;
  PrintSections(device, school(false), PrintJobKind::DayTables, {false, true});
  const std::vector<PageOperation> texts = device.textsEqual(kDayHead);
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(texts.front().bold);
  EXPECT_EQ(texts.front().fontSize, 8.5);
}

// Names as typed, ending in a dotted yeh: the screen shows the subject and
// the teacher on their own, so with the dotless yeh that ends a word. Every
// printed text that holds them, whatever follows them there ("/", " / ",
// " ]"), shows them the same through the one conversion the pages and the
// screen share.
TEST(PrintSectionsTest, AYehThatEndsANameIsPrintedAsTheScreenShowsIt) {
  const std::u16string subject = u"كوردي";
  const std::u16string teacher = u"هاوري";
  PrintSnapshot snapshot = testing::emptySchool(5, 1);
  snapshot.picks[0] = true;
  snapshot.rows.push_back({teacher, subject, u"4", u"  [1]أ", testing::classMask({1})});
  testing::setCell(snapshot, grid::CellIndex(0), subject, teacher, true);
  const std::u16string shownSubject = FontTextToUnicode(subject);
  const std::u16string shownTeacher = FontTextToUnicode(teacher);
  ASSERT_EQ(shownSubject, u"كوردى");

  std::vector<std::u16string> kinds;  // the printed texts that hold both
  for (const PrintJobKind job : {PrintJobKind::DayTables, PrintJobKind::ClassTables}) {
    RecordingPageDevice device;
    PrintSections(device, snapshot, job, {job == PrintJobKind::DayTables, true});
    for (const PageOperation& op : device.texts()) {
      if (op.text.find(subject) == std::u16string::npos &&
          op.text.find(teacher) == std::u16string::npos) {
        continue;
      }
      const std::u16string shown = FontTextToUnicode(op.text);
      if (op.text.find(subject) != std::u16string::npos) {
        EXPECT_NE(shown.find(shownSubject), std::u16string::npos) << op.y1;
      }
      if (op.text.find(teacher) != std::u16string::npos) {
        EXPECT_NE(shown.find(shownTeacher), std::u16string::npos) << op.y1;
      }
      if (op.text.find(subject) != std::u16string::npos &&
          op.text.find(teacher) != std::u16string::npos) {
        kinds.push_back(op.text);
      }
    }
  }
  // A day table's cell, a class table's cell and an error entry of each job.
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), subject + u"/" + teacher), kinds.end());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), subject + u" / " + teacher), kinds.end());
}

}  // namespace
}  // namespace kelvane::printing
