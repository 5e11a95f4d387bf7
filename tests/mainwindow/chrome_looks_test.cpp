/*
 * Tests the chrome's look model: the frame colours and the sunken, pressed, caption-moved, fore
 * and back state each ChromeLabel shows as the mouse presses, releases, moves over and leaves it.
 * It also checks the resting colours the window's areas put labels back to. The fixture builds a
 * ChromeLooks on a shown instruction box and a recording swap tool, and itself acts as the
 * chrome's commands and window actions, counting each call so tests see which presses, releases
 * and clicks reach them. Further tests cover the about menu (Picture9) opened from Lab_1, its two
 * entries, and the changed signal firing only when a look really changes.
 */
#include "mainwindow/chrome_looks.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "hand_tools_fixture.h"
#include "mainwindow/instruction_box.h"

namespace kelvane::mainwindow {
namespace {

using L = ChromeLabel;
using testing::RecordingSwapTool;

// Acts as both the commands and the window actions the chrome calls, recording every call in the
// counters below.
class ChromeLooksTest : public ::testing::Test,
                        private ChromeCommands,
                        private ChromeWindowActions {
 protected:
  ChromeLooksTest() {
    box.setShown(true);
    // The window actions are attached after construction, whereas the commands are passed in the
    // options that build the chrome.
    chrome.setWindowActions(this);
  }

  InstructionBox box;
  RecordingSwapTool swapTool;
  int saveRequests = 0;
  int aboutBoxes = 0;
  int webPages = 0;
  int rearrangementCancels = 0;
  // Declared after box, swapTool and the counters, so that those members are constructed before
  // the chrome is given them.
  ChromeLooks chrome{{.instructionBox = box, .swapTool = swapTool, .commands = *this}};

 private:
  void cancelRearrangement() override { ++rearrangementCancels; }
  void saveRequest() override { ++saveRequests; }
  void showAboutBox() override { ++aboutBoxes; }
  void openWebPage() override { ++webPages; }
};

// Raised uses white for the first two edges and dark grey for the last two; sunken swaps the two
// pairs.
const FrameColors kRaised{kChromeWhite, kChromeWhite, kChromeDarkGrey, kChromeDarkGrey};
const FrameColors kSunken{kChromeDarkGrey, kChromeDarkGrey, kChromeWhite, kChromeWhite};

TEST_F(ChromeLooksTest, PressingAndReleasingAFramedCommandSinksAndRaisesItsFrame) {
  // Every framed command shares the same raised and sunken pair, and none of them moves its
  // caption. Label10 is checked separately because its frame uses light grey and black.
  for (const L label : {L::Command1, L::Command2, L::Label3, L::Label45, L::Label7}) {
    EXPECT_EQ(chrome.frame(label), kRaised);
    chrome.mouseDown(label);
    EXPECT_EQ(chrome.frame(label), kSunken);
    chrome.mouseUp(label);
    EXPECT_EQ(chrome.frame(label), kRaised);
    EXPECT_FALSE(chrome.look(label).captionMoved);
  }
  EXPECT_EQ(chrome.frame(L::Label10),
            (FrameColors{kChromeLightGrey, kChromeLightGrey, kChromeDarkGrey, kChromeBlack}));
  chrome.mouseDown(L::Label10);
  EXPECT_EQ(chrome.frame(L::Label10),
            (FrameColors{kChromeDarkGrey, kChromeDarkGrey, kChromeLightGrey, kChromeLightGrey}));
}

// A press slid off its label keeps its look until its release.
TEST_F(ChromeLooksTest, APressKeepsItsLookWhenThePointerLeavesUntilItsRelease) {
  chrome.mouseDown(L::Command2);
  // The leave does not undo the press: the sunken or pressed state survives it, and only the
  // release clears it.
  chrome.mouseLeave(L::Command2);
  EXPECT_TRUE(chrome.look(L::Command2).sunken);
  chrome.mouseUp(L::Command2);
  EXPECT_FALSE(chrome.look(L::Command2).sunken);
  chrome.mouseDown(L::Label16);
  chrome.mouseLeave(L::Label16);
  EXPECT_TRUE(chrome.look(L::Label16).pressed);
}

TEST_F(ChromeLooksTest, TheCommandsMoveTheirCaptionButTheBlockingCommandsDoNot) {
  chrome.mouseDown(L::Command2);
  chrome.mouseDown(L::Label3);
  EXPECT_TRUE(chrome.look(L::Command2).captionMoved);
  EXPECT_FALSE(chrome.look(L::Label3).captionMoved);
}

TEST_F(ChromeLooksTest, PressingPrintAsksForASaveAtOnceWhereverTheMouseIsReleased) {
  chrome.mouseDown(L::Command1);
  EXPECT_EQ(saveRequests, 1);
  // The save is requested on the press itself, so the release elsewhere (here a move over
  // Picture10) requests nothing more. By this point the swap tool's popup has been hidden once.
  chrome.areaMouseMove(ChromeArea::Picture10);
  EXPECT_EQ(saveRequests, 1);
  EXPECT_EQ(swapTool.popupHidden, 1);
}

TEST_F(ChromeLooksTest, PressingACommandClosesTheAboutMenu) {
  chrome.Lab_1Click();
  ASSERT_TRUE(chrome.Picture9Visible());
  // Pressing Label3 leaves the menu open, while pressing Label7 closes it.
  chrome.mouseDown(L::Label3);
  EXPECT_TRUE(chrome.Picture9Visible());
  chrome.mouseDown(L::Label7);
  EXPECT_FALSE(chrome.Picture9Visible());
}

TEST_F(ChromeLooksTest, TheExitLabelKeepsItsHoverColourWhilePressed) {
  chrome.mouseDown(L::Label14);
  EXPECT_TRUE(chrome.look(L::Label14).pressed);
  // The pressed exit label shows the light-orange hover colour, and it keeps that colour after the
  // release.
  EXPECT_EQ(chrome.look(L::Label14).fore, kChromeLightOrange);
  chrome.mouseUp(L::Label14);
  EXPECT_FALSE(chrome.look(L::Label14).pressed);
  EXPECT_EQ(chrome.look(L::Label14).fore, kChromeLightOrange);
}

TEST_F(ChromeLooksTest, InsertShowsItsPressedLookUntilReleased) {
  chrome.mouseDown(L::Label16);
  EXPECT_TRUE(chrome.look(L::Label16).pressed);
  chrome.mouseUp(L::Label16);
  EXPECT_FALSE(chrome.look(L::Label16).pressed);
}

// The press and the release only draw; the click cancels.
TEST_F(ChromeLooksTest, ClickingTheCancelLabelCancelsTheRearrangement) {
  chrome.mouseDown(L::Label41);
  chrome.mouseUp(L::Label41);
  EXPECT_EQ(rearrangementCancels, 0);
  // Only the click reaches the cancel counter; the press and release before it left the count at
  // 0.
  chrome.Label41Click();
  EXPECT_EQ(rearrangementCancels, 1);
}

// What the mouse over a label shows, in the colours the chrome is drawn in
// (0x00BBGGRR), and what a move over the window's own background leaves: the
// title bar's controls and the commands go back to black text; the fix
// lessons command, the swap panel's close label and the cancel label keep
// their hover colour, the about tab's back colour stays too.
struct HoverCase {
  const char* name;
  L label;
  bool back;  // the hover colours the label's back, not its text
  grid::Color hover;
  std::optional<grid::Color> afterWindow;  // none: the hover colour stays
};

// Makes gtest name a failing case by its name field instead of dumping the struct's bytes.
void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

class ChromeHoverTest : public ChromeLooksTest, public ::testing::WithParamInterface<HoverCase> {
 protected:
  // Reads the back colour or the fore colour, whichever the case says the hover changes.
  grid::Color shown(const HoverCase& c) const {
    return c.back ? chrome.look(c.label).back : chrome.look(c.label).fore;
  }
};

TEST_P(ChromeHoverTest, MovingOverALabelShowsItsHoverColourUntilTheWindowTakesItBack) {
  const HoverCase& c = GetParam();
  // From the colour the areas last gave it, which is not the hover colour.
  chrome.areaMouseMove(ChromeArea::Picture2);
  chrome.areaMouseMove(ChromeArea::Picture4);
  chrome.areaMouseMove(ChromeArea::Picture7);
  // If the label already showed the hover colour, the later check would pass without the hover
  // doing anything, so this precondition is required.
  ASSERT_NE(shown(c), c.hover);

  chrome.mouseMove(c.label);
  EXPECT_EQ(shown(c), c.hover);
  chrome.areaMouseMove(ChromeArea::Window);
  // value_or falls back to the hover colour for the cases whose afterWindow is empty.
  EXPECT_EQ(shown(c), c.afterWindow.value_or(c.hover));
}

// Once the pointer is off the label (moved off, or a window came over the
// main window), the label shows its resting colours, whatever it was lit in.
TEST_P(ChromeHoverTest, LeavingALabelPutsItsHoverColourToRest) {
  const HoverCase& c = GetParam();
  // Takes a snapshot of the whole look before the hover. The comparison at the end uses
  // operator==, so every field must return to rest, not only the colour that lit up.
  const ChromeLook rest = chrome.look(c.label);
  chrome.mouseMove(c.label);
  ASSERT_EQ(shown(c), c.hover);
  chrome.mouseLeave(c.label);
  EXPECT_EQ(chrome.look(c.label), rest);
}

// The last lambda turns each case's name into the test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    Labels, ChromeHoverTest,
    ::testing::Values(HoverCase{"Print", L::Command1, false, 0x000080, 0x000000},
                      HoverCase{"Register", L::Command2, false, 0x000080, 0x000000},
                      HoverCase{"ClearAll", L::Label3, false, 0x000080, 0x000000},
                      HoverCase{"Options", L::Label7, false, 0x000080, 0x000000},
                      HoverCase{"Swap", L::Label10, false, 0x0080FF, 0x000000},
                      HoverCase{"Insert", L::Label16, false, 0x0080FF, 0x000000},
                      HoverCase{"FixLessons", L::Label45, false, 0x80C0FF, std::nullopt},
                      HoverCase{"Exit", L::Label14, false, 0x80C0FF, 0x000000},
                      HoverCase{"Minimise", L::Label19, false, 0x80C0FF, 0x000000},
                      HoverCase{"SwapPanelClose", L::Label11, false, 0xFFFFFF, std::nullopt},
                      HoverCase{"Cancel", L::Label41, true, 0x0080FF, std::nullopt},
                      HoverCase{"AboutTab", L::Lab_1, true, 0x7EFEE8, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(ChromeLooksTest, TheAreasPutTheLabelsAtRestInTheirOwnColours) {
  chrome.areaMouseMove(ChromeArea::List1);
  // Over the List1 area, Label16 rests in white and the instruction box that the fixture showed is
  // hidden.
  EXPECT_EQ(chrome.look(L::Label16).fore, kChromeWhite);
  EXPECT_FALSE(box.shown());

  chrome.areaMouseMove(ChromeArea::Window);
  chrome.areaMouseMove(ChromeArea::Picture7);
  // Areas set different resting colours: after Window and then Picture7, Label16 rests in black
  // while Label45 rests in white.
  EXPECT_EQ(chrome.look(L::Label16).fore, kChromeBlack);
  EXPECT_EQ(chrome.look(L::Label45).fore, kChromeWhite);

  chrome.areaMouseMove(ChromeArea::Label15);
  // Over Label15, Command2 rests in pink while Label14 and Label3 rest in white.
  EXPECT_EQ(chrome.look(L::Command2).fore, kChromePink);
  EXPECT_EQ(chrome.look(L::Label14).fore, kChromeWhite);
  EXPECT_EQ(chrome.look(L::Label3).fore, kChromeWhite);
}

TEST_F(ChromeLooksTest, TheGridHidesTheInstructionBoxButTheRowListAreaDoesNot) {
  chrome.areaMouseMove(ChromeArea::LL);
  EXPECT_TRUE(box.shown());
  chrome.areaMouseMove(ChromeArea::T);
  EXPECT_FALSE(box.shown());
}

TEST_F(ChromeLooksTest, TheAboutTabOpensAndClosesItsMenu) {
  chrome.mouseMove(L::Lab_1);
  // The about tab lights up in kLab1HoverColor, and a move over the Lab area puts it back to
  // yellow-green.
  EXPECT_EQ(chrome.look(L::Lab_1).back, kLab1HoverColor);
  chrome.areaMouseMove(ChromeArea::Lab);
  EXPECT_EQ(chrome.look(L::Lab_1).back, kChromeYellowGreen);

  chrome.Lab_1Click();
  EXPECT_TRUE(chrome.Picture9Visible());
  // Inside the open menu, the entry under the mouse turns grey-brown and the other turns dark
  // olive, so the two swap colours as the mouse moves between them.
  chrome.mouseMove(L::Label24);
  EXPECT_EQ(chrome.look(L::Label24).back, kChromeGreyBrown);
  EXPECT_EQ(chrome.look(L::Label25).back, kChromeDarkOlive);
  chrome.mouseMove(L::Label25);
  EXPECT_EQ(chrome.look(L::Label24).back, kChromeDarkOlive);
  EXPECT_EQ(chrome.look(L::Label25).back, kChromeGreyBrown);

  // A second click on the tab closes the menu and returns the hovered Label25 to dark olive.
  chrome.Lab_1Click();
  EXPECT_FALSE(chrome.Picture9Visible());
  EXPECT_EQ(chrome.look(L::Label25).back, kChromeDarkOlive);

  chrome.Lab_1Click();
  chrome.PIClick();
  EXPECT_FALSE(chrome.Picture9Visible());
}

TEST_F(ChromeLooksTest, TheMenuEntriesOpenTheAboutBoxAndTheWebPage) {
  chrome.Lab_1Click();
  chrome.Label25Click();
  EXPECT_EQ(aboutBoxes, 1);
  EXPECT_FALSE(chrome.Picture9Visible());

  chrome.Lab_1Click();
  chrome.Label24Click();
  EXPECT_EQ(webPages, 1);
  EXPECT_FALSE(chrome.Picture9Visible());
  // After the two entry clicks, the swap tool has counted two popup hides.
  EXPECT_EQ(swapTool.popupHidden, 2);
}

TEST_F(ChromeLooksTest, TellsTheWindowsOnlyOfARealChange) {
  int changes = 0;
  const ScopedConnection connection = chrome.changed().connect([&](ChromeChange) { ++changes; });
  chrome.mouseMove(L::Command2);
  // The repeated move changes nothing, so only one change is counted before the click adds the
  // second.
  chrome.mouseMove(L::Command2);
  EXPECT_EQ(changes, 1);
  chrome.Lab_1Click();
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace kelvane::mainwindow
