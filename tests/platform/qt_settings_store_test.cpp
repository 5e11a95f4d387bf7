#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include "platform/qt_paths.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_text.h"

using namespace kelvane;

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The test environment points the configuration folder into the build tree.
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
  }

  void valuesSurviveAFreshStoreAndStayPerApplication() {
    {
      QtSettingsStore store;
      store.write("Velmorane", "Settings", "Inshaa", u"بهڵێ ڵۆ");
      store.write("Movra", "Settings", "Movra Path", u"\"/tmp/a b.KUQ\"");
    }
    QtSettingsStore store;
    QCOMPARE(toQString(*store.read("Velmorane", "Settings", "Inshaa")), u"بهڵێ ڵۆ"_qs);
    QCOMPARE(toQString(*store.read("Movra", "Settings", "Movra Path")), u"\"/tmp/a b.KUQ\""_qs);
    QVERIFY(!store.read("Movra", "Settings", "Inshaa"));
    QVERIFY(!store.read("Velmorane", "Other", "Inshaa"));

    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(QFile::exists(config + u"/Velmorane.ini"_qs));
    QVERIFY(QFile::exists(config + u"/Movra.ini"_qs));
  }

  void emptyValueIsKeptApartFromAMissingKey() {
    QtSettingsStore store;
    store.write("Velmorane", "Settings", "Option-1", u"");
    QCOMPARE(toQString(GetSetting(store, "Velmorane", "Settings", "Option-1", u"0")), QString());
    store.remove("Velmorane", "Settings", "Option-1");
    QCOMPARE(toQString(GetSetting(store, "Velmorane", "Settings", "Option-1", u"0")), u"0"_qs);
  }

  void pathsComeFromTheExecutableAndTheDataHome() {
    QtPaths paths;
    QCOMPARE(pathToQString(paths.programFolder()), QCoreApplication::applicationDirPath());
    QCOMPARE(pathToQString(paths.userDataFolder()),
             qEnvironmentVariable("XDG_DATA_HOME") + u"/Kelvane"_qs);
    QCOMPARE(pathToQString(paths.scratchDocumentPath()),
             qEnvironmentVariable("XDG_DATA_HOME") + u"/Kelvane/~DF1C.tmp"_qs);
  }
};

QTEST_MAIN(QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
