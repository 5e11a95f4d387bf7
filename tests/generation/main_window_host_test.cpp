#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "common/message_boxes.h"
#include "common/text_files.h"
#include "common/text_value.h"
#include "generation/arrangement_engine.h"
#include "generation/grid_snapshot_file.h"
#include "generation/main_window_host.h"
#include "grid_scan.h"
#include "headless_arranger.h"
#include "mainwindow/main_window_fixture.h"
#include "register/register_window_model.h"
#include "school_generator.h"

namespace kelvane::generation {
namespace {

using namespace std::chrono_literals;

constexpr tools::SchoolPlan kSmallSchool{3, 2, 6, 1, false, 24};

// The main window's core loaded with a document, the register window's
// model, and an arrangement engine that reaches them through the host.
class MainWindowHostTest : public mainwindow::testing::MainWindowFixture {
 protected:
  void loadSchool(const options::TimetableDocument& document) {
    m_document = document;
    installPermutationTable();
    // The start-up makes the data folder the snapshot goes to.
    std::filesystem::create_directories(m_state.paths.userDataFolder() / "Data");
    writeDocument(namedDocument(), options::serialize(document).value());
    m_state.place.setCurrentDocumentPath(namedDocument());
    ASSERT_TRUE(load());
    // The start-up steps, the first recount and the day panels.
    advance(7s);
    m_engine = std::make_unique<ArrangementEngine>(
        ArrangementPorts{m_state.scheduler, m_random, m_clock, m_state.messageBoxes, m_state.paths,
                         host},
        ArrangementDocument{m_state.grid, setup().L2(), m_mainWindow.recount().keys(),
                            *setup().permutationTable(), m_state.teacherRegister,
                            m_state.registerForm, registerWindow.settings(),
                            registerWindow.summary(), m_sorter});
  }

  // Runs the timers one due time after the other until done() or the limit.
  template <typename Done>
  bool runUntil(Done done, std::chrono::seconds limit = 100000s) {
    VirtualClock& clock = m_state.clock;
    const Instant end = clock.now() + limit;
    while (!done() && clock.nextWake() && *clock.nextWake() <= end) {
      clock.advance(*clock.nextWake() - clock.now());
    }
    return done();
  }

  // A reader of the grid that knows nothing of the engine.
  tools::GridScan scan() const {
    return tools::scanGrid(m_state.grid, m_state.teacherRegister,
                           tools::shapeFor(m_document.options));
  }

