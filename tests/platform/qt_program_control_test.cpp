/*
 * Tests QtProgramControl::endProgram, called from a timer handler while another handler is held in
 * a scheduler wait or a modal dialog. The event loop must return the given code well within the
 * patience limit, the held call must return, and no timer may run or stay armed afterwards.
 */
#include "platform/qt_program_control.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QtTest>

#include "common/scheduler.h"
#include "platform/qt_scheduler_driver.h"

using namespace kelvane;

namespace {

// Far longer than any test may take: returning early proves the end came
// from inside.
constexpr double kLongWaitSeconds = 60.0;
// The test must finish in a third of the long wait, so a pass cannot come from that wait running
// out.
constexpr qint64 kPatienceMs = 20000;

}  // namespace

class QtProgramControlTest : public QObject {
  Q_OBJECT

 private slots:
  void endsTheProgramFromInsideAWait() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    QtProgramControl control(scheduler);
    bool waitReturned = false;
    int ticksAfterEnd = 0;
    // Setting the interval to 0 makes this handler run only once, and it then blocks in the
    // 60-second wait.
    scheduler.setHandler(TimerId::School1Timer7, [&] {
      scheduler.setInterval(TimerId::School1Timer7, 0);
      scheduler.wait(kLongWaitSeconds);
      waitReturned = true;
    });
    scheduler.setHandler(TimerId::School1Timer17, [&] {
      // These counts stay 0 only if no handler runs again once ending has begun.
      if (control.ending()) ++ticksAfterEnd;
      control.endProgram(3);
    });
    scheduler.setHandler(TimerId::School1Timer1, [&] {
      if (control.ending()) ++ticksAfterEnd;
    });
    scheduler.setInterval(TimerId::School1Timer7, 1);
    scheduler.setInterval(TimerId::School1Timer17, 50);
    scheduler.setInterval(TimerId::School1Timer1, 5);

    QElapsedTimer elapsed;
    elapsed.start();
    // exec returning 3 shows that endProgram's code became the loop's exit code.
    QCOMPARE(QCoreApplication::exec(), 3);
    QVERIFY(elapsed.elapsed() < kPatienceMs);
    QVERIFY(waitReturned);
    QVERIFY(control.ending());
    QCOMPARE(ticksAfterEnd, 0);
    for (TimerId id : {TimerId::School1Timer1, TimerId::School1Timer7, TimerId::School1Timer17})
      QVERIFY(!scheduler.isRunning(id));
  }

  void endsTheProgramFromInsideAModalWindow() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    QtProgramControl control(scheduler);
    int dialogResult = -1;
    scheduler.setHandler(TimerId::School1Timer7, [&] {
      scheduler.setInterval(TimerId::School1Timer7, 0);
      QDialog dialog;
      // A result other than -1 shows the modal loop was left when the program ended.
      dialogResult = dialog.exec();
    });
    scheduler.setHandler(TimerId::School1Timer17, [&] { control.endProgram(4); });
    scheduler.setInterval(TimerId::School1Timer7, 1);
    scheduler.setInterval(TimerId::School1Timer17, 50);

    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(QCoreApplication::exec(), 4);
    QVERIFY(elapsed.elapsed() < kPatienceMs);
    QVERIFY(dialogResult != -1);
    QVERIFY(!scheduler.isRunning(TimerId::School1Timer17));
  }
};

QTEST_MAIN(QtProgramControlTest)
#include "qt_program_control_test.moc"
