#include "mainwindow/school_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mainwindow/mirrors_fixture.h"
#include "register/register_form.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::mainwindow::testing {
namespace {

TEST(SchoolShapeTest, TheWeeklyLimitIsThePeriodsOfTheWorkingDays) {
  struct Case {
    int periodsPerDay;
    int holidayCount;
    int limit;
  };
  const Case cases[] = {{6, 1, 36}, {6, 2, 30}, {7, 2, 35}, {4, 3, 16}, {8, 1, 48}};
  for (const Case& c : cases) {
    SchoolShape shape;
    shape.setPeriodsPerDay(c.periodsPerDay);
    shape.setHolidayCount(c.holidayCount);
    EXPECT_EQ(shape.WeeklyLessonLimit(), c.limit) << c.periodsPerDay << " " << c.holidayCount;
    EXPECT_EQ(WeeklyLessonLimit(c.periodsPerDay, c.holidayCount), c.limit);
  }
}

TEST(SchoolShapeTest, OnlyARealChangeIsAnnounced) {
  SchoolShape shape;
  std::vector<SchoolShapeChange> changes;
  const ScopedConnection connection =
      shape.changed().connect([&](SchoolShapeChange change) { changes.push_back(change); });
  shape.setClassGroup(grid::ClassGroup(4));
  shape.setClassGroup(grid::ClassGroup(4));
  shape.setSectionsPerGrade(3);
  shape.setPeriodsPerDay(6);
  shape.setDayOff(1, true);
  shape.setDayOff(1, true);
  shape.setHolidayCount(2);
  EXPECT_EQ(changes, (std::vector<SchoolShapeChange>{
                         SchoolShapeChange::ClassGroup, SchoolShapeChange::SectionsPerGrade,
                         SchoolShapeChange::PeriodsPerDay, SchoolShapeChange::DaysOff,
                         SchoolShapeChange::HolidayCount}));
}

// The mirrors' handlers are where the shape comes from: the texts the options
// window writes are read once, there.
TEST(SchoolShapeTest, TheMirrorsHandlersComputeTheShapeFromTheirTexts) {
  MirrorsRig rig;
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
  rig.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, u"3-هـوَبه");
  rig.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"6");
  rig.mirrors.writeLabel36(u"2 ");
  rig.mirrors.writeChk(1, true);

  const SchoolShape& shape = rig.shape;
  EXPECT_EQ(shape.classGroup(), grid::ClassGroup(8));
  EXPECT_TRUE(shape.classGroup().secondary());
  EXPECT_FALSE(shape.gradeRowInUse(0));
  EXPECT_TRUE(shape.gradeRowInUse(8));
  EXPECT_EQ(shape.sectionsPerGrade(), 3);
  EXPECT_EQ(shape.sectionRows(), 2);
  EXPECT_EQ(shape.periodsPerDay(), 6);
  EXPECT_EQ(shape.HolidayCount(), 2);
  EXPECT_TRUE(shape.dayOff(1));
  EXPECT_FALSE(shape.dayOff(0));
  EXPECT_EQ(shape.WeeklyLessonLimit(), 30);

  // A text that starts with no number gives no group and no sections.
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, u"Combo3");
  rig.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, u"Combo4");
  EXPECT_FALSE(shape.classGroup().digit().has_value());
  EXPECT_EQ(shape.sectionsPerGrade(), 0);
  EXPECT_EQ(shape.sectionRows(), 0);
}

// The register window's summary marks a teacher above the limit that the
// days off leave: 36 lessons pass a week of six working days and fail one of five.
TEST(SchoolShapeTest, TheRegistersSummaryMarksTeachersAboveTheWeekTheDaysOffLeave) {
  MirrorsRig rig;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm form{teacherRegister};
  reg::WorkloadSummary summary{teacherRegister, form, rig.scheduler, rig.shape};
  for (int k = 0; k < 3; ++k) {
    std::u16string mask(72, u'0');
    mask[static_cast<std::size_t>(k)] = u'1';
    teacherRegister.appendRow({u"Ali", u"Math" + std::u16string(1, u'a' + k), u"12", u"", mask});
  }
  rig.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"6");

  struct Case {
    std::u16string_view holidayCount;
    bool marked;
  };
  for (const Case c : {Case{u"1", false}, Case{u"2", true}}) {
    rig.mirrors.writeLabel36(c.holidayCount);
    summary.setSwitch(false);
    summary.setSwitch(true);
    ASSERT_EQ(summary.teacherLines().size(), 1u);
    EXPECT_EQ(summary.teacherLines().front().ends_with(reg::kOverLimitMark), c.marked)
        << std::string(c.holidayCount.begin(), c.holidayCount.end());
  }
}

// The options window's day-off boxes reach the main window through the
// day-off handling: how many days are off, which, and so the weekly limit.
TEST(DayOffHandlingTest, CountsTheDaysOffIntoHolidayCountBetweenOneAndSix) {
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
    MirrorsRig rig;
    rig.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"6");
    for (int day = 0; day < kWeekDayCount; ++day) rig.options.setHolidayDay(day, 0);
    for (int day : c.ticked) rig.options.setHolidayDay(day, 1);

    rig.mirrors.dayOffHandling(c.handledDay);

    EXPECT_EQ(rig.mirrors.Label36(), c.label36);
    EXPECT_EQ(rig.mirrors.Label36ToolTip(), c.toolTip);
    EXPECT_EQ(rig.mirrors.registerCaptions().Label117, c.label36);
    const int count = static_cast<int>(c.daysOffAfter.size());
    EXPECT_EQ(rig.shape.HolidayCount(), count);
    EXPECT_EQ(rig.shape.WeeklyLessonLimit(), 6 * (7 - count));
    for (int day = 0; day < kWeekDayCount; ++day) {
      const bool off =
          std::find(c.daysOffAfter.begin(), c.daysOffAfter.end(), day) != c.daysOffAfter.end();
      EXPECT_EQ(rig.options.holidayDay(day) != 0, off) << day;
    }
    // The handled day's mirror follows its box; the grid is laid out again.
    EXPECT_EQ(rig.mirrors.Chk()[static_cast<std::size_t>(c.handledDay)],
              rig.options.holidayDay(c.handledDay));
    EXPECT_EQ(rig.interval(TimerId::School1Timer2), 100);
  }
}

// A read document: every box reaches its mirror before the handling runs
// once, so the shape knows each day off, a greyed box included.
TEST(DayOffHandlingTest, AReadDocumentsDaysOffAllReachTheShape) {
  MirrorsRig rig;
  options::SchoolOptionValues values;
  values.holidayDays = {1, 0, 0, 0, 0, 2, 1};
  rig.options.apply(values);

  rig.mirrors.copyDaysOffFromOptionsWindow();

  EXPECT_EQ(rig.mirrors.Label36(), u"3");
  EXPECT_EQ(rig.shape.HolidayCount(), 3);
  EXPECT_EQ(rig.mirrors.Chk(), (std::array<int, kWeekDayCount>{1, 0, 0, 0, 0, 2, 1}));
  for (int day = 0; day < kWeekDayCount; ++day) {
    EXPECT_EQ(rig.shape.dayOff(day), day == 0 || day == 5 || day == 6) << day;
  }
  // The boxes keep what the document holds.
  EXPECT_EQ(rig.options.values().holidayDays, values.holidayDays);
}

}  // namespace
}  // namespace kelvane::mainwindow::testing
