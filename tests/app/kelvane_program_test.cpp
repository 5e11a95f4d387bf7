#include <QtTest>

#include <filesystem>
#include <fstream>

#include "app/kelvane_program.h"
#include "app/school1.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_paths.h"

using namespace kelvane;
namespace fs = std::filesystem;

class KelvaneProgramTest : public QObject {
  Q_OBJECT

 private:
  fs::path m_root;

  // A program folder holding the table file with the given text, or none.
  testing::FakePaths programFolderWith(const std::optional<std::string>& table) {
    fs::remove_all(m_root);
    testing::FakePaths paths(m_root);
    fs::create_directories(paths.programFolder() / "Data");
    if (table) std::ofstream(paths.programFolder() / "Data" / "Tabedit.swf") << *table;
    return paths;
  }

 private slots:
  void initTestCase() {
    m_root = fs::path(qPrintable(QDir::tempPath())) / "kelvane-program-test";
  }
  void cleanupTestCase() { fs::remove_all(m_root); }

  void opensTheMainWindowWithTheShippedTable() {
    std::ifstream built(KELVANE_BUILT_TABEDIT, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(built)), {});
    QVERIFY(!text.empty());
    testing::FakePaths paths = programFolderWith(text);
    testing::FakeMessagePort messages;

    KelvaneProgram program(paths, messages);
    QVERIFY(program.start());
    QVERIFY(messages.shown.empty());
    School1* window = program.mainWindow();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window->size(), QSize(16635 / 15, 10890 / 15));
  }

  void aMissingOrDamagedTableEndsWithTheChickErrorBox_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("truncated") << true << QByteArray("0\r\n01\r\n10\r\n");
  }

  void aMissingOrDamagedTableEndsWithTheChickErrorBox() {
    QFETCH(bool, present);
    QFETCH(QByteArray, text);
    testing::FakePaths paths =
        programFolderWith(present ? std::optional(text.toStdString()) : std::nullopt);
    testing::FakeMessagePort messages;

    KelvaneProgram program(paths, messages);
    QVERIFY(!program.start());
    QVERIFY(!program.mainWindow());
    QCOMPARE(messages.shown.size(), size_t(1));
    const MessageBoxRequest& box = messages.shown.front();
    QVERIFY(box.title == u"Chick error");
    QVERIFY(box.text == u"Run-time Error '52':\r\n\r\nFile not Found");
    QCOMPARE(box.style, MessageStyleBase + 48);
  }
};

QTEST_MAIN(KelvaneProgramTest)
#include "kelvane_program_test.moc"
