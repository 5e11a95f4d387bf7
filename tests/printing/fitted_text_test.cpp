#include "printing/fitted_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "fakes/recording_page_device.h"

namespace kelvane::printing {
namespace {

using testing::RecordingPageDevice;

// The recording device measures every character at seven twips a point,
// rounded: 70 at 10 points, 60 at 8.5, 56 at 8, 54 at 7.75, 49 at 7.
struct FitCase {
  std::u16string text;
  int room;
  double points;
  std::u16string fitted;
  double fittedPoints;
};

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, ShrinksDownToTheFloorThenCuts) {
  const FitCase& c = GetParam();
  RecordingPageDevice device;
  device.setFontSize(c.points);
  const FittedText fitted = fitText(device, c.text, c.room, c.points);
  EXPECT_EQ(fitted.text, c.fitted);
  EXPECT_EQ(fitted.points, c.fittedPoints);
  EXPECT_EQ(fitted.width, testing::fixedTextWidth(fitted.text, fitted.points));
  EXPECT_LE(fitted.width, c.room);
}

constexpr std::u16string_view kTen = u"ابجدهوزحطى";  // 600 wide at 8.5 points

std::u16string repeated(std::u16string_view text, std::size_t times) {
  std::u16string joined;
  joined.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) joined += text;
  return joined;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(FitCase{u"ابجد", 280, 10, u"ابجد", 10},  // fits as it is
                      FitCase{std::u16string(kTen), 560, 8.5, std::u16string(kTen), 8},
                      FitCase{std::u16string(kTen), 550, 8.5, std::u16string(kTen), 7.75},
                      FitCase{std::u16string(kTen), 490, 8.5, std::u16string(kTen), 7},
                      FitCase{std::u16string(kTen), 350, 8.5, u"ابجدهو…", 7},  // cut at 7
                      FitCase{u"ابج دهو زحطى", 441, 8.5, u"ابج دهو…", 7},  // no blank before …
                      FitCase{std::u16string(kTen), 40, 8.5, u"", 7},      // nothing fits
                      // A surrogate pair or a letter's mark ("لَ", ڵ as stored) at the cut
                      // goes with its letter: 5 x 49 fit, 6 x 49 not.
                      FitCase{u"ابجد\U0001F600هوزحطى", 300, 8.5, u"ابجد…", 7},
                      FitCase{u"ابجدلَهوزحطى", 300, 8.5, u"ابجد…", 7},
                      FitCase{u"ابجدلَهوزحطى", 350, 8.5, u"ابجدلَ…", 7},
                      // However long, a text is cut as its beginning is.
                      FitCase{repeated(kTen, 100'000), 350, 8.5, u"ابجدهو…", 7}));

// A device that measures as the recording device does and counts the
// characters it measures.
class CountingMeasurer final : public PageDevice {
 public:
  void setFontName(std::u16string_view) override {}
  void setFontSize(double points) override { m_points = points; }
  void setBold(bool) override {}
  void setTextColor(Color) override {}
  void setOpaqueText(bool) override {}
  void box(int, int, int, int, Color) override {}
  void text(int, int, std::u16string_view) override {}
  int textWidth(std::u16string_view text) override {
    measured += text.size();
    return testing::fixedTextWidth(text, m_points);
  }
  InkProfile inkProfile(std::u16string_view text) override {
    measured += text.size();
    return testing::fixedInkProfile(text, m_points);
  }
  void newPage() override {}
  Status endDocument() override { return success(); }

  std::size_t measured = 0;

 private:
  double m_points = 0;
};

// A text far too long for its room is measured about as far as it could
// fit, whatever its length: about 20 characters fit a room of 1000 at the
// smallest sizes.
enum class LongPart { Text, Subject, Teacher };

struct LongTextCase {
  LongPart part;  // a text on its own, or a cell's subject or teacher
  std::size_t length;
};

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongTextTest, IsMeasuredNoFurtherThanAboutWhatFits) {
  constexpr std::size_t kMostMeasured = 20'000;
  const std::u16string text = repeated(kTen, GetParam().length / kTen.size());
  const LongPart part = GetParam().part;
  CountingMeasurer measurer;
  RecordingPageDevice device;
  device.measureWith(&measurer);
  device.setFontSize(8.5);
  if (part == LongPart::Text) {
    fittedTextCentred(device, 600, 1000, text, 1000, 8.5);
  } else {
    const bool subject = part == LongPart::Subject;
    fittedCellTextCentred(device, 600, 1010,
                          {subject ? std::u16string_view(text) : kTen, u"/",
                           subject ? kTen : std::u16string_view(text)},
                          {100, 1000, 1100, 1235}, 8.5);
  }
  EXPECT_LE(measurer.measured, kMostMeasured);
  const std::vector<testing::PageOperation> texts = device.texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const testing::PageOperation& op) {
    return op.text.ends_with(u"…");
  }));
}

