#include "mainwindow/swap_tool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/colors.h"
#include "hand_tools_fixture.h"
#include "mainwindow/recount_request.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::kYes;
using testing::taughtRow;

constexpr std::u16string_view kMaths = u"بيركارى";
constexpr std::u16string_view kEnglish = u"ئينگليزى";
constexpr std::u16string_view kArt = u"هونهر";

// Grade 1, section A: maths on Monday's first period, English on its third;
// the same teacher teaches art to section B.
const CellIndex kMathsCell = cellAt(1, 0, 0, 0);
const CellIndex kEnglishCell = cellAt(1, 2, 0, 0);
const CellIndex kFreeCell = cellAt(1, 4, 0, 0);
const CellIndex kArtCell = cellAt(1, 4, 1, 0);

class SwapToolTest : public HandToolsFixture {
 protected:
  void SetUp() override {
    loadSchool({taughtRow(u"ئازاد", std::u16string(kMaths), u"3", 0, 0),
                taughtRow(u"هيوا", std::u16string(kEnglish), u"2", 0, 0),
                taughtRow(u"ئازاد", std::u16string(kArt), u"2", 1, 0)});
    m_mainWindow.swapTool().plug(&tool());
    place(kMathsCell, kMaths);
    place(kEnglishCell, kEnglish);
    place(kArtCell, kArt);
    tick();
    tool().OpenSwapPanel();
  }
  SwapTool& tool() { return m_mainWindow.swapPanel(); }
  // A mouse click on a cell's lesson box: its release, then its click.
  void pickCell(CellIndex cell) {
    cellPicking().CellMouseUp(cell, CellControl::LessonBox);
    cellPicking().CellClick(cell);
  }
};

TEST_F(SwapToolTest, SwapInsideOneClassSectionAndBackRestoresBothCells) {
  pickCell(kMathsCell);
  EXPECT_FALSE(tool().Picture11Visible());
  EXPECT_EQ(tool().strip()[0].lesson, kMaths);
  EXPECT_EQ(tool().strip()[2].lesson, kEnglish);
  EXPECT_EQ(boxColor(kEnglishCell), grid::CandidateColor);
  pickCell(kEnglishCell);
  EXPECT_TRUE(tool().Picture11Visible());
  EXPECT_EQ(tool().pickCaptions().firstPeriod, u"1");
  EXPECT_EQ(tool().pickCaptions().secondPeriod, u"3");

  tool().SwapPickedLessons();
  EXPECT_FALSE(tool().Picture11Visible());
  EXPECT_EQ(lesson(kMathsCell), kEnglish);
  EXPECT_EQ(lesson(kEnglishCell), kMaths);
  EXPECT_EQ(tool().strip()[0].lesson, kEnglish);
  EXPECT_TRUE(tool().Command7Enabled());
  EXPECT_NE(boxColor(kEnglishCell), grid::CandidateColor);

  tool().SwapBack();
  EXPECT_EQ(lesson(kMathsCell), kMaths);
  EXPECT_EQ(lesson(kEnglishCell), kEnglish);
  // The back button stays: a second press swaps once more.
  tool().SwapBack();
  EXPECT_EQ(lesson(kMathsCell), kEnglish);
  EXPECT_TRUE(boxes().empty());
}

// After the swap and after the swap back, before any recount and after it,
// the strip shows the class-day as the grid holds it, each lesson over the
// teacher the register gives it.
TEST_F(SwapToolTest, TheStripShowsTheGridsLessonsAndTheirTeachersAfterEachSwap) {
  const auto strip = [this] {
    std::vector<std::pair<std::u16string, std::u16string>> shown;
    for (const SwapStripPeriod& period : tool().strip()) {
      shown.emplace_back(period.lesson, period.teacher);
    }
    return shown;
  };
  const auto holding = [](std::u16string_view first, std::u16string_view third) {
    std::vector<std::pair<std::u16string, std::u16string>> shown(grid::kPeriodCount);
    const auto teacher = [](std::u16string_view lesson) {
      return std::u16string(lesson == kMaths ? u"ئازاد" : u"هيوا");
    };
    shown[0] = {std::u16string(first), teacher(first)};
    shown[2] = {std::u16string(third), teacher(third)};
    return shown;
  };
  pickCell(kMathsCell);
  pickCell(kEnglishCell);
  EXPECT_EQ(strip(), holding(kMaths, kEnglish));

  const std::vector<std::function<void()>> swaps = {[this] { tool().SwapPickedLessons(); },
                                                    [this] { tool().SwapBack(); }};
  for (const auto& swap : swaps) {
    swap();
    const auto expected = holding(lesson(kMathsCell), lesson(kEnglishCell));
    EXPECT_EQ(strip(), expected);
    tick();
    tick();
    EXPECT_EQ(strip(), expected);
  }
  EXPECT_EQ(lesson(kMathsCell), kMaths);
}

TEST_F(SwapToolTest, PicksInTwoClassSectionsOpenNoPopupAndTheSwapIsRefused) {
  pickCell(kMathsCell);
  pickCell(kArtCell);
  EXPECT_FALSE(tool().Picture11Visible());
  EXPECT_EQ(tool().secondNameColor(), grid::ClashColor);

  tool().SwapPickedLessons();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, u"هه لَه");
  EXPECT_EQ(lesson(kMathsCell), kMaths);
  EXPECT_EQ(lesson(kArtCell), kArt);
  EXPECT_FALSE(tool().Command7Enabled());
}

