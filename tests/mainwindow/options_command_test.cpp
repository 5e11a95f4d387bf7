#include <gtest/gtest.h>

#include <string>

#include "hand_tools_fixture.h"
#include "mainwindow/row_list_picking.h"
#include "mainwindow/window_state.h"
#include "options/options_window_model.h"

namespace kelvane::mainwindow {
namespace {

using testing::HandToolsFixture;
using testing::taughtRow;

constexpr std::u16string_view kMaths = u"بيركارى";

// The options command and the options window's buttons over the main window
// with its hand tools and a swap tool plugged in.
class OptionsCommandTest : public HandToolsFixture {
 protected:
  void SetUp() override {
    loadSchool({taughtRow(u"ئازاد", std::u16string(kMaths), u"3", 0, 0)});
    tick();
  }
};

TEST_F(OptionsCommandTest, WaitsWhileTheReArrangementRunsAndClosesTheSwapPanel) {
  swapTool.open = true;
  swapTool.rearranging = true;
  m_optionsWindow.Label7_MouseUp();
  EXPECT_FALSE(m_optionsWindow.shown());
  EXPECT_FALSE(m_mainWindow.window().modalWindowOpen());
  EXPECT_EQ(swapTool.panelClosed, 0);

  swapTool.rearranging = false;
  m_optionsWindow.Label7_MouseUp();
  EXPECT_TRUE(m_optionsWindow.shown());
  EXPECT_TRUE(m_mainWindow.window().modalWindowOpen());
  EXPECT_EQ(swapTool.panelClosed, 1);
}

// The result empties the picked row's teacher, subject and share; cancel
// leaves them.
TEST_F(OptionsCommandTest, TheResultEmptiesThePickedRowsFieldsAndCancelKeepsThem) {
  for (const bool result : {false, true}) {
    SCOPED_TRACE(result);
    pickItem(itemOf(kMaths));
    ASSERT_EQ(rowListPicking().La(0), u"ئازاد");
    m_optionsWindow.Label7_MouseUp();
    if (result) {
      m_optionsWindow.Command1_Click();
    } else {
      m_optionsWindow.Label6_Click();
    }
    ASSERT_FALSE(m_optionsWindow.shown());
    const RowListPicking& picking = rowListPicking();
    EXPECT_EQ(picking.La(0).empty(), result);
    EXPECT_EQ(picking.La(1).empty(), result);
    EXPECT_EQ(picking.La(2).empty(), result);
    tick();
  }
}

}  // namespace
}  // namespace kelvane::mainwindow
