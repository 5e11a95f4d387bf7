/*
 * Tests QtProcessPort. findProgram gives an absolute path or nothing, and startDetached passes its
 * arguments straight to the program and reports whether the program started, so a file name full
 * of shell syntax comes through whole.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt_process_port.h"
#include "platform/qt_text.h"

using namespace kelvane;

class QtProcessPortTest : public QObject {
  Q_OBJECT

 private slots:
  void passesEachArgumentAsItIsWithoutAShell() {
    QTemporaryDir folder;
    QtProcessPort processes;
    const auto touch = processes.findProgram("touch");
    QVERIFY(touch);
    QVERIFY(touch->is_absolute());

    // A shell would split, expand and run parts of this name.
    const QString name = folder.path() + u"/a b; $HOME `x` \"q\" 'r' $(touch y).KUQ"_qs;
    QVERIFY(processes.startDetached(*touch, {toU16(name)}));

    // The started program runs detached, so the file is polled for until it appears.
    QTRY_VERIFY(QFile::exists(name));
    // A single file shows the name was not split and that "$(touch y)" created nothing.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
  }

  void aProgramThatDoesNotExistIsNotStarted() {
    QtProcessPort processes;
    QVERIFY(!processes.startDetached("/nonexistent/kelvane-program", {u"/admin"}));
    QVERIFY(!processes.findProgram("kelvane-no-such-program"));
  }
};

QTEST_GUILESS_MAIN(QtProcessPortTest)
#include "qt_process_port_test.moc"
