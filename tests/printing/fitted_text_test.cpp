#include "printing/fitted_text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace kelvane::printing
