/*
 * Tests SchoolShape: the weekly lesson limit, change notifications sent only for real changes, the
 * shape read from the option texts through MirrorsRig's handlers, and the WorkloadSummary mark
 * that depends on the days off.
 */
#include "mainwindow/school_shape.h"

#include <gtest/gtest.h>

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
  // The limit is periods per day times the days left after the holidays out of seven: 6 × (7 − 1)
  // = 36 and 4 × (7 − 3) = 16.
  const Case cases[] = {{6, 1, 36}, {6, 2, 30}, {7, 2, 35}, {4, 3, 16}, {8, 1, 48}};
  for (const Case& c : cases) {
    SchoolShape shape;
    shape.setPeriodsPerDay(c.periodsPerDay);
    shape.setHolidayCount(c.holidayCount);
    EXPECT_EQ(shape.WeeklyLessonLimit(), c.limit) << c.periodsPerDay << " " << c.holidayCount;
    // The register's free function must give the same limit as the shape.
    EXPECT_EQ(reg::WeeklyLessonLimit(c.periodsPerDay, c.holidayCount), c.limit);
  }
}

TEST(SchoolShapeTest, OnlyARealChangeIsAnnounced) {
  SchoolShape shape;
  std::vector<SchoolShapeChange> changes;
  const ScopedConnection connection =
      shape.changed().connect([&](SchoolShapeChange change) { changes.push_back(change); });
  // Repeating a value announces nothing, so five distinct setters give exactly five changes in
  // call order.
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
  // Only the leading number of each text is used: 8 gives ClassGroup(8), which is a secondary
  // group with grade row 8 in use and row 0 not.
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
  rig.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, u"3-هـوَبه");
  rig.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"6");
  // The trailing blank is ignored, giving a holiday count of 2.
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
  // 6 periods × (7 − 2) days = 30.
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
  // Three rows of one teacher at 12 lessons each make 36, and they give a single teacher line.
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
  // One holiday gives a limit of 36, which 36 lessons do not pass; two give 30, which they do.
  for (const Case c : {Case{u"1", false}, Case{u"2", true}}) {
    rig.mirrors.writeLabel36(c.holidayCount);
    // Switching off and then on again rebuilds the lines with the new holiday count.
    summary.setSwitch(false);
    summary.setSwitch(true);
    ASSERT_EQ(summary.teacherLines().size(), 1u);
    EXPECT_EQ(summary.teacherLines().front().ends_with(reg::kOverLimitMark), c.marked)
        << std::string(c.holidayCount.begin(), c.holidayCount.end());
  }
}

}  // namespace
}  // namespace kelvane::mainwindow::testing