INSTANTIATE_TEST_SUITE_P(Cases, LongTextTest,
                         ::testing::Values(LongTextCase{LongPart::Text, 20'000},
                                           LongTextCase{LongPart::Text, 4 << 20},
                                           LongTextCase{LongPart::Subject, 20'000},
                                           LongTextCase{LongPart::Subject, 4 << 20},
                                           LongTextCase{LongPart::Teacher, 20'000},
                                           LongTextCase{LongPart::Teacher, 4 << 20}));

TEST(FittedTextTest, ATextIsPlacedAtItsFittedWidthAndTheSizeComesBack) {
  RecordingPageDevice device;
  device.setFontSize(8.5);
  fittedTextCentred(device, 5000, 1000, kTen, 560, 8.5);
  fittedTextRightAligned(device, 5000, 2000, u"ابجد", 800, 8.5);
  fittedTextLeft(device, 5000, 3000, kTen, 490, 8.5);
  const std::vector<testing::PageOperation> texts = device.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].x1, 5000 - 560 / 2);
  EXPECT_EQ(texts[0].y1, 1000);
  EXPECT_EQ(texts[0].fontSize, 8);
  EXPECT_EQ(texts[1].x1, 5000 - 4 * 60);
  EXPECT_EQ(texts[1].fontSize, 8.5);
  EXPECT_EQ(texts[2].x1, 5000);
  EXPECT_EQ(texts[2].y1, 3000);
  EXPECT_EQ(texts[2].fontSize, 7);
  EXPECT_EQ(device.operations().back().kind, RecordingPageDevice::Kind::FontSize);
  EXPECT_EQ(device.operations().back().size, 8.5);
}

// A lesson in a cell 1000 wide (940 of room about its centre at 500) and
// `height` high from y 1000, drawn from 8.5 points with its top at y 1010. The recording device's
// letters reach from 2 x points to 20 x points twips below a text's top, an
// "l" from -4 x points, a "g" to 26 x points; a smaller text keeps 5 twips
// from the cell's top and bottom, the two lines' letters 10 from each other.
struct CellCase {
  std::u16string subject;
  std::u16string teacher;
  int height;
  std::vector<testing::PageOperation> drawn;  // text, x1, y1, fontSize
};

class CellTextTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTextTest, BreaksBetweenSubjectAndTeacherRatherThanCut) {
  const CellCase& c = GetParam();
  RecordingPageDevice device;
  device.setFontSize(8.5);
  fittedCellTextCentred(device, 500, 1010, {c.subject, u"/", c.teacher},
                        {0, 1000, 1000, 1000 + c.height}, 8.5);
  const std::vector<testing::PageOperation> texts = device.texts();
  ASSERT_EQ(texts.size(), c.drawn.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, c.drawn[i].text);
    EXPECT_EQ(texts[i].x1, c.drawn[i].x1);
    EXPECT_EQ(texts[i].y1, c.drawn[i].y1);
    EXPECT_EQ(texts[i].fontSize, c.drawn[i].fontSize);
  }
  EXPECT_EQ(device.textWidth(u"ا"), 60);  // back at 8.5 points
}

