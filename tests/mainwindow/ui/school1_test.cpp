#include "mainwindow/ui/school1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/clock.h"
#include "common/message_boxes.h"
#include "common/random.h"
#include "common/scheduler.h"
#include "common/text_files.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_program_control.h"
#include "fakes/fake_settings_store.h"
#include "grid/cell_class_keys.h"
#include "grid/colors.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "mainwindow/hand_placement.h"
#include "mainwindow/main_window.h"
#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/grid_view.h"
#include "mainwindow/ui/row_status_list_view.h"
#include "options/document_place.h"
#include "options/document_saver.h"
#include "options/school_options.h"
#include "platform/qt_text.h"
#include "register/register_form.h"
#include "register/register_sorter.h"
#include "register/teacher_register.h"

using namespace kelvane;
using namespace kelvane::mainwindow::ui;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The objects the program builds around its main window, on virtual time.
struct Program {
  explicit Program(const fs::path& root, const std::vector<reg::AssignmentRow>& rows = {})
      : paths(root) {
    writeText(paths.programFolder() / "Data" / "Tabedit.swf",
              grid::permutationTableFileText(grid::generatePermutationTable()));
    for (const reg::AssignmentRow& row : rows) teacherRegister.appendRow(row);
    // A document of the empty program, under a name.
    place.setCurrentDocumentPath(root / "school.KUQ");
    writeText(
        place.currentDocumentPath(),
        options::serialize(options::captureDocument({grid, teacherRegister, options})).value());
  }

  bool load() { return mainWindow.setup().Form_Load(1920 * 15, 1080 * 15); }

  VirtualClock clock;
  Scheduler scheduler{clock};
  testing::FakePaths paths;
  testing::FakeMessagePort messagePort;
  MessageBoxes messageBoxes{messagePort};
  testing::FakeSettingsStore settings;
  FixedClock today{{2024, 3, 5}};
  testing::FakeProgramControl control{&scheduler};
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  reg::RegisterForm registerForm{teacherRegister};
  options::SchoolOptions options;
  options::DocumentPlace place{paths.scratchDocumentPath()};
  int writes = 0;
  bool failWrites = false;
  options::DocumentSaver saver{scheduler,
                               place,
                               {grid, teacherRegister, options},
                               messageBoxes,
                               [this](const fs::path& path, std::string_view bytes) -> Status {
                                 ++writes;
                                 if (failWrites) return Error{"disk full"};
                                 return writeFileAtomically(path, bytes);
                               }};
  reg::RegisterSorter sorter{teacherRegister, registerForm, scheduler, grid};
  FixedSeedRandom random{3};
  mainwindow::MainWindow mainWindow{{scheduler, settings, paths, today, messageBoxes, control},
                                    random,
                                    {grid, teacherRegister, registerForm, options, place, saver}};
  School1 window{MainWindowViewParts{mainWindow, place, grid, teacherRegister, messageBoxes}};
};

}  // namespace

