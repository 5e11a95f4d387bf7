/*
 * Checks how the school hours editor steps, wraps, pads and defaults the six-caption rows of
 * SchoolOptions, and that each change reaches the main window link as the row's text. Each test
 * builds a HoursRig whose editor is bound to the rig's own options and recording link. It drives
 * the editor with setCaption, T_Click and VScroll_Change, then reads back the options' rows and
 * link.timeSchool. A click picks the spinner target within one group (from or to) of one row. A
 * step moves that target on the stepped row and on every later row.
 */
#include "options/school_hours_editor.h"

#include <gtest/gtest.h>

#include "common/utf8.h"
#include "recording_main_window_link.h"

namespace kelvane::options {
namespace {

using testing::RecordingMainWindowLink;

// The constructor calls setCaption once for every cell with the caption the options already hold,
// so each test starts with the editor having seen every default caption.
struct HoursRig {
  HoursRig() {
    for (int row = 0; row < kSchoolHoursRowCount; ++row) {
      for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
        editor.setCaption(row, cell, options.schoolHoursRow(row)[static_cast<std::size_t>(cell)]);
      }
    }
  }
  const std::u16string& caption(int row, int cell) const {
    return options.schoolHoursRow(row)[static_cast<std::size_t>(cell)];
  }

  // Declared before link and editor because members are built in declaration order, and the editor
  // is constructed from both.
  SchoolOptions options;
  RecordingMainWindowLink link;
  SchoolHoursEditor editor{options, link};
};

// One spinner step on Saturday with a chosen target cell.
struct SpinCase {
  const char* name;
  int target;
  std::u16string start;
  int value;
  std::u16string expected;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class SpinnerStepTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinnerStepTest, StepsTheTargetAndWrapsWithinItsRange) {
  const SpinCase& c = GetParam();
  HoursRig rig;
  // The click comes after the caption is set, so the chosen cell is the target. The snapshot is
  // taken after the click, so only the step's effect is compared.
  rig.editor.setCaption(0, c.target, c.start);
  rig.editor.T_Click(0, c.target);
  const SchoolHoursRow before = rig.options.schoolHoursRow(0);

  // groupOf sends the step to the spinner of the target's group. For example, FromMinute at "59"
  // stepped forward becomes "00" while FromHour stays "08".
  rig.editor.VScroll_Change(0, groupOf(c.target), c.value);

  EXPECT_EQ(toUtf8(rig.caption(0, c.target)), toUtf8(c.expected));
  // Minutes and hours wrap on their own: nothing else of the row moves.
  for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) {
    if (cell == c.target) continue;
    EXPECT_EQ(rig.caption(0, cell), before[static_cast<std::size_t>(cell)]);
  }
  // The link must hold the whole row's text exactly as schoolHoursRowText renders it after the
  // step.
  EXPECT_EQ(rig.link.timeSchool[0], schoolHoursRowText(rig.options.schoolHoursRow(0)));
}

// Each range is stepped across both of its ends: minutes wrap between 59 and 00, hours between 12
// and 01, and the AM/PM cell toggles. Hour captions keep two digits, as "08" to "09" shows.
const SpinCase kSpinCases[] = {
    {"FromMinuteUpAt59", FromMinute, u"59", kSpinnerStepForward, u"00"},
    {"FromMinuteDownAt00", FromMinute, u"00", kSpinnerStepBack, u"59"},
    {"FromHourUpAt12", FromHour, u"12", kSpinnerStepForward, u"01"},
    {"FromHourDownAt01", FromHour, u"01", kSpinnerStepBack, u"12"},
    {"FromHourUpGetsItsLeadingZero", FromHour, u"08", kSpinnerStepForward, u"09"},
    {"FromAmPmForward", FromAmPm, u"AM", kSpinnerStepForward, u"PM"},
    {"FromAmPmBack", FromAmPm, u"PM", kSpinnerStepBack, u"AM"},
    {"ToMinuteUpAt59", ToMinute, u"59", kSpinnerStepForward, u"00"},
    {"ToMinuteDownAt00", ToMinute, u"00", kSpinnerStepBack, u"59"},
    {"ToHourUpAt12", ToHour, u"12", kSpinnerStepForward, u"01"},
    {"ToHourDownAt01", ToHour, u"01", kSpinnerStepBack, u"12"},
    {"ToAmPmBack", ToAmPm, u"PM", kSpinnerStepBack, u"AM"},
    {"RestChangesNothing", FromHour, u"08", kSpinnerRest, u"08"},
};

