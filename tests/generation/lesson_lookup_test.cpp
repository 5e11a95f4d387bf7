#include "register/lesson_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "generation/lesson_model.h"
#include "grid/cell_class_keys.h"
#include "grid/class_day_codes.h"
#include "grid/colors.h"
#include "mainwindow/cell_picking.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/day_labels.h"
#include "mainwindow/instruction_box.h"
#include "mainwindow/hand_tools_fixture.h"
#include "mainwindow/recount_fixture.h"

// The recount, the arrangement engine and cell picking read one grid against
// one register through the one lesson lookup, and so agree cell by cell.
namespace kelvane {
namespace {

using grid::CellIndex;
using mainwindow::testing::cellAt;
using mainwindow::testing::rowFor;

// Cell picking's chrome: nothing here presses its commands.
class NoChromeCommands final : public mainwindow::ChromeCommands {
 public:
  void cancelRearrangement() override {}
  void saveRequest() override {}
};

struct LessonCase {
  const char* name;
  CellIndex cell;
  std::u16string_view lesson;
  int row;     // the row the recount and the engine give the cell, -1 for none
  int keyRow;  // the row cell picking selects in the list, -1 for none
  std::u16string_view teacher;
  bool clash;
};

const LessonCase kCases[] = {
    // "Math 2" comes first and starts with the lesson: only the exact key is "Math".
    {"ExactKeyNotAPrefix", cellAt(0, 0, 0, 0), u"Math", 1, 1, u"Sara", false},
    {"OwnRowAlone", cellAt(0, 0, 1, 0), u"Art", 2, 2, u"Ali", false},
    {"LessonWithoutARow", cellAt(0, 0, 0, 1), u"Music", -1, -1, u"", false},
    // The first row with the key splits it otherwise: its subject is not the
    // lesson, so the lesson has no row and no teacher, yet the list shows it.
    {"KeyRowOfAnotherSubject", cellAt(0, 0, 2, 0), u"Physics", -1, 3, u"", false},
    {"SameTeacherTwiceInADayPeriod", cellAt(0, 1, 0, 0), u"Math 2", 0, 0, u"Ali", true},
    {"TheOtherCellOfTheClash", cellAt(0, 1, 1, 0), u"Art", 2, 2, u"Ali", true},
    {"EmptyTeacherNameClashesWithNothing", cellAt(0, 2, 3, 0), u"Draw", 5, 5, u"", false},
    {"EmptyTeacherNameAgain", cellAt(0, 2, 4, 0), u"Draw", 6, 6, u"", false},
};

class LessonLookupTest : public mainwindow::testing::RecountFixture {
 protected:
  LessonLookupTest() {
    teacherRegister.appendRow(rowFor(u"Ali", u"Math 2", u"3", 0, 0));
    teacherRegister.appendRow(rowFor(u"Sara", u"Math", u"3", 0, 0));
    teacherRegister.appendRow(rowFor(u"Ali", u"Art", u"2", 1, 0));
    reg::AssignmentRow split = rowFor(u"Hiwa", u"ysics", u"2", 2, 0);
    split.classText += u"Ph";
    teacherRegister.appendRow(split);
    teacherRegister.appendRow(rowFor(u"Dara", u"Physics", u"2", 2, 0));
    teacherRegister.appendRow(rowFor(u"", u"Draw", u"1", 3, 0));
    teacherRegister.appendRow(rowFor(u"", u"Draw", u"1", 4, 0));
    for (const LessonCase& c : kCases) grid.setLessonText(c.cell, c.lesson);
    recount->setSectionPanelShown([](int) { return true; });
  }

  grid::CellClassKeys keys;
};

TEST_F(LessonLookupTest, RecountEngineAndCellPickingReadEveryCellAlike) {
  runRecount();
  generation::LessonModel model(grid, teacherRegister, keys);
  model.attach(generation::ArrangementShape{});
  const grid::ClassDayCodes codes = grid::BuildClassDayCodes();
  mainwindow::testing::RecordingSwapTool swapTool;
  const mainwindow::DayLabels dayLabels;
  mainwindow::InstructionBox instructionBox;
  NoChromeCommands commands;
  mainwindow::ChromeLooks chrome({instructionBox, swapTool, commands});
  mainwindow::CellPicking picking({grid, teacherRegister, codes, keys, shape, picks, recountRequest,
                                   recount->rowList(), recount->status(), swapTool, dayLabels,
                                   chrome});

  for (const LessonCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The recount's captions and marks.
    const grid::GridCell& shown = grid.cell(c.cell);
    EXPECT_EQ(shown.teacherCaption, c.teacher);
    const bool marked = c.clash || c.teacher.empty();
    EXPECT_EQ(shown.labelColor, marked ? grid::ClashColor : grid::TeacherLabelColor);

    // The engine's integers.
    EXPECT_EQ(model.row(c.cell), c.row);
    EXPECT_EQ(model.keyRow(c.cell), c.keyRow);
    if (c.teacher.empty()) {
      EXPECT_EQ(model.teacher(c.cell), -1);
    } else {
      ASSERT_GE(model.teacher(c.cell), 0);
      EXPECT_EQ(model.teacherName(model.teacher(c.cell)), c.teacher);
    }
    EXPECT_EQ(model.clashes(c.cell), c.clash);

    // Cell picking's row in the list; a lesson without a key row leaves it.
    recount->rowList().select(0);
    picking.CellMouseUp(c.cell, mainwindow::CellControl::LessonBox);
    EXPECT_EQ(recount->rowList().selectedIndex(), c.keyRow + 1);
  }
}

TEST(TeacherDayPeriodCountsTest, OnlyStepsBetweenOneAndTwoChangeWhoClashes) {
  reg::TeacherDayPeriodCounts counts;
  counts.reset(2);
  EXPECT_FALSE(counts.add(5, 1, +1));
  EXPECT_TRUE(counts.add(5, 1, +1));
  EXPECT_FALSE(counts.add(5, 1, +1));
  EXPECT_EQ(counts.count(5, 1), 3);
  EXPECT_EQ(counts.duplicates(5), 1);
  EXPECT_EQ(counts.count(5, 0), 0);
  EXPECT_EQ(counts.duplicates(4), 0);
  EXPECT_FALSE(counts.add(5, 1, -1));
  EXPECT_TRUE(counts.add(5, 1, -1));
  EXPECT_EQ(counts.duplicates(5), 0);
}

}  // namespace
}  // namespace kelvane