class School1Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<Program>(toPath(m_dir->path()));
  }
  void cleanup() {
    m_program.reset();
    m_dir.reset();
  }

  void isAFramelessRightToLeftWindow() {
    School1& window = m_program->window;
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window.size(), QSize(16635 / 15, 10890 / 15));
    QVERIFY(window.gridView() && window.gridView()->parentWidget() == window.gridArea());
  }

  void showsItselfDisabledAndBusyUntilTheSetUpCallsItUsable() {
    School1& window = m_program->window;
    QVERIFY(!window.isVisible());
    QVERIFY(m_program->load());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::BusyCursor);
    const auto* caption = window.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(caption);
    QCOMPARE(caption->text(),
             QStringLiteral(" ") + pathToQString(m_program->place.currentDocumentPath()));

    m_program->clock.advance(1ms);
    QVERIFY(!window.isEnabled());
    m_program->clock.advance(3000ms);
    QVERIFY(window.isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
  }

  void aClickedCellTakesTheLessonOfADoubleClickedRow() {
    // Two rows of the first class-section; the list picks the first at the start.
    const std::u16string key =
        grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade);
    std::vector<reg::AssignmentRow> rows = {
        {u"ئازاد", u"بيركارى", u"3", key, std::u16string(72, u'0')},
        {u"هيوا", u"كوردى", u"2", key, std::u16string(72, u'0')}};
    for (reg::AssignmentRow& row : rows) row.classMask[0] = u'1';
    m_program.reset();
    m_program = std::make_unique<Program>(toPath(m_dir->path()), rows);
    usableWindow();
    School1& window = m_program->window;
    const grid::CellIndex cell(0, 0, 0, grid::GradeColumn(0));

    GridView& view = *window.gridView();
    const QRect box = view.cellRect(cell);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(m_program->mainWindow.picks().SelectedCell(), std::optional(cell));
    auto* status = window.findChild<QLabel*>(QStringLiteral("Label15"));
    QVERIFY(status && status->text().contains(QStringLiteral(u"وانهى 1")));

    RowStatusListView& list = *window.rowStatusList();
    const QRect item = list.visualRect(list.model()->index(2, 0));
    QVERIFY(!item.isEmpty());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(m_program->messagePort.shown.empty());
    QCOMPARE(m_program->grid.lessonText(cell), std::u16string(u"كوردى"));
    QCOMPARE(window.cellEditor()->lineEdit()->text(), QStringLiteral(u"كوردى"));
    QVERIFY(m_program->grid.cell(cell).teacherCaption.empty());

    m_program->clock.advance(500ms);
    QCOMPARE(m_program->grid.cell(cell).teacherCaption, std::u16string(u"هيوا"));
    auto* teacher = window.findChild<QLabel*>(QStringLiteral("La0"));
    QVERIFY(teacher && teacher->text() == QStringLiteral(u"هيوا"));
  }

  void theHandToolsForwardToTheCore() {
    const std::u16string key =
        grid::cellClassKey(grid::GradeColumn(0), 0, grid::GradeNaming::NineGrade);
    m_program.reset();
    m_program = std::make_unique<Program>(
        toPath(m_dir->path()), std::vector<reg::AssignmentRow>{
                                   {u"ئازاد", u"بيركارى", u"3", key, std::u16string(72, u'0')}});
    usableWindow();
    School1& window = m_program->window;

    auto* check1 = window.findChild<QCheckBox*>(QStringLiteral("Check1"));
    QVERIFY(check1);
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(m_program->mainWindow.rowListPicking().Check1());
    auto* instructions = window.findChild<QLabel*>(QStringLiteral("PP"));
    QVERIFY(instructions && instructions->isVisible());
    QVERIFY(!window.rowStatusList()->toolTip().isEmpty());

    auto* insert = window.findChild<QPushButton*>(QStringLiteral("Label16"));
    QVERIFY(insert);
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(m_program->messagePort.shown.size(), std::size_t{1});
    QVERIFY(m_program->messagePort.shown.front().text == mainwindow::kNoCellPickedMessage);

    // A click on a blocked cell's teacher label picks nothing.
    const grid::CellIndex blocked(2, 1, 0, grid::GradeColumn(0));
    m_program->grid.setLessonText(blocked, grid::kBlockedText);
    GridView& view = *window.gridView();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.teacherLabelRect(blocked).center());
    QVERIFY(!m_program->mainWindow.picks().SelectedCell());
    QCOMPARE(m_program->mainWindow.picks().LastClickedCell(), std::optional(blocked));
  }

  void label14RunsTheExitCommand() {
    usableWindow();
    auto* exit = m_program->window.findChild<QLabel*>(QStringLiteral("Label14"));
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("X"));
    const int writesBefore = m_program->writes;
    QTest::mouseClick(exit, Qt::LeftButton);
    QCOMPARE(m_program->control.endCount, 1);
    QCOMPARE(m_program->writes, writesBefore + 1);
    QVERIFY(m_program->settings.read("Velmorane", "Settings", "ListIndex").has_value());
  }

  void closingTheWindowWritesTheDocumentAndEnds() {
    usableWindow();
    writeText(m_program->paths.scratchDocumentPath(), "scratch\r\n");
    const int writesBefore = m_program->writes;
    QVERIFY(m_program->window.close());
    QCOMPARE(m_program->control.endCount, 1);
    QCOMPARE(m_program->writes, writesBefore + 1);
    QVERIFY(m_program->messagePort.shown.empty());
    QVERIFY(m_program->settings.read("Velmorane", "Settings", "FontSize").has_value());
    QVERIFY(!m_program->settings.read("Velmorane", "Settings", "ListIndex").has_value());
    QVERIFY(fs::exists(m_program->paths.scratchDocumentPath()));
  }

  void aWindowThatCannotWriteItsDocumentStaysOpen() {
    usableWindow();
    m_program->failWrites = true;
    QVERIFY(!m_program->window.close());
    QVERIFY(m_program->window.isVisible());
    QCOMPARE(m_program->control.endCount, 0);
  }

 private:
  void usableWindow() {
    QVERIFY(m_program->load());
    m_program->clock.advance(3001ms);
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
    QVERIFY(m_program->window.isEnabled());
  }

  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<Program> m_program;
};

QTEST_MAIN(School1Test)
#include "school1_test.moc"