testing::PageOperation drawn(std::u16string text, int x, int y, double points) {
  return {.x1 = x, .y1 = y, .text = std::move(text), .fontSize = points};
}

constexpr std::u16string_view kSubject = u"ابجدهوزحطى";  // ten letters
constexpr std::u16string_view kTeacher = u"كلمنسعفصقر";
constexpr std::u16string_view kLongSubject = u"ابجدهوزحطىكلم";  // thirteen
constexpr std::u16string_view kLongTeacher = u"نسعفصقرشتثخذض";

std::u16string text(std::initializer_list<std::u16string_view> parts) {
  std::u16string joined;
  for (const std::u16string_view part : parts) joined += part;
  return joined;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTextTest,
    ::testing::Values(
        // Short enough for one line at the size in force: 9 x 60 wide.
        CellCase{u"ابجد", u"هوزح", 235, {drawn(u"ابجد/هوزح", 500 - 270, 1010, 8.5)}},
        // A line whose tall letters (34 above its top) would reach above the
        // cell moves down only as far as they need to stand 5 below its top.
        CellCase{u"lابجد", u"هوزح", 235, {drawn(u"lابجد/هوزح", 500 - 300, 1000 + 5 + 34, 8.5)}},
        // One line that fits when shrunk (16 x 58 at 8.25) is not broken.
        CellCase{u"ابجدهوز", u"حطىكلمنس", 235, {drawn(u"ابجدهوز/حطىكلمنس", 500 - 464, 1010, 8.25)}},
        // 21 letters are cut at 7 points. One line of 6.25 points (44 a
        // letter) has larger letters than two lines (5.75): it stands whole,
        // its letters (13..125 below its top) in the middle of the cell.
        CellCase{std::u16string(kSubject),
                 std::u16string(kTeacher),
                 235,
                 {drawn(text({kSubject, u"/", kTeacher}), 500 - 462, 1000 + 61 - 13, 6.25)}},
        // 27 letters stand whole on one line at no size down to 5.5 points;
        // on two lines of 5.75 points (40 a letter) the teacher's letters
        // (12..115 below its top) stand 10 below the subject's: 216 high,
        // in the middle of the cell. At 6 points they would be 226 high.
        CellCase{std::u16string(kLongSubject),
                 std::u16string(kLongTeacher),
                 235,
                 {drawn(std::u16string(kLongSubject), 500 - 260, 1000 + 9 - 12, 5.75),
                  drawn(std::u16string(kLongTeacher), 500 - 260, 1000 + 9 - 12 + 113, 5.75)}},
        // The subject's tails at its left, the teacher's tall letters at its
        // right: the teacher rises until its letters come 10 below the
        // subject's tails (169 - 13) or its tall letters 10 below the
        // subject's letters (130 + 26): 166 below the subject, where the
        // whole reaches would need 169 + 10 + 26. At 6.5 points (46 a
        // letter) the pair is 13..296 below the subject's top.
        CellCase{u"ggggابجدهوزحط",
                 u"كلمنسعفصقllll",
                 300,
                 {drawn(u"ggggابجدهوزحط", 500 - 299, 1000 + 8 - 13, 6.5),
                  drawn(u"كلمنسعفصقllll", 500 - 299, 1000 + 8 - 13 + 166, 6.5)}},
        // Tails above tall letters: the lines stand apart by both reaches
        // (150 + 10 + 23 at 5.75 points), so they stand smaller.
        CellCase{u"ggggابجدهوزحط",
                 u"llllكلمنسعفصق",
                 300,
                 {drawn(u"ggggابجدهوزحط", 500 - 260, 1000 + 7 - 12, 5.75),
                  drawn(u"llllكلمنسعفصق", 500 - 260, 1000 + 7 - 12 + 183, 5.75)}},
        // Not tall enough for two lines even at 5.5 points (208 high, 190
        // of room), too wide for one: one line cut there, 39 a letter, its
        // letters (11..110) in the middle of the cell.
        CellCase{std::u16string(kLongSubject),
                 std::u16string(kLongTeacher),
                 200,
                 {drawn(text({kLongSubject, u"/", kLongTeacher.substr(0, 9), u"…"}), 500 - 468,
                        1000 + 50 - 11, 5.5)}},
        // No teacher to break off: one smaller line, 42 a letter at 6 points.
        CellCase{text({kSubject, kTeacher, u"ا"}),
                 u"",
                 235,
                 {drawn(text({kSubject, kTeacher, u"ا/"}), 500 - 462, 1000 + 63 - 12, 6)}},
        // A teacher too wide for the cell even on a line of its own at 5.5
        // points (39 a letter) is cut there; the subject stands whole.
        CellCase{
            std::u16string(kSubject),
            text({kTeacher, kTeacher, u"ابجده"}),
            235,
            {drawn(std::u16string(kSubject), 500 - 195, 1000 + 13 - 11, 5.5),
             drawn(text({kTeacher, kTeacher, u"ابج…"}), 500 - 468, 1000 + 13 - 11 + 109, 5.5)}}));

