/*
 * Checks that `QtSettingsStore` keeps values across store objects, in one ini file per application
 * under `XDG_CONFIG_HOME`. It also checks that non-UTF-8 system names come back byte for byte, and
 * that an empty value differs from a missing key. A last check covers how `QtPaths` builds its
 * folders from the executable and `XDG_DATA_HOME`. `initTestCase` wipes the configuration folder
 * first, so no test reads values left from an earlier run.
 */
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "common/utf8.h"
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
    // Without this wipe, values written by an earlier run could make the missing-key checks fail.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
  }

  void valuesSurviveAFreshStoreAndStayPerApplication() {
    {
      // The inner block destroys this store before the next one is built, so the reads below go
      // through a fresh object.
      QtSettingsStore store;
      store.write("Velmorane", "Settings", "Inshaa", u"بهڵێ ڵۆ");
      store.write("Movra", "Settings", "Movra Path", u"\"/tmp/a b.KUQ\"");
    }
    QtSettingsStore store;
    QCOMPARE(toQString(*store.read("Velmorane", "Settings", "Inshaa")), u"بهڵێ ڵۆ"_qs);
    QCOMPARE(toQString(*store.read("Movra", "Settings", "Movra Path")), u"\"/tmp/a b.KUQ\""_qs);
    // A key is looked up per application and per section: the same key name under another
    // application or section reads as absent.
    QVERIFY(!store.read("Movra", "Settings", "Inshaa"));
    QVERIFY(!store.read("Velmorane", "Other", "Inshaa"));

    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(QFile::exists(config + u"/Velmorane.ini"_qs));
    QVERIFY(QFile::exists(config + u"/Movra.ini"_qs));
  }

  // A name that is no UTF-8 (خشته.KUQ in code page 1256 bytes) survives the
  // file byte for byte; a UTF-8 name is stored as the text earlier versions
  // stored and read.
  void anyNameTheSystemAllowsSurvivesTheFile() {
    const std::u16string oldName = fromSystemBytes("\"/srv/\xCE\xD4\xCA\xE5.KUQ\"");
    const std::u16string name = u"\"/srv/خشته.KUQ\"";
    {
      QtSettingsStore store;
      store.write("Movra", "Settings", "Movra Path", oldName);
      store.write("Movra", "Settings", "Other", name);
    }
    // Read from a copy that no settings object of this process has seen.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // `QFile::copy` does not overwrite an existing file, so any copy left from an earlier run is
    // removed first.
    QFile::remove(config + u"/MovraCopy.ini"_qs);
    QVERIFY(QFile::copy(config + u"/Movra.ini"_qs, config + u"/MovraCopy.ini"_qs));
    QtSettingsStore store;
    QVERIFY(*store.read("MovraCopy", "Settings", "Movra Path") == oldName);
    QVERIFY(*store.read("MovraCopy", "Settings", "Other") == name);
    // A plain `QSettings` reader must see the UTF-8 name as an ordinary string value, so files
    // stay readable without this store.
    QSettings earlier(config + u"/MovraCopy.ini"_qs, QSettings::IniFormat);
    QCOMPARE(earlier.value(u"Settings/Other"_qs), QVariant(toQString(name)));
  }

  void emptyValueIsKeptApartFromAMissingKey() {
    QtSettingsStore store;
    store.write("Velmorane", "Settings", "Option-1", u"");
    // An empty stored value comes back as empty text, not the default `0`. The default appears
    // only after `remove` deletes the key.
    QCOMPARE(toQString(GetSetting(store, "Velmorane", "Settings", "Option-1", u"0")), QString());
    store.remove("Velmorane", "Settings", "Option-1");
    QCOMPARE(toQString(GetSetting(store, "Velmorane", "Settings", "Option-1", u"0")), u"0"_qs);
  }

  void pathsComeFromTheExecutableAndTheDataHome() {
    QtPaths paths;
    QCOMPARE(pathToQString(paths.programFolder()), QCoreApplication::applicationDirPath());
    QCOMPARE(pathToQString(paths.userDataFolder()),
             qEnvironmentVariable("XDG_DATA_HOME") + u"/Kelvane"_qs);
    // The scratch document sits directly in the user data folder, so both paths share the
    // `XDG_DATA_HOME` plus `/Kelvane` root.
    QCOMPARE(pathToQString(paths.scratchDocumentPath()),
             qEnvironmentVariable("XDG_DATA_HOME") + u"/Kelvane/~DF1C.tmp"_qs);
  }
};

QTEST_MAIN(QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
