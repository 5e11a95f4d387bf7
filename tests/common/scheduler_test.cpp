/*
 * Checks the timer scheduler's contract in virtual time. It covers when a tick falls due after
 * setInterval, and how restarts, a zero interval, enabling and stopAll change that. It also covers
 * how wait and pump run other timers from inside a handler, and that ties run in timer-id order.
 * Most tests build a Scheduler on a VirtualClock, whose advance and runUntilIdle fire due
 * handlers, and compare a log of name@millisecond entries with the exact sequence expected. The
 * last tests replace the clock with a driver that wakes late, to show that the schedule keeps to
 * due times rather than wake times.
 */
#include "common/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/virtual_clock.h"

namespace kelvane {
namespace {

using namespace std::chrono_literals;

// These are the four ids used throughout. The tie tests expect them to run as kA, kB, kC, kD, so
// that is the ids' own order.
constexpr TimerId kA = TimerId::School1Timer2;
constexpr TimerId kB = TimerId::School1Timer5;
constexpr TimerId kC = TimerId::School1Timer10;
constexpr TimerId kD = TimerId::Form0Timer1;

class SchedulerTest : public ::testing::Test {
 protected:
  // "what@milliseconds" in virtual time, so a failure shows the whole story.
  void log(const std::string& what) {
    // Virtual now in fractional milliseconds; %g drops a zero fraction, so 100 ms prints as "@100"
    // and the expected logs can use whole numbers.
    const double ms = std::chrono::duration<double, std::milli>(m_scheduler.now()).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "@%g", ms);
    m_log.push_back(what + stamp);
  }

  // A timer that logs each tick and stops itself.
  void oneShot(TimerId id, const std::string& name) {
    // Id and name are captured by value, so the handler does not depend on the call's arguments.
    // Setting interval 0 inside the handler leaves one tick per request, which lets runUntilIdle
    // finish.
    m_scheduler.setHandler(id, [this, id, name] {
      log(name);
      m_scheduler.setInterval(id, 0);
    });
  }

  // Never stops itself, so tests using it bound time with advance or stop it explicitly.
  void repeating(TimerId id, const std::string& name) {
    m_scheduler.setHandler(id, [this, name] { log(name); });
  }

