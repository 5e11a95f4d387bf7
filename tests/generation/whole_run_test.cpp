#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "arrangement_fixture.h"
#include "school_generator.h"

namespace kelvane::testing {
namespace {

class WholeRunTest : public ArrangementFixture {
 protected:
  void loadSchool(const tools::SchoolPlan& plan) {
    const options::TimetableDocument document = tools::generateSchool(plan);
    teacherRegister.replaceRows(document.rows);
    teacherRegister.setDeclaredTotalText(document.declaredTotal);
    teacherRegister.RecountEnteredTotal();
    host.shapeShown.periodsPerDay = plan.periodsPerDay;
    host.shapeShown.holidayCount = plan.daysOff;
    host.shapeShown.sectionsShown = plan.sections;
  }

  std::vector<std::u16string> cellTexts() const {
    std::vector<std::u16string> texts;
    for (const grid::GridCell& cell : grid.cells()) texts.push_back(cell.lessonText);
    return texts;
  }
};

TEST_F(WholeRunTest, AGenerated18ClassSchoolRunsToItsResult) {
  loadSchool({9, 2, 7, 1, false});
  settings.selectArrangeQuality(0);
  ASSERT_EQ(engine().StartArrangement(), generation::StartOutcome::Started);
  EXPECT_TRUE(runUntilResult());
  std::printf("left %d placed %d virtual %.1f s\n", host.lessonsLeft, host.placedTotal,
              static_cast<double>(driver.now().count()) / 1e6);
}

TEST_F(WholeRunTest, AGenerated54ClassSchoolEndsWithAResult) {
  loadSchool({9, 6, 7, 1, false});
  settings.selectArrangeQuality(5);
  ASSERT_EQ(engine().StartArrangement(), generation::StartOutcome::Started);
  EXPECT_TRUE(runUntilResult());
  std::printf("left %d placed %d virtual %.1f s\n", host.lessonsLeft, host.placedTotal,
              static_cast<double>(driver.now().count()) / 1e6);
}

}  // namespace
}  // namespace kelvane::testing