// Where the recording device's letters of a drawn text reach, one box per
// letter.
struct LetterInk {
  int left, top, right, bottom;
};

std::vector<LetterInk> lettersOf(const testing::PageOperation& op) {
  const int width = testing::fixedTextWidth(u"x", op.fontSize);
  std::vector<LetterInk> letters;
  for (std::size_t k = 0; k < op.text.size(); ++k) {
    const printing::InkProfile ink = testing::fixedInkProfile(op.text.substr(k, 1), op.fontSize);
    const int left = op.x1 + static_cast<int>(k) * width;
    letters.push_back({left, op.y1 + ink.extent().top, left + width, op.y1 + ink.extent().bottom});
  }
  return letters;
}

// Subjects and teachers whose tails and tall letters stand in many places,
// of different lengths, so that the lines' letters meet at different places.
TEST(CellTextTest, TheLettersOfTwoLinesKeepClearOfEachOtherAndOfTheCellsEdges) {
  const std::u16string_view subjects[] = {u"gابجدهوزحطىكgل", u"ابجgدهوزحطىكلمg", u"gggابجدهوزحطى"};
  const std::u16string_view teachers[] = {u"lنسعفصقرشتثخl", u"نسlعفصقlرشت", u"كلمنسعفصlll"};
  int pairs = 0;
  for (const std::u16string_view subject : subjects) {
    for (const std::u16string_view teacher : teachers) {
      for (const int height : {290, 330, 400}) {
        RecordingPageDevice device;
        device.setFontSize(8.5);
        fittedCellTextCentred(device, 500, 1010, {subject, u"/", teacher},
                              {0, 1000, 1000, 1000 + height}, 8.5);
        const std::vector<testing::PageOperation> texts = device.texts();
        ASSERT_FALSE(texts.empty());
        if (texts.size() < 2) continue;
        ++pairs;
        const std::vector<LetterInk> above = lettersOf(texts[0]);
        const std::vector<LetterInk> below = lettersOf(texts[1]);
        for (const std::vector<LetterInk>* line : {&above, &below}) {
          for (const LetterInk& letter : *line) {
            EXPECT_GE(letter.top, 1000 + 5);
            EXPECT_LE(letter.bottom, 1000 + height - 5);
            EXPECT_GE(letter.left, 30);
            EXPECT_LE(letter.right, 1000 - 30);
          }
        }
        for (const LetterInk& a : above) {
          for (const LetterInk& b : below) {
            // Letters less than 10 apart across stand at least 10 apart down.
            if (b.left - a.right >= 10 || a.left - b.right >= 10) continue;
            EXPECT_GE(b.top - a.bottom, 10) << height;
          }
        }
      }
    }
  }
  EXPECT_EQ(pairs, 27);
}

}  // namespace
}  // namespace kelvane::printing
