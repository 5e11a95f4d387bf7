#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arrangement_fixture.h"
#include "school_generator.h"

namespace kelvane::testing {
namespace {

using grid::CellIndex;

// A school loaded into a world of its own and arranged to its result.
struct ArrangedSchool : ArrangementWorld {
  ArrangedSchool(const tools::SchoolPlan& plan, int quality) {
    const options::TimetableDocument document = tools::generateSchool(plan);
    teacherRegister.replaceRows(document.rows);
    teacherRegister.setDeclaredTotalText(document.declaredTotal);
    teacherRegister.RecountEnteredTotal();
    host.shapeShown.periodsPerDay = plan.periodsPerDay;
    host.shapeShown.holidayCount = plan.daysOff;
    host.shapeShown.sectionsShown = plan.sections;
    settings.selectArrangeQuality(quality);
    started = engine().StartArrangement() == generation::StartOutcome::Started;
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

// What the grid holds, found without the engine: per row its lessons, per
// day-period the teachers of the shown cells.
struct PlainCheck {
  PlainCheck(const grid::TimetableGrid& grid, const reg::TeacherRegister& teacherRegister,
             const generation::ArrangementShape& shape) {
    std::map<std::u16string, int> rows;
    for (int r = teacherRegister.rowCount() - 1; r >= 0; --r) {
      rows[teacherRegister.row(r).classSubjectKey()] = r;
    }
    placed.assign(static_cast<std::size_t>(teacherRegister.rowCount()), 0);
    for (int dayPeriod = 0; dayPeriod < 42; ++dayPeriod) {
      std::map<std::u16string, int> teachers;
      for (int column = 0; column < grid::kCellsPerPeriod; ++column) {
        const CellIndex cell(dayPeriod * grid::kCellsPerPeriod + column);
        const std::u16string& text = grid.lessonText(cell);
        const auto found = rows.find(
            grid::cellClassKey(cell.column(), cell.section(), grid::GradeNaming::NineGrade) + text);
        if (text.empty() || found == rows.end()) continue;
        ++placed[static_cast<std::size_t>(found->second)];
        if (shape.cellShown(cell) && ++teachers[teacherRegister.row(found->second).teacher] == 2) {
          ++clashes;
        }
      }
    }
    for (int r = 0; r < teacherRegister.rowCount(); ++r) {
      const int share = std::stoi(
          std::string(teacherRegister.row(r).share.begin(), teacherRegister.row(r).share.end()));
      if (placed[static_cast<std::size_t>(r)] > share) ++rowsOverShare;
      total += placed[static_cast<std::size_t>(r)];
    }
  }

  std::vector<int> placed;
  int clashes = 0;
  int rowsOverShare = 0;
  int total = 0;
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
  const PlainCheck check(school.grid, school.teacherRegister, school.host.shapeShown);
  EXPECT_EQ(check.clashes, 0);
  EXPECT_EQ(check.rowsOverShare, 0);
  EXPECT_EQ(check.total, school.host.placedTotal);
  EXPECT_EQ(school.host.lessonsLeft,
            std::stoi(std::string(school.teacherRegister.declaredTotalText().begin(),
                                  school.teacherRegister.declaredTotalText().end())) -
                check.total);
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
