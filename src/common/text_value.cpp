/*
 * Parses and formats the whole numbers that counts, settings, shares and percentages are kept as.
 * valueOfText reads a leading signed decimal, roundHalfEven turns a double into a long long, and
 * decimalText and formatTwoDigits write numbers back as UTF-16 digits. The functions share no
 * state and can be called in any order.
 */
#include "common/text_value.h"

#include <cmath>
#include <limits>

namespace kelvane {
namespace {

bool isBlank(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n'; }

}  // namespace

long long valueOfText(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) {
    ++i;
  }
  const bool negative = i < text.size() && text[i] == u'-';
  if (negative) {
    ++i;
  }
  // Accumulate as a negative number so that the lowest value is reachable without overflow.
  constexpr long long kLowest = std::numeric_limits<long long>::min();
  long long value = 0;
  bool saturated = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    const int digit = text[i] - u'0';
    // A digit that would take value below the lowest long long ends the reading: with value
    // -922337203685477580, digit 8 still reaches the lowest value, while digit 9 saturates.
    if (value < (kLowest + digit) / 10) {
      saturated = true;
      break;
    }
    value = value * 10 - digit;
  }
  if (negative) {
    return saturated ? kLowest : value;
  }
  // The lowest value has no positive counterpart, so a positive "9223372036854775808" also gives
  // the highest value.
  if (saturated || value == kLowest) {
    return std::numeric_limits<long long>::max();
  }
  return -value;
}

long long roundHalfEven(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) {
    return std::numeric_limits<long long>::max();
  }
  if (value < -kLimit) {
    return std::numeric_limits<long long>::min();
  }
  const double floor = std::floor(value);
  const double fraction = value - floor;  // exact for doubles
  auto result = static_cast<long long>(floor);
  // Ties go to the even neighbour: -2.5 has floor -3 and fraction 0.5, and -3 is odd, so the
  // result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
    ++result;
  }
  return result;
}

std::u16string decimalText(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string formatTwoDigits(int value) {
  // Widening before the negation lets the lowest int be negated without overflow.
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  std::u16string digits;
  // The loop runs while digits remain or fewer than two are written, so 0 gives "00".
  for (long long rest = magnitude; rest > 0 || digits.size() < 2; rest /= 10) {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
  }
  return value < 0 ? u"-" + digits : digits;
}

}  // namespace kelvane
