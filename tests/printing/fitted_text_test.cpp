#include "printing/fitted_text.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTextTest,
    ::testing::Values(FitCase{u"ابجد", 280, 10, u"ابجد", 10},  // fits as it is
                      FitCase{std::u16string(kTen), 560, 8.5, std::u16string(kTen), 8},
                      FitCase{std::u16string(kTen), 550, 8.5, std::u16string(kTen), 7.75},
                      FitCase{std::u16string(kTen), 490, 8.5, std::u16string(kTen), 7},
                      FitCase{std::u16string(kTen), 350, 8.5, u"ابجدهو…", 7},  // cut at 7
                      FitCase{u"ابج دهو زحطى", 441, 8.5, u"ابج دهو…", 7},  // no blank before …
                      FitCase{std::u16string(kTen), 40, 8.5, u"", 7}));    // nothing fits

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
// `height` high from y 1000. The recording device's letters reach from
// 2 x points to 20 x points twips below a text's top.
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
  fittedCellTextCentred(device, 500, 1100, {c.subject, u"/", c.teacher},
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

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTextTest,
    ::testing::Values(
        // Short enough for one line at the size in force: 9 x 60 wide.
        CellCase{u"ابجد", u"هوزح", 235, {drawn(u"ابجد/هوزح", 500 - 270, 1100, 8.5)}},
        // One line that fits when shrunk (16 x 58 at 8.25) is not broken.
        CellCase{u"ابجدهوز", u"حطىكلمنس", 235, {drawn(u"ابجدهوز/حطىكلمنس", 500 - 464, 1100, 8.25)}},
        // 21 letters are cut at 7 points on one line; on two lines the letters
        // of 6.5 points reach 2 x 117 high (13..130 below each top), which a
        // cell of 235 holds: the pair stands in its middle, 46 wide a letter.
        CellCase{std::u16string(kSubject),
                 std::u16string(kTeacher),
                 235,
                 {drawn(std::u16string(kSubject), 500 - 230, 1000 - 13, 6.5),
                  drawn(std::u16string(kTeacher), 500 - 230, 1000 - 13 + 130 - 13, 6.5)}},
        // Not tall enough for two lines even at 5.75 points: the one line is cut.
        CellCase{std::u16string(kSubject),
                 std::u16string(kTeacher),
                 200,
                 {drawn(u"ابجدهوزحطى/كلمنسعف…", 500 - 931 / 2, 1100, 7)}},
        // No teacher to break off: cut on one line.
        CellCase{std::u16string(kSubject) + std::u16string(kTeacher) + u"ا",
                 u"",
                 235,
                 {drawn(u"ابجدهوزحطىكلمنسعفص…", 500 - 931 / 2, 1100, 7)}},
        // A teacher too wide for the cell even on a line of its own at 5.75
        // points (40 a letter) is cut there; the subject stands whole.
        CellCase{std::u16string(kSubject),
                 std::u16string(kTeacher) + std::u16string(kTeacher) + u"ابجده",
                 235,
                 {drawn(std::u16string(kSubject), 500 - 200, 1000 + 14 - 12, 5.75),
                  drawn(std::u16string(kTeacher) + std::u16string(kTeacher) + u"اب…", 500 - 460,
                        1000 + 14 - 12 + 115 - 12, 5.75)}}));

}  // namespace
}  // namespace kelvane::printing
