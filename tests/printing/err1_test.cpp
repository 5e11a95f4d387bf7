/*
 * Tests the Err1 error window's states: clearList loads it hidden with the given font and a list
 * size of 14, showReport shows a report's entries and footers, clearList on a shown window empties
 * only the list, close unloads it, and minimise keeps it loaded until the next report.
 */
#include "printing/err1.h"

#include <gtest/gtest.h>

namespace kelvane::printing {
namespace {

TEST(Err1Test, EmptyingTheListLoadsTheWindowHidden) {
  Err1 window;
  EXPECT_FALSE(window.loaded());
  window.clearList(u"!00 Qe-Lin K");
  EXPECT_TRUE(window.loaded());
  EXPECT_FALSE(window.shown());
  EXPECT_EQ(window.schoolLineFont(), u"!00 Qe-Lin K");
  EXPECT_EQ(window.listFontSize(), 14);
}

TEST(Err1Test, AReportShowsAndClosingForgetsIt) {
  Err1 window;
  ErrorReport report;
  report.title = u"title";
  report.entries = u" ـ 1  ـ x\r\n";
  report.facts[3] = u"facts";
  window.showReport(report, u"font");
  EXPECT_TRUE(window.shown());
  EXPECT_EQ(window.L(), report.entries);
  EXPECT_EQ(window.footer(3), u"facts");

  window.clearList(u"font");  // the next job empties the list, the window stays
  EXPECT_TRUE(window.L().empty());
  EXPECT_TRUE(window.shown());

  window.close();
  EXPECT_FALSE(window.loaded());
  EXPECT_FALSE(window.shown());
  EXPECT_TRUE(window.La().empty());
}

TEST(Err1Test, FontSizeAndScrolling) {
  Err1 window;
  window.clearList(u"font");
  window.chooseFontSize(5);
  EXPECT_EQ(window.listFontSize(), 24);
  window.chooseFontSize(9);
  EXPECT_EQ(window.listFontSize(), 24);
  window.setScrollValue(120);
  // Each scroll step moves the list's top up 4 from 30: a value of 120 puts it at 30 - 480.
  EXPECT_EQ(window.listTop(), 30 - 480);
  window.setScrollValue(5000);
  EXPECT_EQ(window.scrollValue(), Err1::kScrollMax);
  // Below zero the top stays at 30, as at value zero.
  window.setScrollValue(-3);
  EXPECT_EQ(window.listTop(), 30);
}

TEST(Err1Test, MinimisingKeepsTheWindowLoaded) {
  Err1 window;
  window.showReport({}, u"font");
  window.minimise();
  EXPECT_TRUE(window.minimised());
  EXPECT_TRUE(window.loaded());
  window.showReport({}, u"font");
  EXPECT_FALSE(window.minimised());
}

}  // namespace
}  // namespace kelvane::printing