  // Declared before the scheduler, so the clock is built first and destroyed last.
  VirtualClock m_clock;
  Scheduler m_scheduler{m_clock};
  std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

// Each request restarts the wait from its own time: due 100, then at 60 due 160, then at 120 due
// 220. Only one tick happens, at 220.
TEST_F(SchedulerTest, RequestsBeforeTheTickRestartTheWaitAndCostOneTick) {
  oneShot(kA, "A");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(60ms);
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(60ms);
  m_scheduler.setInterval(kA, 100);
  EXPECT_TRUE(m_clock.runUntilIdle(10s));
  EXPECT_EQ(m_log, Log{"A@220"});
}

TEST_F(SchedulerTest, ZeroStopsAWaitingTimer) {
  oneShot(kA, "A");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(50ms);
  m_scheduler.setInterval(kA, 0);
  EXPECT_FALSE(m_scheduler.isRunning(kA));
  EXPECT_TRUE(m_clock.runUntilIdle(10s));
  EXPECT_TRUE(m_log.empty());
}

// Ticks come at 100, 200 and 300; the stop at 350 leaves nothing for the following second.
TEST_F(SchedulerTest, RunningTimerRepeatsUntilStopped) {
  repeating(kA, "A");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(350ms);
  m_scheduler.setInterval(kA, 0);
  m_clock.advance(1000ms);
  EXPECT_EQ(m_log, (Log{"A@100", "A@200", "A@300"}));
}

// The first tick at 100 asks B for 30 ms (due 130) and A for 250 ms (due 350). A then repeats
// every 250 ms, and its tick at exactly 600 still falls within advance(600ms).
TEST_F(SchedulerTest, HandlerSetsItsOwnAndAnotherTimersInterval) {
  bool first = true;
  m_scheduler.setHandler(kA, [&] {
    log("A");
    if (first) {
      first = false;
      m_scheduler.setInterval(kB, 30);
      m_scheduler.setInterval(kA, 250);
    }
  });
  oneShot(kB, "B");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(600ms);
  EXPECT_EQ(m_log, (Log{"A@100", "B@130", "A@350", "A@600"}));
}

// Each case gives the timer's interval, how long its first tick's handler waits in seconds, the
// optional own intervals set before and after that wait, and the first three tick times expected.
struct WaitingHandlerCase {
  const char* name;
  int interval;
  double waitSeconds;
  int ownIntervalBeforeWait;  // 0: left alone
  int ownIntervalAfterWait;   // 0: left alone
  std::vector<double> ticks;  // the first three, in milliseconds
};

// Lets gtest show a case by its name in failure messages.
void PrintTo(const WaitingHandlerCase& c, std::ostream* out) { *out << c.name; }

class NextTickAfterAWaitingHandler : public ::testing::TestWithParam<WaitingHandlerCase> {};

// The first tick waits inside its handler, and the third stops the timer so runUntilIdle can end
// with exactly three ticks recorded.
TEST_P(NextTickAfterAWaitingHandler, FollowsTheTickOrTheLastOwnRequest) {
  const WaitingHandlerCase& c = GetParam();
  VirtualClock clock;
  Scheduler scheduler(clock);
  std::vector<double> ticks;
  scheduler.setHandler(kA, [&] {
    ticks.push_back(std::chrono::duration<double, std::milli>(scheduler.now()).count());
    if (ticks.size() == 1) {
      if (c.ownIntervalBeforeWait > 0) scheduler.setInterval(kA, c.ownIntervalBeforeWait);
      scheduler.wait(c.waitSeconds);
      if (c.ownIntervalAfterWait > 0) scheduler.setInterval(kA, c.ownIntervalAfterWait);
    } else if (ticks.size() == 3) {
      scheduler.setInterval(kA, 0);
    }
  });
  scheduler.setInterval(kA, c.interval);
  EXPECT_TRUE(clock.runUntilIdle(1h));
  EXPECT_EQ(ticks, c.ticks);
}

// With 100 ms and a 50 ms wait, the next tick still comes at 200, counted from the tick at 100.
// With 10 ms and a 1 s wait, the ticks due from 20 to 1010 come as one at 1010, then 1020. A
// request of 100 at 150 gives 250 and 350. A request of 30 made at 100 falls due at 130, during
// the wait, but runs only when the wait ends at 150; the next comes at 180.
INSTANTIATE_TEST_SUITE_P(
    Scheduler, NextTickAfterAWaitingHandler,
    ::testing::Values(
        WaitingHandlerCase{"UntouchedCountsFromTheTick", 100, 0.05, 0, 0, {100, 200, 300}},
        WaitingHandlerCase{"OverdueTicksFoldIntoOne", 10, 1.0, 0, 0, {10, 1010, 1020}},
        WaitingHandlerCase{
            "OwnRequestAfterTheWaitCountsFromThen", 100, 0.05, 0, 100, {100, 250, 350}},
        WaitingHandlerCase{
            "OwnRequestBeforeTheWaitFallsDueDuringIt", 100, 0.05, 30, 0, {100, 150, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

// A waits from 10 to 110 while B runs at 30, 60 and 90. A's own ticks due during the wait fold
// into one that runs right after A returns, at 110. B's next tick, at 120, lies beyond 115.
TEST_F(SchedulerTest, WaitRunsOtherTimersButNotItsOwnAndEndsAtItsDeadline) {
  bool first = true;
  m_scheduler.setHandler(kA, [&] {
    log("A");
    if (first) {
      first = false;
      m_scheduler.wait(0.1);
      log("A back");
    }
  });
  repeating(kB, "B");
  m_scheduler.setInterval(kA, 10);
  m_scheduler.setInterval(kB, 30);
  m_clock.advance(115ms);
  EXPECT_EQ(m_log, (Log{"A@10", "B@30", "B@60", "B@90", "A back@110", "A@110"}));
}

TEST_F(SchedulerTest, NestedWaitsPassOverEveryHandlerOnTheStack) {
  // The outer timer has the higher id but falls due first once both are
  // overdue, so it must also run first afterwards.
  constexpr TimerId kOuter = kC;
  constexpr TimerId kInner = kA;
  bool outerWaited = false;
  bool innerWaited = false;
  m_scheduler.setHandler(kOuter, [&] {
    log("Outer");
    if (!outerWaited) {
      outerWaited = true;
      m_scheduler.wait(0.1);
      log("Outer back");
    }
  });
  m_scheduler.setHandler(kInner, [&] {
    log("Inner");
    if (!innerWaited) {
      innerWaited = true;
      m_scheduler.wait(0.2);
      log("Inner back");
    }
  });
  repeating(kB, "Other");
  m_scheduler.setInterval(kOuter, 10);
  m_scheduler.setInterval(kInner, 20);
  m_scheduler.setInterval(kB, 50);
  // Outer waits from 10 until 110 and Inner from 20 until 220, with Other running at 50 to 200
  // meanwhile. Outer's wait ends first, but Outer cannot return before Inner's handler above it,
  // so both come back at 220, Inner first.
  m_clock.advance(225ms);
  EXPECT_EQ(m_log, (Log{"Outer@10", "Inner@20", "Other@50", "Other@100", "Other@150", "Other@200",
                        "Inner back@220", "Outer back@220", "Outer@220", "Inner@220"}));
}

struct TieCase {
  const char* name;
  std::vector<TimerId> requestOrder;
};

void PrintTo(const TieCase& c, std::ostream* out) { *out << c.name; }

class TiesRunInTimerIdOrder : public ::testing::TestWithParam<TieCase> {};

TEST_P(TiesRunInTimerIdOrder, WhateverTheOrderOfTheRequests) {
  VirtualClock clock;
  Scheduler scheduler(clock);
  std::vector<TimerId> ran;
  // Each handler records its id and stops itself, so each id runs once.
  for (TimerId id : {kA, kB, kC, kD}) {
    scheduler.setHandler(id, [&, id] {
      ran.push_back(id);
      scheduler.setInterval(id, 0);
    });
  }
  // All four fall due at 100, whatever the order of the requests.
  for (TimerId id : GetParam().requestOrder) scheduler.setInterval(id, 100);
  EXPECT_TRUE(clock.runUntilIdle(1s));
  EXPECT_EQ(ran, (std::vector<TimerId>{kA, kB, kC, kD}));
}

INSTANTIATE_TEST_SUITE_P(Scheduler, TiesRunInTimerIdOrder,
                         ::testing::Values(TieCase{"Ascending", {kA, kB, kC, kD}},
                                           TieCase{"Descending", {kD, kC, kB, kA}},
                                           TieCase{"Mixed", {kC, kA, kD, kB}}),
                         [](const auto& info) { return std::string(info.param.name); });

// C, set at 0 for 100 ms, and A, set at 40 for 60 ms, both fall due at 100. A runs first by id,
// though it was requested later.
TEST_F(SchedulerTest, TieReachedByDifferentIntervalsStillRunsInIdOrder) {
  oneShot(kA, "A");
  oneShot(kC, "C");
  m_scheduler.setInterval(kC, 100);
  m_clock.advance(40ms);
  m_scheduler.setInterval(kA, 60);
  m_clock.advance(100ms);
  EXPECT_EQ(m_log, (Log{"A@100", "C@100"}));
}

// A at 1 starts B, due 51. B waits 1.5 s to 1551 and starts C, due 4551. C waits 10 ms to 4561 and
// starts D, due 4562. The clock stops on that last tick, not at the 1 h limit.
TEST_F(SchedulerTest, ChainOfTimersRunsAtExactVirtualTimes) {
  m_scheduler.setHandler(kA, [&] {
    log("A");
    m_scheduler.setInterval(kA, 0);
    m_scheduler.setInterval(kB, 50);
  });
  m_scheduler.setHandler(kB, [&] {
    log("B");
    m_scheduler.setInterval(kB, 0);
    m_scheduler.wait(1.5);
    log("B back");
    m_scheduler.setInterval(kC, 3000);
  });
  m_scheduler.setHandler(kC, [&] {
    log("C");
    m_scheduler.setInterval(kC, 0);
    m_scheduler.wait(0.01);
    log("C back");
    m_scheduler.setInterval(kD, 1);
  });
  oneShot(kD, "D");
  m_scheduler.setInterval(kA, 1);
  EXPECT_TRUE(m_clock.runUntilIdle(1h));
  EXPECT_EQ(m_log, (Log{"A@1", "B@51", "B back@1551", "C@4551", "C back@4561", "D@4562"}));
  EXPECT_EQ(m_scheduler.now(), 4562ms);
}

// A and B fall due at 100 and C at 101. A runs first by id, and its pump runs B, due at that same
// instant, but not C, since pump lets no virtual time pass.
TEST_F(SchedulerTest, PumpRunsWhatIsDueWithoutLettingTimePass) {
  m_scheduler.setHandler(kA, [&] {
    log("A");
    m_scheduler.setInterval(kA, 0);
    m_scheduler.pump(3);
    log("A after pump");
  });
  oneShot(kB, "B");
  oneShot(kC, "C");
  m_scheduler.setInterval(kA, 100);
  m_scheduler.setInterval(kB, 100);
  m_scheduler.setInterval(kC, 101);
  EXPECT_TRUE(m_clock.runUntilIdle(1s));
  EXPECT_EQ(m_log, (Log{"A@100", "B@100", "A after pump@100", "C@101"}));
}

TEST_F(SchedulerTest, NewTimerIsEnabledWithoutInterval) {
  EXPECT_TRUE(m_scheduler.isEnabled(kA));
  EXPECT_EQ(m_scheduler.interval(kA), 0);
  EXPECT_FALSE(m_scheduler.isRunning(kA));
}

// The timer is disabled at 50 with its 100 ms kept. Enabling it at 550 starts a fresh 100 ms, so
// the only tick is at 650.
TEST_F(SchedulerTest, DisablingStopsButKeepsTheIntervalAndEnablingStartsAfresh) {
  repeating(kA, "A");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(50ms);
  m_scheduler.setEnabled(kA, false);
  EXPECT_FALSE(m_scheduler.isRunning(kA));
  EXPECT_EQ(m_scheduler.interval(kA), 100);
  m_clock.advance(500ms);
  m_scheduler.setEnabled(kA, true);
  m_clock.advance(100ms);
  EXPECT_EQ(m_log, Log{"A@650"});
}

// The request made at 0 waits while the timer is disabled; enabling at 300 starts it, due 400.
TEST_F(SchedulerTest, IntervalSetWhileDisabledWaitsForEnabling) {
  oneShot(kA, "A");
  m_scheduler.setEnabled(kA, false);
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(300ms);
  EXPECT_TRUE(m_log.empty());
  m_scheduler.setEnabled(kA, true);
  EXPECT_TRUE(m_clock.runUntilIdle(1s));
  EXPECT_EQ(m_log, Log{"A@400"});
}

// Enabling at 60 leaves the tick at 100, not 160.
TEST_F(SchedulerTest, EnablingAnEnabledTimerDoesNotRestartIt) {
  oneShot(kA, "A");
  m_scheduler.setInterval(kA, 100);
  m_clock.advance(60ms);
  m_scheduler.setEnabled(kA, true);
  EXPECT_TRUE(m_clock.runUntilIdle(1s));
  EXPECT_EQ(m_log, Log{"A@100"});
}

TEST_F(SchedulerTest, EnablingWithoutIntervalStartsNothing) {
  oneShot(kA, "A");
  m_scheduler.setEnabled(kA, false);
  m_scheduler.setEnabled(kA, true);
  EXPECT_FALSE(m_scheduler.isRunning(kA));
  EXPECT_TRUE(m_clock.runUntilIdle(1s));
  EXPECT_TRUE(m_log.empty());
}

// A and B fall due at 100, and C runs every 30 ms. A runs before B by id, and its stopAll keeps B
// from running at that instant and removes C's tick at 120, so runUntilIdle can end.
TEST_F(SchedulerTest, StopAllFromAHandlerStopsEvenTimersDueAtTheSameInstant) {
  m_scheduler.setHandler(kA, [&] {
    log("A");
    m_scheduler.stopAll();
  });
  repeating(kB, "B");
  repeating(kC, "C");
  m_scheduler.setInterval(kA, 100);
  m_scheduler.setInterval(kB, 100);
  m_scheduler.setInterval(kC, 30);
  EXPECT_TRUE(m_clock.runUntilIdle(10s));
  EXPECT_EQ(m_log, (Log{"C@30", "C@60", "C@90", "A@100"}));
  for (TimerId id : {kA, kB, kC}) EXPECT_FALSE(m_scheduler.isRunning(id));
}

// Once the scheduler is gone, the clock holds no wake, so advancing it calls nothing.
TEST(SchedulerLifetime, DestroyedSchedulerNoLongerWakes) {
  VirtualClock clock;
  bool ran = false;
  {
    Scheduler scheduler(clock);
    scheduler.setHandler(kA, [&] { ran = true; });
    scheduler.setInterval(kA, 10);
  }
  EXPECT_FALSE(clock.nextWake());
  clock.advance(100ms);
  EXPECT_FALSE(ran);
}

// Wakes each request a fixed span after its deadline, as an event loop busy
// with other work would.
class LateDriver final : public SchedulerDriver {
 public:
  explicit LateDriver(std::chrono::microseconds lateness) : m_lateness(lateness) {}
  Instant now() const override { return m_now; }
  void setWakeHandler(WakeHandler handler) override { m_onWake = std::move(handler); }
  // A nullopt clears the stored wake; each request replaces the one before it.
  void wakeAt(std::optional<Instant> deadline) override { m_wake = deadline; }
  // Jumps straight to the deadline and never back, so a wait ends exactly at its deadline.
  void runEventsUntil(Instant deadline) override { m_now = std::max(m_now, deadline); }
  // Counts each pass and reports that nothing ran.
  bool runPendingEvents() override {
    ++pendingPasses;
    return false;
  }

  std::optional<Instant> nextWake() const { return m_wake; }
  int pendingPasses = 0;
  // Fires the stored wake lateness after its deadline; a wake and a handler must already be set.
  // The wake is cleared before the handler runs, so only a request made by the scheduler during
  // the handler arms the next one.
  void wakeLate() {
    m_now = std::max(m_now, *m_wake + m_lateness);
    m_wake.reset();
    m_onWake();
  }

 private:
  std::chrono::microseconds m_lateness;
  Instant m_now{0};
  std::optional<Instant> m_wake;
  WakeHandler m_onWake;
};

TEST(SchedulerOnALateDriver, RepeatingTimerKeepsItsScheduleThroughLateWakes) {
  LateDriver driver(300us);
  Scheduler scheduler(driver);
  std::vector<Instant> ticks;
  scheduler.setHandler(kA, [&] { ticks.push_back(driver.now()); });
  scheduler.setInterval(kA, 1);
  for (int k = 0; k < 1000; ++k) driver.wakeLate();
  // Tick k, counting from 0, is due at (k+1) ms and runs 0.3 ms later: tick 499 at 500.3 ms and
  // the last at 1000.3 ms. The next wake is asked for 1001 ms, not 1001.3.
  ASSERT_EQ(ticks.size(), 1000u);
  // Every tick comes 0.3 ms after its due time; the lateness never adds up.
  EXPECT_EQ(ticks[499], Instant(500ms + 300us));
  EXPECT_EQ(ticks.back(), Instant(1000ms + 300us));
  EXPECT_EQ(driver.nextWake(), Instant(1001ms));
}

TEST(SchedulerOnALateDriver, PauseWaitsItsFullLengthFromItsStart) {
  LateDriver driver(300us);
  Scheduler scheduler(driver);
  Instant waitStart{};
  Instant waitEnd{};
  scheduler.setHandler(kA, [&] {
    waitStart = driver.now();
    scheduler.wait(0.01);
    waitEnd = driver.now();
    scheduler.setInterval(kA, 0);
  });
  scheduler.setInterval(kA, 5);
  driver.wakeLate();
  // The timer is due at 5 ms and woken at 5.3 ms. The 10 ms wait ends at 15.3 ms, counted from
  // when the wait began rather than from the due time.
  EXPECT_EQ(waitStart, Instant(5ms + 300us));
  EXPECT_EQ(waitEnd - waitStart, Instant(10ms));
}

// Ten passes asked for, but the first found nothing pending: the other nine
// would find nothing either.
TEST(SchedulerOnALateDriver, PumpStopsAtThePassThatFindsNothing) {
  LateDriver driver(0us);
  Scheduler scheduler(driver);
  // The driver's single pending pass returns false, so pump makes no further passes.
  scheduler.pump(10);
  EXPECT_EQ(driver.pendingPasses, 1);
}
}  // namespace
}  // namespace kelvane
