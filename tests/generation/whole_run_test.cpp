/*
 * Generates schools from plans, arranges each in its own ArrangementWorld until the engine reports
 * a result, and checks the finished grid. Running the same plan and quality twice must give the
 * same lesson text in every cell. Each listed plan must end without clashing cells or rows over
 * their share. The grid scan's placed total must also match both the host's placed count and its
 * lessons left.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "grid_scan.h"
#include "school_generator.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;

// A school loaded into a world of its own and arranged to its result.
struct ArrangedSchool : ArrangementWorld {
  ArrangedSchool(const tools::SchoolPlan& plan, int quality) {
    load(tools::generateSchool(plan));
    settings.selectArrangeQuality(quality);
    started = engine().StartArrangement() == generation::StartOutcome::Started;
    // runUntilResult is called only once the arrangement has started; otherwise finished stays
    // false, and the tests assert on it.
    finished = started && runUntilResult();
  }

  std::vector<std::u16string> cellTexts() const {
    std::vector<std::u16string> texts;
    for (const grid::GridCell& cell : grid.cells()) texts.push_back(cell.lessonText);
    return texts;
  }

  bool started = false;
  bool finished = false;
};

TEST(WholeRunTest, TheSameSchoolAndSeedGiveTheSameGrid) {
  std::vector<std::u16string> first;
  {
    ArrangedSchool school({9, 2, 6, 1, true}, 1);
    ASSERT_TRUE(school.finished);
    first = school.cellTexts();
  }
  ArrangedSchool again({9, 2, 6, 1, true}, 1);
  ASSERT_TRUE(again.finished);
  EXPECT_EQ(again.cellTexts(), first);
}

struct SchoolCase {
  const char* name;
  tools::SchoolPlan plan;
  int quality;
};

class GeneratedSchoolTest : public ::testing::TestWithParam<SchoolCase> {};

TEST_P(GeneratedSchoolTest, EndsWithAResultWithoutClashesOrRowsOverTheirShare) {
  ArrangedSchool school(GetParam().plan, GetParam().quality);
  ASSERT_TRUE(school.started);
  ASSERT_TRUE(school.finished);
  const tools::GridScan scan =
      tools::scanGrid(school.grid, school.teacherRegister, school.host.shapeShown);
  EXPECT_EQ(scan.clashingCells, 0);
  EXPECT_EQ(scan.rowsOverShare, 0);
  EXPECT_EQ(scan.placedTotal, school.host.placedTotal);
  // The declared total text is converted char by char into a std::string for std::stoi, which
  // throws on text that is not a number. The lessons left must equal that total less what the scan
  // found placed.
  EXPECT_EQ(school.host.lessonsLeft,
            std::stoi(std::string(school.teacherRegister.declaredTotalText().begin(),
                                  school.teacherRegister.declaredTotalText().end())) -
                scan.placedTotal);
}

INSTANTIATE_TEST_SUITE_P(Schools, GeneratedSchoolTest,
                         ::testing::Values(SchoolCase{"Classes18", {9, 2, 7, 1, false}, 0},
                                           SchoolCase{"Classes54Full", {9, 6, 7, 1, false}, 5},
                                           SchoolCase{"Classes54SixthFree", {9, 6, 7, 1, true}, 0},
                                           SchoolCase{
                                               "FivePeriodsTwoDaysOff", {9, 3, 5, 2, false}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvane::testing
