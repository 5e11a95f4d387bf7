#include "mainwindow/options_window_link.h"

#include <gtest/gtest.h>

#include <string>

#include "grid/grid_captions.h"
#include "main_window_fixture.h"
#include "options/options_window_model.h"
#include "options/school_hours_editor.h"

namespace kelvane::mainwindow {
namespace {

using namespace std::chrono_literals;
using options::HeadingField;
using options::OptionCombo;
using testing::DocumentState;
using testing::MainWindowFixture;

// The options window over the main window's real mirrors: what it applies
// reaches the school's shape, the grid's layout and the register window.
class OptionsWindowLinkTest : public MainWindowFixture {
 protected:
  void loadNamedDocument(const std::function<void(DocumentState&)>& fill = {}) {
    installPermutationTable();
    DocumentState source(m_folder.path() / "source");
    if (fill) fill(source);
    writeDocument(namedDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(namedDocument());
    ASSERT_TRUE(load());
    advance(5s);
  }
};

TEST_F(OptionsWindowLinkTest, TheLoadedDaysOffReachTheShapeAndTheRegister) {
  loadNamedDocument([](DocumentState& s) {
    s.options.setHolidayDay(5, 1);
    s.options.setHolidayDay(0, 0);
    s.options.setHolidayDay(6, 1);
  });
  const SchoolShape& shape = m_mainWindow.shape();
  EXPECT_EQ(shape.HolidayCount(), 2);
  EXPECT_TRUE(shape.dayOff(5));
  EXPECT_TRUE(shape.dayOff(6));
  EXPECT_FALSE(shape.dayOff(0));
  // Six periods a day on five days.
  EXPECT_EQ(shape.WeeklyLessonLimit(), 30);
  EXPECT_EQ(mirrors().registerCaptions().Label117, u"2");
  EXPECT_EQ(mirrors().registerCaptions().Label13, u"6 وانه ");
  // The working days, Friday to Tuesday, on the last five day rows.
  const DayLabels& labels = m_mainWindow.dayLabels();
  EXPECT_EQ(labels.Lab(1), grid::kDayHeaderCaptions[0]);
  EXPECT_EQ(labels.Lab(2), options::kDayHeaderNames[0]);
  EXPECT_EQ(labels.Lab(6), options::kDayHeaderNames[4]);
  EXPECT_EQ(labels.TimeSchool(3), u"12:00 PM  -  08:00 AM");
}

TEST_F(OptionsWindowLinkTest, AppliedChoicesLayTheGridOutAgain) {
  loadNamedDocument();
  EXPECT_EQ(m_mainWindow.shape().classGroup(), grid::ClassGroup(2));
  EXPECT_TRUE(m_mainWindow.layout().sectionShown(0, 1));
  EXPECT_FALSE(m_mainWindow.layout().sectionShown(0, 2));

  m_optionsWindow.Label7_MouseUp();
  EXPECT_TRUE(m_mainWindow.window().modalWindowOpen());
  m_optionsWindow.Combo2_Click(6);  // grades 7, 8 and 9
  m_optionsWindow.Combo4_Click(3);  // four sections
  m_optionsWindow.Combo3_Click(4);  // seven periods
  m_optionsWindow.setDayOff(6, true);
  m_optionsWindow.TT_Change(HeadingField::SchoolName, u"نموونه");
  m_optionsWindow.Command1_Click();
  advance(3s);

  EXPECT_FALSE(m_mainWindow.window().modalWindowOpen());
  const SchoolShape& shape = m_mainWindow.shape();
  EXPECT_EQ(shape.classGroup(), grid::ClassGroup(7));
  EXPECT_EQ(shape.sectionsPerGrade(), 4);
  EXPECT_EQ(shape.periodsPerDay(), 7);
  EXPECT_EQ(shape.HolidayCount(), 2);
  EXPECT_TRUE(m_mainWindow.layout().sectionShown(0, 3));
  EXPECT_FALSE(m_mainWindow.layout().sectionShown(0, 4));
  // Only the band of grades 7 to 9 is shown.
  EXPECT_FALSE(m_mainWindow.layout().bandPanel(0).shown);
  EXPECT_TRUE(m_mainWindow.layout().bandPanel(2).shown);
  EXPECT_EQ(mirrors().Label31(), u"12 : ژمارهى خشتهكان ");
  EXPECT_EQ(mirrors().Label49(), u"نموونه");
  EXPECT_EQ(mirrors().registerCaptions().Label13, u"7 وانه ");
  EXPECT_EQ(m_state.messageBoxes.applicationTitle(), u"قوتابخانهى نموونه");
  // And the document holds them.
  const auto saved = options::parse(options::testing::fileBytes(namedDocument()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.value().options, m_state.options.values());
}

TEST_F(OptionsWindowLinkTest, CancelLaysTheGridOutFromTheMirrorsAsTheyWere) {
  loadNamedDocument();
  m_optionsWindow.Label7_MouseUp();
  m_optionsWindow.Combo2_Click(6);
  advance(60ms);
  // The window's own choice is laid out at once...
  EXPECT_FALSE(m_mainWindow.layout().bandPanel(0).shown);

  m_optionsWindow.Label6_Click();
  advance(3s);
  // ...and the mirrors' when the window is cancelled.
  EXPECT_EQ(m_mainWindow.shape().classGroup(), grid::ClassGroup(2));
  EXPECT_TRUE(m_mainWindow.layout().bandPanel(0).shown);
  EXPECT_TRUE(m_mainWindow.layout().bandPanel(1).shown);
  EXPECT_FALSE(m_mainWindow.layout().bandPanel(2).shown);
}

TEST_F(OptionsWindowLinkTest, TheHoursShowInTheMainWindow) {
  loadNamedDocument();
  options::SchoolHoursEditor& hours = m_optionsWindow.hours();
  hours.VScroll_Change(4, options::HoursGroup::To, options::kSpinnerStepForward);
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(3), u"12:00 PM  -  08:00 AM");
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(4), u"01:00 PM  -  08:00 AM");
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(5), u"01:00 PM  -  08:00 AM");
}

}  // namespace
}  // namespace kelvane::mainwindow
