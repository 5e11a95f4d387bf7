/*
 * Checks MessageBoxes against a fake port that records every box it is asked to show and answers
 * from a queue. The fixture sets an application title, which is shown when a box is given no
 * title. The parameterised cases pin how an icon name, a custom icon or a cursor file rewrites the
 * style word before it reaches the port.
 */
#include "common/message_boxes.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_port.h"

namespace kelvane {
namespace {

namespace ms = message_style;

class MessageBoxesTest : public ::testing::Test {
 protected:
  MessageBoxesTest() { boxes.setApplicationTitle(u"خشتهى وانه"); }

  // port is declared before boxes because members are built in declaration order and boxes is
  // built from port.
  testing::FakeMessagePort port;
  MessageBoxes boxes{port};
};

TEST_F(MessageBoxesTest, EmptyTitleShowsTheApplicationTitle) {
  boxes.UnicodeMessageBox(u"دهق", MessageStyleBase + 48);
  boxes.UnicodeMessageBox(u"دهق", MessageStyleBase + 48, u"Chick error");
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(port.shown[0].title, u"خشتهى وانه");
  EXPECT_EQ(port.shown[1].title, u"Chick error");
  EXPECT_EQ(port.shown[0].kind, MessageBoxKind::Unicode);
}

TEST_F(MessageBoxesTest, ReturnsThePortsAnswer) {
  // The answers come back in the order they were queued, whichever of the two box kinds asks.
  port.answers = {message_result::kNo, message_result::kCancel};
  EXPECT_EQ(boxes.UnicodeMessageBox(u"?", MessageStyleBase + 36), message_result::kNo);
  EXPECT_EQ(boxes.KurdishMessageBox(u"?", 3, u"t"), message_result::kCancel);
}

struct StyleCase {
  const char* name;
  bool kurdish;
  std::uint32_t style;
  bool iconOrResourceName;
  const char16_t* cursorFile;
  std::uint32_t shownStyle;
};

class StyleRuleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleRuleTest, IconRulesShapeTheStyle) {
  const StyleCase& c = GetParam();
  // A fresh port and boxes per case keep shown down to this one call, with no application title
  // set.
  testing::FakeMessagePort port;
  MessageBoxes boxes(port);
  if (c.kurdish) {
    boxes.KurdishMessageBox(u"text", c.style, u"title", c.iconOrResourceName, c.cursorFile);
  } else if (c.iconOrResourceName) {
    boxes.UnicodeMessageBox(u"text", c.style, u"title", u"APPICON");
  } else {
    boxes.UnicodeMessageBox(u"text", c.style, u"title");
  }
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].style, c.shownStyle) << c.name;
}

// In the second case, 48 + 4 becomes kIconFromResources + 4: the 4 carries through while the 48
// part is replaced.
INSTANTIATE_TEST_SUITE_P(
    Styles, StyleRuleTest,
    ::testing::Values(
        StyleCase{"plain box keeps its style", false, MessageStyleBase + 48, false, u"",
                  MessageStyleBase + 48},
        StyleCase{"icon name replaces the icon bits", false, MessageStyleBase + 48 + 4, true, u"",
                  MessageStyleBase + ms::kIconFromResources + 4},
        StyleCase{"kurdish box without icon or cursor is unchanged", true, MessageStyleBase + 36,
                  false, u"", MessageStyleBase + 36},
        StyleCase{"a cursor turns the question into information", true, MessageStyleBase + 36,
                  false, u"Busy.ANI", MessageStyleBase + 64 + 4},
        StyleCase{"a cursor name that names no file still switches", true, 48, false,
                  u"no-such-file", 64},
        StyleCase{"a custom icon switches a stop icon too", true, 16 + 3, true, u"", 64 + 3}));

}  // namespace
}  // namespace kelvane
