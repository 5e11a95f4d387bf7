#include <QDir>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/kelvane_program.h"
#include "common/clock.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"
#include "fakes/fake_settings_store.h"
#include "fakes/fake_startup_ports.h"
#include "mainwindow/ui/school1.h"
#include "options/timetable_document.h"
#include "startup/ui/form6.h"

using namespace kelvane;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Everything a whole program run needs from outside, on virtual time, with
// the data files the build generated in its program folder.
struct ProgramFixture {
  explicit ProgramFixture(const fs::path& root) : paths(root) {
    fs::remove_all(root);
    for (const char* file : {"Tabedit.swf", "Str00.DLL"}) {
      writeBytes(paths.programFolder() / "Data" / file,
                 readBytes(fs::path(KELVANE_BUILT_DATA) / file));
    }
  }

  ProgramPorts ports() {
    return {clock, settings, paths, messages, dateClock, fonts, display, instanceLock};
  }

  VirtualClock clock;
  testing::FakeSettingsStore settings;
  testing::FakePaths paths;
  testing::FakeMessagePort messages;
  FixedClock dateClock{LocalDateTime{2026, 12, 13, 9, 30, 0, 0}};
  testing::FakeFontLoader fonts;
  testing::FakeDisplayProbe display;
  testing::FakeSingleInstanceLock instanceLock;
};

}  // namespace

class KelvaneProgramTest : public QObject {
  Q_OBJECT

 private:
  fs::path m_root;

 private slots:
  // Under this program's own home folder: a fixed folder in the shared
  // temporary folder is cleared by any other copy of this test running.
  void initTestCase() { m_root = fs::path(qPrintable(QDir::homePath())) / "kelvane-program-test"; }
  void cleanupTestCase() { fs::remove_all(m_root); }

  void startsWithAHandedOverDocument() {
    ProgramFixture fixture(m_root);
    options::TimetableDocument document = options::emptyTimetableDocument();
    document.cellTexts[0] = u"كوردى";
    document.cellTexts[2267] = u"بيركارى";
    document.declaredTotal = u"2";
    document.rows.push_back({1, {u"ئازاد", u"كوردى", u"2", u"  [1]أ", std::u16string(72, u'0')}});
    const fs::path documentPath = m_root / "school.KUQ";
    writeBytes(documentPath, options::serialize(document).value());
    fixture.settings.write("Movra", "Settings", "Movra Path",
                           u"\"" + documentPath.u16string() + u"\"");

    KelvaneProgram program(fixture.ports());
    program.start();
    QVERIFY(!program.control().ending());
    QVERIFY(program.startUpWindow()->isVisible());
    QVERIFY(!program.mainWindow());

    // The start-up window's effect, its pause and its fifteen ticks, then the
    // main window's three seconds.
    fixture.clock.advance(3s);
    QVERIFY(program.mainWindow());
    QVERIFY(program.mainWindow()->isVisible());
    QVERIFY(!program.startUpWindow()->isVisible());
    QVERIFY(program.grid().lessonText(grid::CellIndex(0)) == u"كوردى");
    QVERIFY(program.grid().lessonText(grid::CellIndex(2267)) == u"بيركارى");
    QCOMPARE(program.teacherRegister().rowCount(), 1);
    QVERIFY(program.place().currentDocumentPath() == documentPath);
    QVERIFY(*fixture.settings.read("Movra", "Settings", "Movra Path") == u"");
    QVERIFY(!program.mainWindow()->isEnabled());

    fixture.clock.advance(4s);
    QVERIFY(program.mainWindow()->isEnabled());
    QVERIFY(fixture.messages.shown.empty());
    // The document was written back after the load, unchanged.
    QCOMPARE(readBytes(documentPath), options::serialize(document).value());
    QVERIFY(fs::exists(fixture.paths.userDataFolder() / "Data" / "ListData-1.HTA"));
  }

  void aMissingTableEndsWithTheChickErrorBox() {
    ProgramFixture fixture(m_root);
    fs::remove(fixture.paths.programFolder() / "Data" / "Tabedit.swf");

    KelvaneProgram program(fixture.ports());
    program.start();
    fixture.clock.advance(3s);
    QVERIFY(program.control().ending());
    QCOMPARE(program.control().exitCode(), 1);
    QCOMPARE(fixture.messages.shown.size(), size_t(1));
    QVERIFY(fixture.messages.shown.front().title == u"Chick error");
  }
};

QTEST_MAIN(KelvaneProgramTest)
#include "kelvane_program_test.moc"
