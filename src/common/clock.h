#pragma once

namespace kelvane {

// A local date and time of day, as the user's calendar shows it.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int nanosecond = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The wall clock: today's date for the page headings and a changing value to
// reseed the random numbers. Timers and waits never read it; they run on the
// scheduler's monotonic time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
};

// The machine's clock in the local time zone.
class SystemClock final : public Clock {
 public:
  LocalDateTime now() const override;
};

// A clock that shows what it is told, for tests.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(const LocalDateTime& time = {}) : m_time(time) {}
  void set(const LocalDateTime& time) { m_time = time; }
  LocalDateTime now() const override { return m_time; }

 private:
  LocalDateTime m_time;
};

}  // namespace kelvane
