#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <sys/stat.h>
#include <csignal>

// The built launcher, run as the user runs it: it hands a document to the
// built Kelvane, which opens that document. Kelvane keeps running afterwards;
// the test ends it by the process id its single-copy lock names.
class TervalonaEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      QDir(qEnvironmentVariable(variable)).removeRecursively();
    }
    QDir().mkpath(home() + u"/Desktop"_qs);
  }

  void cleanup() { endKelvane(); }

  void theLauncherHandsItsDocumentToKelvane() {
    const QString folder = home() + u"/خشتەکان/ساڵی 2026"_qs;
    QVERIFY(QDir().mkpath(folder));
    const QString document = folder + u"/school.KUQ"_qs;
    QVERIFY(QFile::copy(QStringLiteral(KELVANE_EMPTY_DOCUMENT), document));
    const ino_t original = inode(document);

    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing outside the test's own folders: no desktop session to mark the
    // shortcut trusted in, no display.
    environment.insert(u"PATH"_qs, home() + u"/no-programs"_qs);
    environment.remove(u"DISPLAY"_qs);
    environment.remove(u"WAYLAND_DISPLAY"_qs);
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral(TERVALONA), {document});
    QVERIFY(launcher.waitForFinished(30000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);

    const QString launcherFolder = QFileInfo(QStringLiteral(TERVALONA)).canonicalPath();
    QCOMPARE(movraSetting(u"Movra PathName"_qs), launcherFolder);
    QCOMPARE(movraSetting(u"Movra"_qs), launcherFolder.toUpper());
    QFile shortcut(home() + u"/Desktop/Tervalona.desktop"_qs);
    QVERIFY(shortcut.open(QIODevice::ReadOnly));
    const QString target = QFileInfo(QStringLiteral(TERVALONA)).canonicalFilePath();
    const QByteArray entry = shortcut.readAll();
    QVERIFY(entry.contains("\nExec=" + QFile::encodeName(target) + "\n"));
    QVERIFY(entry.contains("\nX-KDE-Shortcuts=Ctrl+Alt+T\n"));
    QVERIFY(shortcut.permissions().testFlag(QFileDevice::ExeUser));

    // Kelvane takes the document over, clears the hand-over and writes the
    // document back once it has read it.
    QTRY_VERIFY_WITH_TIMEOUT(movraSetting(u"Movra Path"_qs).isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(inode(document) != original, 30000);
    QVERIFY(kelvaneProcess() > 0);
  }

 private:
  static QString home() { return qEnvironmentVariable("HOME"); }

  static QString movraSetting(const QString& key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"Movra"_qs);
    return settings.value(u"Settings/"_qs + key).toString();
  }

  static ino_t inode(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_ino;
  }

  static QString lockFile() {
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/Kelvane.lock"_qs;
  }

  // The running Kelvane of this test: the process its lock names, when that
  // process is the built Kelvane.
  static pid_t kelvaneProcess() {
    QFile lock(lockFile());
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    const pid_t pid = static_cast<pid_t>(lock.readLine().trimmed().toLongLong());
    if (pid <= 0) return 0;
    const QString executable = QFile::symLinkTarget(u"/proc/%1/exe"_qs.arg(pid));
    if (executable != QFileInfo(QStringLiteral(KELVANE)).canonicalFilePath()) return 0;
    return pid;
  }

  static void endKelvane() {
    if (const pid_t pid = kelvaneProcess()) {
      ::kill(pid, SIGTERM);
      QTRY_VERIFY_WITH_TIMEOUT(kelvaneProcess() != pid, 10000);
    }
    QFile::remove(lockFile());
  }
};

QTEST_GUILESS_MAIN(TervalonaEndToEndTest)
#include "tervalona_end_to_end_test.moc"
