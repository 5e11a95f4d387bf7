#include "mainwindow/options_window_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// The options window's day-off boxes reach the main window through its
// day-off handling: how many days are off, which, and so the weekly limit.
TEST_F(OptionsWindowLinkTest, TheDayOffHandlingCountsTheDaysOffIntoHolidayCountBetweenOneAndSix) {
  loadNamedDocument();
  const std::u16string friday = u" ( هـــــــهينــى ) ";
  const std::u16string thursday = u" ( پيَنج شهممه ) ";
  struct Case {
    std::vector<int> ticked;
    int handledDay;
    std::u16string label36;
    std::u16string toolTip;
    std::vector<int> daysOffAfter;
  };
  const Case cases[] = {
      {{0}, 0, u"1", friday, {0}},
      {{0, 6}, 6, u"2", friday + thursday, {0, 6}},
      {{1, 2, 3}, 1, u"3", u" ( شـــــهممــه )  ( يهك شهممه )  ( دوو شـهممه ) ", {1, 2, 3}},
      // No day off ticks Friday.
      {{}, 3, u"1", friday, {0}},
      // A seventh unticks the day just ticked.
      {{0, 1, 2, 3, 4, 5, 6},
       4,
       u"6",
       friday + u" ( شـــــهممــه )  ( يهك شهممه )  ( دوو شـهممه )  ( چوار شهممه ) " + thursday,
       {0, 1, 2, 3, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handledDay);
    for (int day = 0; day < options::kWeekDayCount; ++day) m_state.options.setHolidayDay(day, 0);
    for (int day : c.ticked) m_state.options.setHolidayDay(day, 1);
    m_state.scheduler.setInterval(TimerId::School1Timer2, 0);

    m_optionsWindow.Ch1_Click(c.handledDay);

    EXPECT_EQ(mirrors().Label36(), c.label36);
    EXPECT_EQ(mirrors().Label36ToolTip(), c.toolTip);
    EXPECT_EQ(mirrors().registerCaptions().Label117, c.label36);
    const SchoolShape& shape = m_mainWindow.shape();
    const int count = static_cast<int>(c.daysOffAfter.size());
    EXPECT_EQ(shape.HolidayCount(), count);
    EXPECT_EQ(shape.WeeklyLessonLimit(), 6 * (7 - count));
    for (int day = 0; day < options::kWeekDayCount; ++day) {
      const bool off =
          std::find(c.daysOffAfter.begin(), c.daysOffAfter.end(), day) != c.daysOffAfter.end();
      EXPECT_EQ(m_state.options.holidayDay(day) != 0, off) << day;
    }
    // The handled day's mirror follows its box; the grid is laid out again.
    const std::size_t handled = static_cast<std::size_t>(c.handledDay);
    EXPECT_EQ(mirrors().Chk()[handled], m_state.options.holidayDay(c.handledDay));
    EXPECT_EQ(shape.dayOff(c.handledDay), m_state.options.holidayDay(c.handledDay) != 0);
    EXPECT_EQ(m_state.scheduler.interval(TimerId::School1Timer2), 100);
  }
}

// A read document: every box reaches its mirror and the handling runs once on
// the whole set, so the shape knows each day off, a greyed box included.
TEST_F(OptionsWindowLinkTest, AReadDocumentsDaysOffAllReachTheShape) {
  loadNamedDocument([](DocumentState& s) {
    s.options.setHolidayDay(0, 1);
    s.options.setHolidayDay(5, 2);
    s.options.setHolidayDay(6, 1);
  });

  EXPECT_EQ(mirrors().Label36(), u"3");
  const SchoolShape& shape = m_mainWindow.shape();
  EXPECT_EQ(shape.HolidayCount(), 3);
  EXPECT_EQ(mirrors().Chk(), (std::array<int, options::kWeekDayCount>{1, 0, 0, 0, 0, 2, 1}));
  for (int day = 0; day < options::kWeekDayCount; ++day) {
    EXPECT_EQ(shape.dayOff(day), day == 0 || day == 5 || day == 6) << day;
  }
  // The boxes keep what the document holds.
  EXPECT_EQ(m_state.options.values().holidayDays, (options::HolidayDays{1, 0, 0, 0, 0, 2, 1}));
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

// The tool panel's commands stand hidden while the options window is open;
// its result and its cancel show them again and enable the document caption
// `Label2` that the register window's opening disabled.
TEST_F(OptionsWindowLinkTest, TheToolPanelsCommandsHideWhileTheWindowIsOpen) {
  loadNamedDocument();
  ASSERT_TRUE(mirrors().Picture7Visible());
  m_mainWindow.window().disableDocumentCaption();
  m_optionsWindow.Label7_MouseUp();
  EXPECT_FALSE(mirrors().Picture7Visible());
  m_optionsWindow.Label6_Click();
  EXPECT_TRUE(mirrors().Picture7Visible());
  EXPECT_TRUE(m_mainWindow.window().documentCaptionEnabled());

  m_mainWindow.window().disableDocumentCaption();
  m_optionsWindow.Label7_MouseUp();
  EXPECT_FALSE(mirrors().Picture7Visible());
  m_optionsWindow.Command1_Click();
  EXPECT_FALSE(m_optionsWindow.shown());
  EXPECT_TRUE(mirrors().Picture7Visible());
  EXPECT_TRUE(m_mainWindow.window().documentCaptionEnabled());
}

// Cancel lays the grid out again but keeps the days off the window's boxes
// set: each box went to the main window as it was clicked.
TEST_F(OptionsWindowLinkTest, CancelKeepsTheDaysOffTheBoxesSet) {
  loadNamedDocument();
  m_optionsWindow.Label7_MouseUp();
  m_optionsWindow.setDayOff(3, true);
  m_optionsWindow.Label6_Click();
  advance(3s);
  EXPECT_TRUE(m_mainWindow.shape().dayOff(3));
  EXPECT_EQ(m_mainWindow.shape().HolidayCount(), 2);
}

TEST_F(OptionsWindowLinkTest, TheHoursShowInTheMainWindow) {
  loadNamedDocument();
  options::SchoolHoursEditor& hours = m_optionsWindow.hours();
  hours.VScroll_Change(4, options::HoursGroup::To, options::kSpinnerStepForward);
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(3), u"12:00 PM  -  08:00 AM");
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(4), u"01:00 PM  -  08:00 AM");
  EXPECT_EQ(m_mainWindow.dayLabels().TimeSchool(5), u"01:00 PM  -  08:00 AM");
}

// With Friday and Wednesday off the fifth panel is Tuesday's: it shows
// Tuesday's hours, not Wednesday's.
TEST_F(OptionsWindowLinkTest, EachDayPanelShowsTheHoursOfItsOwnWeekday) {
  loadNamedDocument([](DocumentState& s) { s.options.setHolidayDay(5, 1); });
  options::SchoolHoursEditor& hours = m_optionsWindow.hours();
  hours.VScroll_Change(4, options::HoursGroup::To, options::kSpinnerStepForward);
  const DayLabels& labels = m_mainWindow.dayLabels();
  const SchoolShape& shape = m_mainWindow.shape();
  EXPECT_EQ(labels.Lab(5), options::kDayHeaderNames[4]);
  EXPECT_EQ(dayPanelHours(labels, shape, 4), u"12:00 PM  -  08:00 AM");
  EXPECT_EQ(dayPanelHours(labels, shape, 5), u"01:00 PM  -  08:00 AM");
  EXPECT_EQ(dayPanelHours(labels, shape, 0), u"");
}

}  // namespace
}  // namespace kelvane::mainwindow
