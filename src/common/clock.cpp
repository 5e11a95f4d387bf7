#include "common/clock.h"

#include <chrono>
#include <ctime>

namespace kelvane {

// std::chrono's time zones are not in this standard library yet, so the
// local calendar comes from the C library.
LocalDateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto time = system_clock::now();
  const auto whole = floor<seconds>(time);
  const std::time_t seconds = system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .nanosecond = static_cast<int>(duration_cast<nanoseconds>(time - whole).count())};
}

}  // namespace kelvane
