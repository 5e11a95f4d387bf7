/*
 * Wires an arrangement engine to fakes and the register models so that runs need no window.
 * shapeFor and classGroupOf turn the option combos into the shape and class group a main window
 * would show. load fills the grid, register and options from a document and derives the host's
 * shape and scroll range. The engine is built on first use from the members, and advance,
 * runUntilResult and closeProgressWindow drive it on virtual time.
 */
#include "headless_arranger.h"

#include "grid/grid_captions.h"
#include "grid/grid_layout.h"
#include "options/document_saver.h"

namespace kelvane::tools {

grid::ClassGroup classGroupOf(const options::SchoolOptionValues& values) {
  // Combo indices start at 0 and groups at 1: index 2 gives group 3.
  return grid::ClassGroup(values.comboIndex(options::OptionCombo::ClassGroup) + 1);
}

generation::ArrangementShape shapeFor(const options::SchoolOptionValues& values) {
  generation::ArrangementShape shape;
  // Index 0 means three periods a day, so index 4 gives seven.
  shape.periodsPerDay = values.comboIndex(options::OptionCombo::PeriodsPerDay) + 3;
  shape.holidayCount = 0;
  // Only non-zero entries of holidayDays count as days off.
  for (const int day : values.holidayDays) shape.holidayCount += day != 0 ? 1 : 0;
  shape.sectionsShown = values.comboIndex(options::OptionCombo::SectionsPerGrade) + 1;
  const grid::ClassGroup group = classGroupOf(values);
  shape.naming = group.naming();
  for (int column = 0; column < grid::kColumnCount; ++column) {
    shape.columnShown[static_cast<std::size_t>(column)] = group.hasGradeRow(column);
  }
  for (int day = 0; day < grid::kDayCount; ++day) {
    shape.dayCaptions[static_cast<std::size_t>(day)] =
        grid::kDayHeaderCaptions[static_cast<std::size_t>(day)];
  }
  return shape;
}

namespace {

// The scroll bar's Max that the main window's layout gives the school, so
// that a run scrolls through the grid as far as it would in the program.
int scrollMaxFor(const options::SchoolOptionValues& values, int holidayCount) {
  grid::GridLayout layout;
  layout.applyBandTable(classGroupOf(values));
  layout.setSectionRows(
      grid::sectionRowsFor(values.comboIndex(options::OptionCombo::SectionsPerGrade) + 1));
  layout.applyScrollTable(holidayCount);
  return layout.VScroll1().max;
}

}  // namespace

int HostSchoolShape::WeeklyLessonLimit() const {
  return reg::WeeklyLessonLimit(m_host.shapeShown.periodsPerDay, m_host.shapeShown.holidayCount);
}

HeadlessArranger::HeadlessArranger(const std::filesystem::path& folder, std::uint64_t seed)
    : random(seed), paths(folder) {
  std::filesystem::create_directories(paths.userDataFolder() / "Data");
  settings.load();
  messages.answers.assign(8, message_result::kYes);
  // The main window's one-shot requests that a run starts: the recount
  // re-armed and the grid's layout rebuilt.
  scheduler.setHandler(TimerId::School1Timer10, [this] {
    host.recountFlag = true;
    host.recountCountdown = 1;
    // Setting the interval to 0 after the first firing makes each of these handlers run once per
    // arming.
    scheduler.setInterval(TimerId::School1Timer10, 0);
  });
  scheduler.setHandler(TimerId::School1Timer2,
                       [this] { scheduler.setInterval(TimerId::School1Timer2, 0); });
}

generation::ArrangementEngine& HeadlessArranger::engine() {
  // Built on the first call; later calls return the same engine.
  if (!m_engine) {
    m_engine = std::make_unique<generation::ArrangementEngine>(
        generation::ArrangementPorts{scheduler, random, wallClock, messageBoxes, paths, host},
        generation::ArrangementDocument{grid, codes, keys, table, teacherRegister, form, settings,
                                        summary, sorter});
  }
  return *m_engine;
}

void HeadlessArranger::load(const options::TimetableDocument& document) {
  teacherRegister.replaceRows(document.rows);
  teacherRegister.setDeclaredTotalText(document.declaredTotal);
  // Cell texts go in by index from 0, one cell per entry of the document.
  for (std::size_t k = 0; k < document.cellTexts.size(); ++k) {
    grid.setLessonText(grid::CellIndex(static_cast<int>(k)), document.cellTexts[k]);
  }
  // The entered total is recounted only after all rows are in.
  teacherRegister.RecountEnteredTotal();
  schoolOptions.apply(document.options);
  host.shapeShown = shapeFor(document.options);
  // The scroll range starts at 0 and needs the holiday count from the shape set just above, so
  // these two steps keep their order.
  host.scroll = {0, scrollMaxFor(document.options, host.shapeShown.holidayCount)};
  schoolShape.shownClassGroup = classGroupOf(document.options);
}

options::TimetableDocument HeadlessArranger::capture() const {
  return options::captureDocument({grid, teacherRegister, schoolOptions});
}

// toSpan truncates to whole microseconds: 1.5 seconds is 1,500,000.
void HeadlessArranger::advance(double seconds) { driver.advance(toSpan(seconds)); }

bool HeadlessArranger::runUntilResult(double limitSeconds) {
  return runUntil([this] { return engine().form0().elapsedVisible(); }, limitSeconds);
}

void HeadlessArranger::closeProgressWindow() {
  engine().CancelArrangement();
  // Waits at most ten virtual seconds for the progress window to unload; a timeout is not
  // reported.
  runUntil([this] { return !engine().form0().loaded(); }, 10);
  // The sort after the run and the re-armed recount.
  advance(1.5);
}

}  // namespace kelvane::tools
