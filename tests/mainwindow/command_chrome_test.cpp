/*
 * Checks chrome looks that result from commands run on a whole MainWindow rather than from the
 * mouse alone. Each listed command must close an open about menu, and the insert and clear-all
 * commands must leave their captions white. The fixture loads a one-row school and ticks once.
 * Tests queue a No through answer() before running commands that may show a message box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/message_port.h"
#include "hand_tools_fixture.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/school_rule_commands.h"
#include "mainwindow/swap_tool.h"

namespace kelvane::mainwindow {
namespace {

using grid::CellIndex;
using testing::cellAt;
using testing::HandToolsFixture;
using testing::taughtRow;

class CommandChromeTest : public HandToolsFixture {
 protected:
  void SetUp() override {
    loadSchool({taughtRow(u"ئازاد", u"بيركارى", u"3", 0, 0)});
    tick();
  }
  ChromeLooks& chrome() { return m_mainWindow.chrome(); }
};

struct MenuCase {
  const char* name;
  // Receives both the fixture and the window, so each case runs its command on the same MainWindow
  // the test then checks.
  std::function<void(CommandChromeTest&, MainWindow&)> command;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class AboutMenuTest : public CommandChromeTest, public ::testing::WithParamInterface<MenuCase> {
 protected:
  void run(const MenuCase& c) { c.command(*this, m_mainWindow); }
};

// The commands that close the swap popup close the about menu with it.
TEST_P(AboutMenuTest, TheCommandClosesTheAboutMenu) {
  chrome().Lab_1Click();
  ASSERT_TRUE(chrome().Picture9Visible());
  answer(message_result::kNo);
  run(GetParam());
  EXPECT_FALSE(chrome().Picture9Visible());
}

// The last lambda turns each case's name into the test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    Commands, AboutMenuTest,
    ::testing::Values(
        MenuCase{"CellClick", [](CommandChromeTest&,
                                 MainWindow& w) { w.cellPicking().CellClick(cellAt(0, 0, 0, 0)); }},
        MenuCase{"ListClick",
                 [](CommandChromeTest&, MainWindow& w) { w.rowListPicking().List1Click(); }},
        MenuCase{"Check1Click",
                 [](CommandChromeTest&, MainWindow& w) { w.rowListPicking().setCheck1(true); }},
        MenuCase{"SwapPickedLessons",
                 [](CommandChromeTest&, MainWindow& w) { w.swapPanel().SwapPickedLessons(); }},
        MenuCase{"ClearAll",
                 [](CommandChromeTest&, MainWindow& w) { w.schoolRule().Label3Click(); }}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// After their command the insert button and the clear-all stand in white,
// not in the hover colour the mouse left on them.
TEST_F(CommandChromeTest, InsertAndClearAllReleaseTheirCaptionsToWhite) {
  chrome().mouseMove(ChromeLabel::Label16);
  chrome().mouseDown(ChromeLabel::Label16);
  chrome().mouseUp(ChromeLabel::Label16);
  // The hover and press leave Label16 orange, so the white seen afterwards must come from the
  // insert command.
  ASSERT_EQ(chrome().look(ChromeLabel::Label16).fore, kChromeOrange);
  // Selects list row 1 before the insert click.
  pickItem(1);
  m_mainWindow.handPlacement().Label16Click();
  EXPECT_EQ(chrome().look(ChromeLabel::Label16).fore, kChromeWhite);
  EXPECT_FALSE(chrome().look(ChromeLabel::Label16).pressed);

  chrome().mouseMove(ChromeLabel::Label3);
  ASSERT_EQ(chrome().look(ChromeLabel::Label3).fore, kChromeDarkRed);
  // A No is queued because the clear-all command is expected to ask a question before it acts.
  answer(message_result::kNo);
  m_mainWindow.schoolRule().Label3Click();
  EXPECT_EQ(chrome().look(ChromeLabel::Label3).fore, kChromeWhite);
}

}  // namespace
}  // namespace kelvane::mainwindow