// A second pick near the window's right edge: the popup stands whole inside
// the window, its right edge on the window's; elsewhere it opens at the pointer.
TEST_F(SwapToolTest, ThePopupStaysWholeInsideTheWindow) {
  pickCell(kMathsCell);
  tool().setPointer(kWindowWidth - 300, 3000, kWindowWidth, kWindowHeight);
  pickCell(kEnglishCell);
  ASSERT_TRUE(tool().Picture11Visible());
  EXPECT_EQ(tool().Picture11Place().left, kWindowWidth - kSwapPopupWidth);
  EXPECT_EQ(tool().Picture11Place().width, kSwapPopupWidth);

  tool().setPointer(6000, 3000, kWindowWidth, kWindowHeight);
  pickCell(kMathsCell);
  EXPECT_EQ(tool().Picture11Place().left, 6000);
}

TEST_F(SwapToolTest, PickingTheFirstCellAgainHidesThePopup) {
  pickCell(kMathsCell);
  pickCell(kEnglishCell);
  ASSERT_TRUE(tool().Picture11Visible());
  pickCell(kMathsCell);
  EXPECT_FALSE(tool().Picture11Visible());
}

TEST_F(SwapToolTest, TheSwapChecksNoTeacherAndTheNextRecountMarksTheClash) {
  // Maths moves to the fifth period, where its teacher already teaches art.
  pickCell(kMathsCell);
  pickCell(kFreeCell);
  tool().SwapPickedLessons();
  EXPECT_EQ(lesson(kFreeCell), kMaths);
  EXPECT_EQ(lesson(kMathsCell), u"");
  EXPECT_TRUE(boxes().empty());
  tick();
  tick();
  EXPECT_TRUE(grid::isClashMark(labelColor(kFreeCell)));
  EXPECT_TRUE(grid::isClashMark(labelColor(kArtCell)));
}

// From the first pick on, the strip blinks cyan without its border on the
// ticks with the recount flag on; its teacher labels follow the grid's on
// every tick, the flag off included.
TEST_F(SwapToolTest, TheStripBlinksFromTheFirstPickAndFollowsTheTeachersWithTheFlagOff) {
  tick();
  EXPECT_EQ(tool().Label39Color(), kSwapStripColor);
  EXPECT_TRUE(tool().Label39Bordered());
  pickCell(kMathsCell);
  tick();
  EXPECT_EQ(tool().Label39Color(), kSwapStripBlinkColor);
  EXPECT_FALSE(tool().Label39Bordered());
  tick();
  EXPECT_EQ(tool().Label39Color(), kSwapStripColor);
  EXPECT_TRUE(tool().Label39Bordered());

  m_mainWindow.recountRequest().setFlag(false);
  grid().setLabelColor(kEnglishCell, grid::ClashColor);
  tick();
  EXPECT_EQ(tool().strip()[2].teacherColor, grid::ClashColor);
  EXPECT_EQ(tool().Label39Color(), kSwapStripColor);
}

TEST_F(SwapToolTest, TheTickBlinksTheStripAndFollowsTheTeacherLabels) {
  pickCell(kMathsCell);
  pickCell(kEnglishCell);
  const grid::Color before = tool().Label39Color();
  tick();
  EXPECT_NE(tool().Label39Color(), before);
  tick();
  EXPECT_EQ(tool().Label39Color(), before);
  // A clash made by hand shows on the strip at the next tick.
  place(cellAt(1, 0, 1, 0), kArt);
  tick();
  tick();
  EXPECT_TRUE(grid::isClashMark(tool().strip()[0].teacherColor));
}

TEST_F(SwapToolTest, ACellClickDisablesTheBackButton) {
  pickCell(kMathsCell);
  pickCell(kEnglishCell);
  tool().SwapPickedLessons();
  ASSERT_TRUE(tool().Command7Enabled());
  pickCell(kArtCell);
  EXPECT_FALSE(tool().Command7Enabled());
}

TEST_F(SwapToolTest, TheNewChoiceQuestionAnsweredNoKeepsThePicks) {
  pickCell(kMathsCell);
  answer(testing::kNo);
  tool().NewSwapChoice(true);
  EXPECT_NE(tool().pickCaptions().firstName, kNoPick);
  answer(kYes);
  tool().NewSwapChoice(true);
  EXPECT_EQ(tool().pickCaptions().firstName, kNoPick);
  EXPECT_FALSE(tool().firstPick());
  EXPECT_NE(boxColor(kEnglishCell), grid::CandidateColor);
}

struct CloseCase {
  const char* name;
  std::function<void(HandToolsFixture&, MainWindow&)> run;
};

class CloseSwapPanelTest : public SwapToolTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  MainWindow& mainWindow() { return m_mainWindow; }
};

TEST_P(CloseSwapPanelTest, EveryCallerClosesThePanelAndForgetsThePicks) {
  pickCell(kMathsCell);
  pickCell(kEnglishCell);
  ASSERT_TRUE(tool().Picture11Visible());
  GetParam().run(*this, mainWindow());
  EXPECT_FALSE(tool().panelOpen());
  EXPECT_EQ(tool().Picture4Width(), 0);
  EXPECT_FALSE(tool().Picture11Visible());
  EXPECT_FALSE(tool().firstPick());
  EXPECT_EQ(tool().pickState(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, CloseSwapPanelTest,
    ::testing::Values(
        CloseCase{"ClearAll",
                  [](HandToolsFixture&, MainWindow& w) {
                    // Answered No: the grid stays, the panel closes all the same.
                    w.schoolRule().Label3Click();
                  }},
        CloseCase{"Options",
                  [](HandToolsFixture&, MainWindow& w) { w.optionsLink().closeSwapPanel(); }},
        CloseCase{"CloseButton",
                  [](HandToolsFixture&, MainWindow& w) { w.swapPanel().Command6Click(); }},
        CloseCase{"CloseLabel",
                  [](HandToolsFixture&, MainWindow& w) { w.swapPanel().Label11MouseUp(); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvane::mainwindow
