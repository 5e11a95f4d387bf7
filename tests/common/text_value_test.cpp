/*
 * Tests the number helpers. valueOfText reads an optional minus sign and ASCII digits after
 * leading whitespace, clamping to the range of long long. roundHalfEven rounds halves to the even
 * neighbour. decimalText and formatTwoDigits write integers as UTF-16 text.
 */
#include "common/text_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace kelvane {
namespace {

// Only one leading minus is taken, a plus sign gives 0, and reading stops at the first non-digit.
// Values out of range clamp: "9223372036854775808", one above the maximum, gives the maximum.
TEST(ValueOfText, ReadsTheNumberAtTheStart) {
  struct Case {
    std::u16string text;
    long long value;
  };
  const std::vector<Case> cases = {
      {u"", 0},
      {u"42", 42},
      {u" -12ab", -12},
      {u"\t\r\n 7", 7},
      {u"--1", 0},
      {u"- 1", 0},
      {u"+5", 0},
      {u"1 2", 1},
      {u"abc", 0},
      {u"-", 0},
      {u"007", 7},
      {u"-0", 0},
      {u"\u0663", 0},  // Arabic-Indic digits are not read
      {u"9223372036854775807", std::numeric_limits<long long>::max()},
      {u"9223372036854775808", std::numeric_limits<long long>::max()},
      {u"99999999999999999999999", std::numeric_limits<long long>::max()},
      {u"-9223372036854775808", std::numeric_limits<long long>::min()},
      {u"-99999999999999999999999", std::numeric_limits<long long>::min()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(valueOfText(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

// 2.5 goes down to 2 and 3.5 goes up to 4. Values beyond long long clamp to its limits, and NaN
// gives 0.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    long long rounded;
  };
  const std::vector<Case> cases = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {2.5001, 3},
      {-2.5001, -3},
      {7.0, 7},
      {0.0, 0},
      {1e300, std::numeric_limits<long long>::max()},
      {-1e300, std::numeric_limits<long long>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
  }
}

TEST(DecimalText, WritesDigitsWithTheSignOfNegativeNumbers) {
  EXPECT_EQ(decimalText(-10), u"-10");
  EXPECT_EQ(decimalText(-1), u"-1");
  EXPECT_EQ(decimalText(0), u"0");
  EXPECT_EQ(decimalText(12), u"12");
  // The minimum value is written in full, although its magnitude does not fit in long long.
  EXPECT_EQ(decimalText(std::numeric_limits<long long>::min()), u"-9223372036854775808");
}

// The digits are padded to at least two after any minus sign, so -3 gives "-03". Longer numbers
// are written unchanged.
TEST(FormatTwoDigits, PadsToTwoDigits) {
  struct Case {
    int value;
    std::u16string text;
  };
  const std::vector<Case> cases = {
      {0, u"00"},    {3, u"03"},   {12, u"12"},
      {123, u"123"}, {-3, u"-03"}, {std::numeric_limits<int>::min(), u"-2147483648"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatTwoDigits(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace kelvane