  options::TimetableDocument m_document;
  reg::OfflineConnectivity connectivity;
  reg::RegisterWindowModel registerWindow{
      {m_state.teacherRegister, m_state.registerForm, m_sorter, m_state.grid, m_state.scheduler,
       m_state.messageBoxes, m_state.paths, m_settings, connectivity, m_mainWindow.shape()},
      m_mainWindow.registerLink()};
  int caretResets = 0;
  MainWindowArrangementHost host{m_mainWindow, registerWindow, m_saver,
                                 MainWindowViewHooks{[this] { ++caretResets; }}};
  std::unique_ptr<ArrangementEngine> m_engine;
};

TEST_F(MainWindowHostTest, TheShapeIsTheOneTheDocumentsOptionsGive) {
  const options::TimetableDocument document = tools::generateSchool({9, 3, 5, 2, false, 24});
  loadSchool(document);
  ArrangementShape expected = tools::shapeFor(document.options);
  ArrangementShape shape = host.shape();
  // The day headers are the main window's own, re-captioned for the days off.
  for (int day = 0; day < grid::kDayCount; ++day) {
    EXPECT_EQ(shape.dayCaptions[static_cast<std::size_t>(day)],
              m_mainWindow.dayLabels().Lab(day + 1));
  }
  shape.dayCaptions = expected.dayCaptions;
  EXPECT_EQ(shape, expected);
  EXPECT_EQ(shape.sectionsShown, 3);
  EXPECT_EQ(shape.holidayCount, 2);
}

// A run starts every column's re-arrangement walk afresh.
TEST_F(MainWindowHostTest, ARunResetsTheReArrangementsSearchDirections) {
  mainwindow::RearrangementState& rearrangement = m_mainWindow.rearrangement();
  const bool firstWalk = rearrangement.takeDirection(4);
  ASSERT_NE(rearrangement.takeDirection(4), firstWalk);
  host.resetColumnSearchDirections();
  EXPECT_EQ(rearrangement.takeDirection(4), firstWalk);
}

// An engine recount's counts become the row list's lines and the totals,
// with the entry the pass names as item 0.
TEST_F(MainWindowHostTest, AnEngineRecountFillsTheRowListAndTheTotals) {
  loadSchool(tools::generateSchool(kSmallSchool));
  const int rowCount = m_state.teacherRegister.rowCount();
  std::vector<int> placed(static_cast<std::size_t>(rowCount), 0);
  placed[0] = 1;
  placed[2] = 3;
  const std::vector<int> changed{0, 2};
  RecountReport report;
  report.placedCounts = placed;
  report.changedRows = changed;
  report.placedTotal = 4;
  report.freeEntryText = u"[ فراغ ]";
  host.showRecount(report);

  const mainwindow::RowStatusList& rows = m_mainWindow.recount().rowList();
  ASSERT_EQ(rows.count(), rowCount + 1);
  EXPECT_EQ(rows.item(0), u"\u001C[ فراغ ]");
  for (int k = 0; k < rowCount; ++k) {
    const int share = static_cast<int>(m_state.teacherRegister.row(k).share());
    EXPECT_EQ(rows.remaining(k + 1), share - placed[static_cast<std::size_t>(k)]) << k;
  }
  const mainwindow::StatusTotals& status = m_mainWindow.recount().status();
  EXPECT_EQ(status.PlacedTotal(), 4);
  const long long declared = valueOfText(m_state.teacherRegister.declaredTotalText());
  EXPECT_EQ(status.lessonsLeft(), declared - 4);
}

TEST_F(MainWindowHostTest, ARunDrivesTheMainWindowAndHandsItBack) {
  loadSchool(tools::generateSchool(kSmallSchool));
  ASSERT_TRUE(registerWindow.commands().OpenRegister());
  EXPECT_FALSE(m_mainWindow.window().documentCaptionEnabled());
  m_mainWindow.rowListPicking().setCheck1(true);
  m_state.messagePort.answers = {message_result::kYes};

  ASSERT_EQ(m_engine->StartArrangement(), StartOutcome::Started);
  // The start enables the document caption and the command labels again.
  EXPECT_TRUE(m_mainWindow.window().documentCaptionEnabled());
  EXPECT_FALSE(registerWindow.commands().shown());
  EXPECT_FALSE(m_mainWindow.rowListPicking().Check1());
  ASSERT_TRUE(runUntil([&] { return m_engine->form0().elapsedVisible(); }));

  // The result shows in the main window: the row list's counts and the
  // totals are what the grid holds; the main window does not recount while
  // the progress window stays open.
  const tools::GridScan grid = scan();
  EXPECT_EQ(grid.clashingCells, 0);
  const mainwindow::RowStatusList& rows = m_mainWindow.recount().rowList();
  ASSERT_EQ(rows.count(), m_state.teacherRegister.rowCount() + 1);
  for (int k = 0; k < m_state.teacherRegister.rowCount(); ++k) {
    const int share = static_cast<int>(m_state.teacherRegister.row(k).share());
    EXPECT_EQ(rows.remaining(k + 1), share - grid.placed[static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_EQ(m_mainWindow.recount().status().PlacedTotal(), grid.placedTotal);
  EXPECT_FALSE(m_mainWindow.recountRequest().flag());
  EXPECT_EQ(m_mainWindow.recountRequest().countdown(), 1);

  m_engine->CancelArrangement();
  EXPECT_EQ(caretResets, 1);
  EXPECT_EQ(m_mainWindow.layout().VScroll1().value, 0);
  ASSERT_TRUE(runUntil([&] { return !m_engine->form0().loaded(); }, 10s));
  EXPECT_TRUE(m_mainWindow.recount().status().P12Visible());
  advance(2s);

  // Handed back: the recount armed again, the periods past the day's last
  // blocked, the document saved and the snapshot written.
  EXPECT_TRUE(m_mainWindow.recountRequest().flag());
  for (int day = 1; day < grid::kDayCount; ++day) {
    const grid::CellIndex lastPeriod(day * grid::kCellsPerDay + 6 * grid::kCellsPerPeriod);
    EXPECT_EQ(m_state.grid.lessonText(lastPeriod), u"#####") << day;
  }
  EXPECT_FALSE(writtenPaths.empty());
  const auto snapshot =
      readFileBytes(gridSnapshotPath(m_state.paths, registerWindow.form().snapshotFileNumber()));
  ASSERT_TRUE(snapshot.ok());
  EXPECT_EQ(snapshot.value(), gridSnapshotBytes(m_state.grid).value());
  EXPECT_FALSE(m_engine->running());
}

}  // namespace
}  // namespace kelvane::generation
