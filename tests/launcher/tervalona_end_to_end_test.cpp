#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The built launcher, run as the user runs it: it hands a document to the
// built Kelvane, which opens that document. Kelvane keeps running afterwards;
// the test ends it by the process id its single-copy lock names. Both built
// programs are also run under a file size limit.
class TervalonaEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
    // Removed by their bytes: a name that is no UTF-8 goes too.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      std::filesystem::remove_all(qgetenv(variable).toStdString());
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

    QVERIFY(runLauncher(QFile::encodeName(document).toStdString()));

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

  // A name in code page 1256 bytes (خشته.KUQ), as files copied from older
  // systems are named, reaches Kelvane byte for byte through the settings.
  void aDocumentNamedInAnOlderCodePageIsOpened() {
    const std::filesystem::path document =
        std::filesystem::path(QFile::encodeName(home()).toStdString()) / "\xCE\xD4\xCA\xE5.KUQ";
    std::filesystem::copy_file(KELVANE_EMPTY_DOCUMENT, document);
    const ino_t original = inode(document);

    QVERIFY(runLauncher(document.native()));

    QTRY_VERIFY_WITH_TIMEOUT(movraSetting(u"Movra Path"_qs).isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(inode(document) != original, 30000);
    QVERIFY(kelvaneProcess() > 0);
  }

  // Under a file size limit (ulimit -f) a write past it fails instead of
  // ending the program. Kelvane, started on its own with no scratch document,
  // copies the empty document into it at once, past the limit, and then ends
  // normally as a second copy (the test holds the single-copy lock).
  void kelvaneOutlivesAWritePastTheFileSizeLimit() {
    QLockFile runningCopy(lockFile());
    QVERIFY(runningCopy.tryLock(0));
    const QString scratch = qEnvironmentVariable("XDG_DATA_HOME") + u"/Kelvane/~DF1C.tmp"_qs;
    QFile::remove(scratch);
    QVERIFY(QFileInfo(QStringLiteral(KELVANE_EMPTY_DOCUMENT)).size() > kFileSizeLimit);

    const int status = runProgram(KELVANE, {}, kFileSizeLimit);

    QVERIFY2(WIFEXITED(status), qPrintable(u"ended by signal %1"_qs.arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFileInfo::exists(scratch));
  }

  // The launcher under a file size limit on its first run: its settings and
  // its shortcut cannot be written, and it still ends normally after its wait.
  void tervalonaOutlivesWritesPastTheFileSizeLimit() {
    QLockFile runningCopy(lockFile());  // the Kelvane it starts ends at once
    QVERIFY(runningCopy.tryLock(0));
    QFile::remove(home() + u"/Desktop/Tervalona.desktop"_qs);
    QSettings(QSettings::IniFormat, QSettings::UserScope, u"Movra"_qs).clear();

    const int status = runProgram(TERVALONA, {"/srv/school.KUQ"}, kFileSizeLimit);

    QVERIFY2(WIFEXITED(status), qPrintable(u"ended by signal %1"_qs.arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFileInfo::exists(home() + u"/Desktop/Tervalona.desktop"_qs));
  }

 private:
  // Less than the empty document, the launcher's shortcut and its settings.
  static constexpr qint64 kFileSizeLimit = 96;

  static QString home() { return qEnvironmentVariable("HOME"); }

  static QString movraSetting(const QString& key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"Movra"_qs);
    return settings.value(u"Settings/"_qs + key).toString();
  }

  static ino_t inode(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_ino;
  }
  static ino_t inode(const QString& path) { return inode(QFile::encodeName(path).toStdString()); }

  // Runs the built launcher on the document's name as the system gives it, byte for byte, with
  // nothing outside the test's own folders: no desktop session to mark the shortcut trusted
  // in, no display. True when it ended normally with exit code 0.
  static bool runLauncher(const std::string& document) {
    const int status = runProgram(TERVALONA, {document});
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Runs a built program with the arguments, as the user's session would start it but for the
  // test's own folders, no search path and no display, optionally under a file size limit, and
  // gives its wait status. The signals start as in a new session: none is ignored.
  static int runProgram(const std::string& program, const std::vector<std::string>& arguments,
                        std::optional<qint64> fileSizeLimit = std::nullopt) {
    const std::string path = "PATH=" + QFile::encodeName(home()).toStdString() + "/no-programs";
    std::vector<std::string> variables{path};
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view entry(*variable);
      if (!entry.starts_with("PATH=") && !entry.starts_with("DISPLAY=") &&
          !entry.starts_with("WAYLAND_DISPLAY=")) {
        variables.emplace_back(entry);
      }
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_DFL);
      if (fileSizeLimit) {
        const struct rlimit limit = {static_cast<rlim_t>(*fileSizeLimit),
                                     static_cast<rlim_t>(*fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
      }
      ::execve(argv[0], argv.data(), environment.data());
      ::_exit(127);
    }
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return status;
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
