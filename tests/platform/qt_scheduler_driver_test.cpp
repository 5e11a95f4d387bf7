/*
 * Tests the Scheduler driven by QtSchedulerDriver on Qt's event loop. Timers fire in the order
 * they fall due and never early, and wait keeps other timers running without re-entering the
 * waiting one. Re-arming a timer restarts its interval, and pump runs a due timer when no event
 * loop has turned.
 */
#include <QtTest>
#include <chrono>
#include <vector>

#include "common/scheduler.h"
#include "platform/qt_scheduler_driver.h"

using namespace kelvane;
using namespace std::chrono_literals;

namespace {

constexpr TimerId kFirst = TimerId::School1Timer3;
constexpr TimerId kSecond = TimerId::School1Timer7;
// Three distinct timers, one of them from another group.
constexpr TimerId kThird = TimerId::Form2Timer5;

// Generous: a loaded machine may be late, never early.
constexpr int kPatienceMs = 10000;

}  // namespace

class QtSchedulerDriverTest : public QObject {
  Q_OBJECT

 private slots:
  void timersFireInDueOrderAndNotBeforeTheirTime() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    std::vector<TimerId> ran;
    std::vector<bool> onTime;
    const Instant start = scheduler.now();
    // Armed in the order 30, 90, 60 ms, they must fire by due time: kThird, then kSecond, then
    // kFirst.
    const std::vector<std::pair<TimerId, int>> requests{{kThird, 30}, {kFirst, 90}, {kSecond, 60}};
    for (const auto& [id, interval] : requests) {
      scheduler.setHandler(id, [&, id, interval] {
        ran.push_back(id);
        // Each handler records whether its interval had fully passed since the common start.
        onTime.push_back(scheduler.now() - start >= std::chrono::milliseconds(interval));
        scheduler.setInterval(id, 0);
      });
      scheduler.setInterval(id, interval);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), std::size_t{3}, kPatienceMs);
    QCOMPARE(ran, (std::vector<TimerId>{kThird, kSecond, kFirst}));
    QCOMPARE(onTime, (std::vector<bool>{true, true, true}));
  }

  // The waiting timer repeats every 5 ms, so it is due throughout its own
  // wait: it must not be re-entered, and must tick again once the wait is over.
  void waitRunsOtherTimersUntilItsDeadlineAndRearmsAfterwards() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    int depth = 0;
    int deepest = 0;
    int waitingTicks = 0;
    int otherTicks = 0;
    // -1 stands until the wait has returned.
    int otherTicksDuringWait = -1;
    Instant waitStarted{};
    Instant waitEnded{};
    scheduler.setHandler(kSecond, [&] {
      ++depth;
      deepest = std::max(deepest, depth);
      // Only the first tick waits 0.2 s. The second tick comes after the wait, and the third
      // disarms the timer.
      if (++waitingTicks == 1) {
        const int ticksBefore = otherTicks;
        waitStarted = scheduler.now();
        scheduler.wait(0.2);
        waitEnded = scheduler.now();
        otherTicksDuringWait = otherTicks - ticksBefore;
      } else if (waitingTicks == 3) {
        scheduler.setInterval(kSecond, 0);
      }
      --depth;
    });
    scheduler.setHandler(kFirst, [&] { ++otherTicks; });
    scheduler.setInterval(kSecond, 5);
    scheduler.setInterval(kFirst, 20);

    QTRY_COMPARE_WITH_TIMEOUT(waitingTicks, 3, kPatienceMs);
    QVERIFY(waitEnded - waitStarted >= 200ms);
    // kFirst ticks every 20 ms, so a 200 ms wait should see several ticks, and 2 leaves room for a
    // loaded machine.
    QVERIFY(otherTicksDuringWait >= 2);
    // A depth of 1 shows kSecond was not entered again while its first call waited.
    QCOMPARE(deepest, 1);
    const int ticksAfterWait = otherTicks;
    // kFirst keeps ticking after the wait returns.
    QTRY_VERIFY_WITH_TIMEOUT(otherTicks >= ticksAfterWait + 2, kPatienceMs);
    scheduler.stopAll();
  }

  void waitOutsideAnyHandlerAlsoRunsTimers() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    int ticks = 0;
    scheduler.setHandler(kFirst, [&] { ++ticks; });
    scheduler.setInterval(kFirst, 10);
    const Instant start = scheduler.now();
    scheduler.wait(0.1);
    QVERIFY(scheduler.now() - start >= 100ms);
    QVERIFY(ticks >= 2);
  }

  // Five requests 20 ms apart each re-arm the 300 ms timer, and the handler disarms it after one
  // tick.
  void requestBurstCostsOneTick() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    std::vector<Instant> ticks;
    scheduler.setHandler(kFirst, [&] {
      ticks.push_back(scheduler.now());
      scheduler.setInterval(kFirst, 0);
    });
    Instant lastRequest{};
    for (int i = 0; i < 5; ++i) {
      lastRequest = scheduler.now();
      scheduler.setInterval(kFirst, 300);
      QTest::qWait(20);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), std::size_t{1}, kPatienceMs);
    // Measuring from the last request shows that each request restarted the interval.
    QVERIFY(ticks.front() - lastRequest >= 300ms);
    // Waiting past another interval confirms no second tick.
    QTest::qWait(400);
    QCOMPARE(ticks.size(), std::size_t{1});
  }

  void pumpRunsADueTimerWithoutWaiting() {
    QtSchedulerDriver driver;
    Scheduler scheduler(driver);
    int ticks = 0;
    scheduler.setHandler(kFirst, [&] {
      ++ticks;
      scheduler.setInterval(kFirst, 0);
    });
    scheduler.setInterval(kFirst, 1);
    // qSleep blocks without handling events, so only pump can have run the handler.
    QTest::qSleep(5);  // due now, but no event loop has run yet
    scheduler.pump(1);
    QCOMPARE(ticks, 1);
  }
};

QTEST_GUILESS_MAIN(QtSchedulerDriverTest)
#include "qt_scheduler_driver_test.moc"
