/*
 * Checks the snapshot that the rig's host takes from the real grid, register, options and picks,
 * and the per-class totals captions built from register rows. A clash mark comes from the cell's
 * label colour, and both phases of the blink count. Blocked cells come out blank only in the copy,
 * and the register's totals come out as shown texts.
 */
#include "printing/print_snapshot.h"

#include <gtest/gtest.h>

#include "printing_rig.h"

namespace kelvane::printing {
namespace {

using testing::PrintingRig;

const grid::CellIndex kCell(2, 3, 1, grid::GradeColumn(4));

struct LabelCase {
  const char* name;
  grid::Color labelColor;
  bool clash;
};

class ClashMarkTest : public ::testing::TestWithParam<LabelCase> {};

// The host builds a new snapshot on each call, so the colour just set is what gets read.
TEST_P(ClashMarkTest, EitherPhaseOfTheBlinkMarksAClash) {
  PrintingRig rig;
  rig.grid.setLabelColor(kCell, GetParam().labelColor);
  EXPECT_EQ(rig.host.snapshot().cell(kCell).clash, GetParam().clash);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ClashMarkTest,
    ::testing::Values(LabelCase{"Red", grid::ClashColor, true},
                      LabelCase{"OtherBlinkPhase", grid::ClashBlinkColor, true},
                      LabelCase{"Normal", grid::TeacherLabelColor, false},
                      LabelCase{"Selected", grid::SelectedColor, false}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(PrintSnapshotTest, CopiesTheSchoolWithBlockedCellsBlank) {
  PrintingRig rig;
  rig.grid.setLessonText(kCell, grid::kBlockedText);
  const grid::CellIndex taught(0, 0, 0, grid::GradeColumn(0));
  rig.grid.setLessonText(taught, u"كوردى");
  rig.grid.setTeacherCaption(taught, u"سارا");
  rig.teacherRegister.appendRow({u"سارا", u"كوردى", u"4", u"  [1]أ", testing::classMask({1})});
  rig.teacherRegister.setDeclaredTotalText(u"0036");
  rig.picks.setTicked(grid::ClassSlot(3), false);

  const PrintSnapshot snapshot = rig.host.snapshot();
  // Only the copy is blanked; the next line checks that the grid still holds its blocked text.
  EXPECT_TRUE(snapshot.cell(kCell).lessonText.empty());
  EXPECT_EQ(rig.grid.lessonText(kCell), grid::kBlockedText);
  EXPECT_EQ(snapshot.cell(taught), (PrintCell{u"كوردى", u"سارا", false}));
  ASSERT_EQ(snapshot.rows.size(), 1u);
  // The declared total loses its leading zeros: "0036" becomes "36".
  EXPECT_EQ(snapshot.declaredTotal, u"36");
  // The entered total is the sum of the register's shares, here the one row's 4.
  EXPECT_EQ(snapshot.enteredTotal, u"4");
  EXPECT_TRUE(snapshot.picked(grid::ClassSlot(1)));
  EXPECT_FALSE(snapshot.picked(grid::ClassSlot(3)));
  EXPECT_EQ(snapshot.schoolName, u"ئازادى");
  // 7 periods a day times 7 days less the one holiday: 7 x 6 = 42.
  EXPECT_EQ(snapshot.weeklyLessonLimit(), 42);
  EXPECT_EQ(snapshot.firstPrintedDay(), 0);
}

TEST(ClassTotalCaptionsTest, UntaughtClassSectionsReadTwoDashes) {
  const std::vector<reg::AssignmentRow> rows = {{u"A", u"x", u"4", u"", testing::classMask({1, 2})},
                                                {u"B", u"y", u"0", u"", testing::classMask({3})},
                                                {u"C", u"z", u"12", u"", testing::classMask({1})}};
  // Caption 0 is slot 1: A's 4 plus C's 12 gives 16. Slot 2 has only A's 4, slot 3 only B's 0, and
  // slot 4 is ticked by no row.
  const ClassTotalCaptions captions = classTotalCaptions(rows);
  EXPECT_EQ(captions[0], u"16");
  EXPECT_EQ(captions[1], u"4");
  EXPECT_EQ(captions[2], u"0");  // taught, with a share of nought
  EXPECT_EQ(captions[3], u"--");
}

}  // namespace
}  // namespace kelvane::printing
