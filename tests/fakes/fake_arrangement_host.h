/*
 * Stands in for the main window during an arrangement run. Most overrides only store their
 * argument in a public field or bump a counter, so a test can assert what the run asked for.
 * shape() returns shapeShown, which the test may edit, and gridScroll reports the bar that
 * setGridScroll moves. applySchoolRule has a real effect: it runs grid::ApplySchoolRule on the
 * grid and codes given to the constructor. Both are held by reference and must outlive the host.
 */
#pragma once

#include <string>
#include <vector>

#include "generation/arrangement_host.h"
#include "grid/class_day_codes.h"
#include "grid/school_rule.h"
#include "grid/timetable_grid.h"

namespace kelvane::testing {

// A main window for arrangement runs: keeps what the run tells it, counts
// the one-shot requests, scrolls a bar of its own and runs the blocking rule
// on the grid it is given.
class FakeArrangementHost final : public generation::ArrangementHost {
 public:
  FakeArrangementHost(grid::TimetableGrid& grid, const grid::ClassDayCodes& codes)
      : m_grid(grid), m_codes(codes) {
    // Captions the days "day 1", "day 2" and so on, each digit made by offsetting from '1'.
    for (int day = 0; day < grid::kDayCount; ++day) {
      shapeShown.dayCaptions[static_cast<std::size_t>(day)] =
          u"day " + std::u16string(1, static_cast<char16_t>(u'1' + day));
    }
  }

  generation::ArrangementShape shape() const override { return shapeShown; }
  void setRecountFlag(bool on) override { recountFlag = on; }
  void setRecountCountdown(int ticks) override { recountCountdown = ticks; }
  void setTickCount(int ticks) override { tickCount = ticks; }
  void resetColumnSearchDirections() override { ++columnDirectionResets; }
  void untickTeacherLessonsBox() override { teacherLessonsBoxTicked = false; }
  void selectRow(int listIndex) override { selectedRow = listIndex; }
  void showRecount(const generation::RecountReport& report) override {
    ++recounts;
    // Copies the report's counts into its own vector, replacing those of any earlier recount.
    placedCounts.assign(report.placedCounts.begin(), report.placedCounts.end());
    placedTotal = report.placedTotal;
    lessonsLeft = report.lessonsLeft;
    freeEntryText = report.freeEntryText;
  }
  void requestSave() override { ++saveRequests; }
  generation::ScrollBarPosition gridScroll() const override { return scroll; }
  void setGridScroll(int value) override { scroll.value = value; }
  void prepareMainWindowForRun() override { ++preparations; }
  void hideRegisterWindow() override { registerWindowShown = false; }
  void resetCellCarets() override { ++caretResets; }
  void applySchoolRule() override {
    ++schoolRuleRuns;
    // Takes periods and holidays from shapeShown, so a test that edits the shape changes what the
    // rule blocks.
    grid::ApplySchoolRule(m_grid, m_codes, shapeShown.periodsPerDay, shapeShown.holidayCount,
                          false);
  }
  void handBackMainWindow() override { ++handBacks; }
  int snapshotFileNumber() const override { return snapshotNumber; }

  generation::ArrangementShape shapeShown;
  bool recountFlag = true;
  int recountCountdown = 0;
  int tickCount = 0;
  int columnDirectionResets = 0;
  bool teacherLessonsBoxTicked = true;
  int selectedRow = -1;
  int recounts = 0;
  std::vector<int> placedCounts;
  int placedTotal = 0;
  int lessonsLeft = 0;
  std::u16string freeEntryText;
  int saveRequests = 0;
  // setGridScroll changes only value, so the second member keeps what is set here.
  generation::ScrollBarPosition scroll{0, 1971};
  int preparations = 0;
  bool registerWindowShown = true;
  int caretResets = 0;
  int schoolRuleRuns = 0;
  int handBacks = 0;
  int snapshotNumber = 0;

 private:
  grid::TimetableGrid& m_grid;
  const grid::ClassDayCodes& m_codes;
};

}  // namespace kelvane::testing