// Each instance is named from its case, which gtest requires to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hours, SpinnerStepTest, ::testing::ValuesIn(kSpinCases),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SchoolHoursEditorTest, AStepReachesTheLaterDaysOnly) {
  HoursRig rig;
  // Tuesday's hour, the spinner's target until a click.
  rig.editor.VScroll_Change(3, HoursGroup::From, kSpinnerStepForward);
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    // Rows 3 and later go from "08" to "09" while rows 0 to 2 keep "08". Every row's link text
    // still matches its row.
    EXPECT_EQ(toUtf8(rig.caption(row, FromHour)), row < 3 ? "08" : "09") << row;
    EXPECT_EQ(rig.link.timeSchool[static_cast<std::size_t>(row)],
              schoolHoursRowText(rig.options.schoolHoursRow(row)));
  }
  // The link text puts the "to" part first and then the stepped "from" hour.
  EXPECT_EQ(toUtf8(rig.link.timeSchool[4]), "12:00 PM  -  09:00 AM");
}

TEST(SchoolHoursEditorTest, AClickChoosesTheTargetOfItsGroupOnly) {
  HoursRig rig;
  // Before any click, the hour cell is the target in both groups.
  EXPECT_TRUE(rig.editor.isSpinnerTarget(2, FromHour));
  EXPECT_TRUE(rig.editor.isSpinnerTarget(2, ToHour));

  // Clicking row 2's from minute moves only that group's target in that row. Row 2's ToHour and
  // row 1's FromHour stay targets.
  rig.editor.T_Click(2, FromMinute);
  EXPECT_TRUE(rig.editor.isSpinnerTarget(2, FromMinute));
  EXPECT_FALSE(rig.editor.isSpinnerTarget(2, FromHour));
  EXPECT_TRUE(rig.editor.isSpinnerTarget(2, ToHour));
  EXPECT_TRUE(rig.editor.isSpinnerTarget(1, FromHour));

  // The step goes to the new target: FromMinute goes "00"→"01", while FromHour stays "08" and
  // ToMinute stays "00".
  rig.editor.VScroll_Change(2, HoursGroup::From, kSpinnerStepForward);
  EXPECT_EQ(toUtf8(rig.caption(2, FromMinute)), "01");
  EXPECT_EQ(toUtf8(rig.caption(2, FromHour)), "08");
  EXPECT_EQ(toUtf8(rig.caption(2, ToMinute)), "00");
}

TEST(SchoolHoursEditorTest, AStepHoldsEveryRowOfItsGroupToItsRange) {
  HoursRig rig;
  rig.editor.setCaption(0, FromHour, u"13");
  rig.editor.setCaption(1, FromMinute, u"75");
  rig.editor.setCaption(1, FromHour, u"7");
  rig.editor.setCaption(2, ToHour, u"0");

  // Stepping back at row 5 moves only row 5's hour ("08"→"07"), yet every row of the from group is
  // brought into range. "13" becomes "01", "75" becomes "00", and a one-digit "7" is padded to
  // "07".
  rig.editor.VScroll_Change(5, HoursGroup::From, kSpinnerStepBack);

  EXPECT_EQ(toUtf8(rig.caption(0, FromHour)), "01");
  EXPECT_EQ(toUtf8(rig.caption(1, FromMinute)), "00");
  EXPECT_EQ(toUtf8(rig.caption(1, FromHour)), "07");
  EXPECT_EQ(toUtf8(rig.caption(5, FromHour)), "07");
  // The other group waits for its own spinner.
  EXPECT_EQ(toUtf8(rig.caption(2, ToHour)), "0");
}

TEST(SchoolHoursEditorTest, AnEmptyCaptionShowsItsDefault) {
  HoursRig rig;
  // Emptying all six captions of row 4 gives back the default row, both in the options and in the
  // link text.
  for (int cell = 0; cell < kSchoolHoursFieldCount; ++cell) rig.editor.setCaption(4, cell, u"");
  EXPECT_EQ(rig.options.schoolHoursRow(4), defaultSchoolHoursRow());
  EXPECT_EQ(toUtf8(rig.link.timeSchool[4]), "12:00 PM  -  08:00 AM");
}

}  // namespace
}  // namespace kelvane::options
