/*
 * Checks the recount that EngineRecount runs over the fixture's grid. The recount drops clashing
 * and surplus lessons, sets cell captions, colors and tooltips, and reports totals to the
 * fixture's host. Each test sets register rows, attaches them, types lesson texts into cells, runs
 * one recount and reads back the grid and the host's recorded values.
 */
#include "generation/engine_recount.h"

#include <gtest/gtest.h>

#include "arrangement_fixture.h"
#include "generation/arrangement_texts.h"
#include "grid/colors.h"
#include "grid/share_tooltip.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;

class EngineRecountTest : public RunContextFixture {
 protected:
  // Passes the free-period entry and 4. The surplus tests expect 4 back as the host's selected
  // row, while a run with no surplus reports -1.
  void recount() { generation::EngineRecount(context).run(generation::kFreePeriodEntry, 4); }

  // Cell of day row 0, the given period, section 0 and grade column.
  static CellIndex cellAt(int period, int column, int section = 0) {
    return CellIndex(0, period, section, grid::GradeColumn(column));
  }
};

// Sara has a and b in period 2 of grade columns 0 and 1. The column-0 cell is cleared and the
// column-1 cell keeps its lesson with a plain teacher caption, so the total counts b and c: 2.
TEST_F(EngineRecountTest, AClashLosesTheLowerCell) {
  setRows({rowFor(u"سارا", u"a", 3, 0, 0), rowFor(u"سارا", u"b", 3, 1, 0),
           rowFor(u"دارا", u"c", 3, 2, 0)});
  attach();
  grid.setLessonText(cellAt(2, 0), u"a");
  grid.setLessonText(cellAt(2, 1), u"b");
  grid.setLessonText(cellAt(2, 2), u"c");
  recount();
  EXPECT_EQ(grid.lessonText(cellAt(2, 0)), u"");
  EXPECT_EQ(grid.lessonText(cellAt(2, 1)), u"b");
  EXPECT_EQ(grid.cell(cellAt(2, 1)).teacherCaption, u"سارا");
  EXPECT_EQ(grid.cell(cellAt(2, 1)).labelColor, grid::TeacherLabelColor);
  EXPECT_FALSE(host.recountFlag);
  EXPECT_EQ(host.placedTotal, 2);
}

// With one section shown, section 1 is hidden, so Sara's two lessons in period 0 do not clash and
// both stay.
TEST_F(EngineRecountTest, ATwinInAHiddenSectionIsNoClash) {
  host.shapeShown.sectionsShown = 1;
  setRows({rowFor(u"سارا", u"a", 3, 0, 0), rowFor(u"سارا", u"b", 3, 0, 1),
           rowFor(u"دارا", u"c", 3, 2, 0)});
  attach();
  grid.setLessonText(cellAt(0, 0), u"a");
  grid.setLessonText(cellAt(0, 0, 1), u"b");
  recount();
  EXPECT_EQ(grid.lessonText(cellAt(0, 0)), u"a");
  EXPECT_EQ(grid.lessonText(cellAt(0, 0, 1)), u"b");
  EXPECT_EQ(host.placedTotal, 2);
}

struct SurplusCase {
  const char* name;
  int share;
  std::vector<bool> kept;  // the row's three cells, periods 0, 1, 2
};

class SurplusTest : public EngineRecountTest, public ::testing::WithParamInterface<SurplusCase> {};

// The row's three cells fill periods 0 to 2 of column 0. Cells above the share are cleared from
// period 1 onward, so the row's count ends equal to its share.
TEST_P(SurplusTest, ARowOverItsShareLosesItsSecondCellsAndKeepsItsFirst) {
  setRows({rowFor(u"سارا", u"a", GetParam().share, 0, 0), rowFor(u"دارا", u"b", 3, 1, 0),
           rowFor(u"ئاراس", u"c", 3, 2, 0)});
  attach();
  for (int period = 0; period < 3; ++period) grid.setLessonText(cellAt(period, 0), u"a");
  recount();
  for (int period = 0; period < 3; ++period) {
    EXPECT_EQ(grid.lessonText(cellAt(period, 0)).empty(),
              !GetParam().kept[static_cast<std::size_t>(period)])
        << period;
  }
  EXPECT_EQ(host.placedCounts[0], GetParam().share);
  EXPECT_EQ(host.selectedRow, 4);
}

// Share 2 with three cells clears period 1 only; share 1 clears periods 1 and 2.
INSTANTIATE_TEST_SUITE_P(Remaining, SurplusTest,
                         ::testing::Values(SurplusCase{"MinusOne", 2, {true, false, true}},
                                           SurplusCase{"MinusTwo", 1, {true, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRecountTest, ReportsTheCountsAndDerivesCaptionsAndTooltips) {
  setRows({rowFor(u"سارا", u"a", 5, 0, 0), rowFor(u"دارا", u"b", 3, 1, 0),
           rowFor(u"ئاراس", u"c", 2, 2, 0)});
  attach();
  grid.setLessonText(cellAt(0, 0), u"a");
  grid.setLessonText(cellAt(1, 0), u"a");
  grid.setLessonText(cellAt(0, 1), u"b");
  grid.setLessonText(cellAt(0, 2), u"nothing");
  grid.setLessonText(cellAt(1, 2), u"#####");
  grid.setTeacherCaption(cellAt(0, 2), u"stale");
  recount();
  EXPECT_EQ(host.placedTotal, 3);
  // Shares 5 + 3 + 2 = 10, and three lessons are placed (two a, one b), so 7 are left. "nothing"
  // matches no row and the blocked cell counts for no row.
  EXPECT_EQ(host.lessonsLeft, 7);
  EXPECT_EQ(host.placedCounts, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(host.freeEntryText, generation::kFreePeriodEntry);
  // The row-less cell loses its stale caption but keeps the lesson color, while the blocked cell
  // takes the blocked color.
  EXPECT_EQ(grid.cell(cellAt(0, 2)).teacherCaption, u"");
  EXPECT_EQ(grid.cell(cellAt(0, 2)).textBoxColor, grid::LessonColor);
  EXPECT_EQ(grid.cell(cellAt(1, 2)).textBoxColor, grid::BlockedColor);
  // The tooltip is the lead followed by the row's share, 5, and two spaces.
  EXPECT_EQ(grid.cell(cellAt(0, 0)).tooltip, std::u16string(grid::kShareTooltipLead) + u"5  ");
  EXPECT_EQ(grid.lessonText(cellAt(0, 2)), u"nothing") << "a lesson without a row stays";
  EXPECT_EQ(host.selectedRow, -1) << "no surplus, no selection";
}

}  // namespace
}  // namespace kelvane::testing
