#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// The number at the start of a text, as counts and settings are stored: leading blanks
// (space, tab, CR, LF) are skipped, then an optional minus sign and decimal digits are read up
// to the first other character. A text without such a number gives 0; a number beyond the
// range of long long gives the nearest limit.
long long valueOfText(std::u16string_view text);

// Rounds halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), as the program's
// shares and percentages always have. NaN gives 0; values beyond long long saturate.
long long roundHalfEven(double value);

// A whole number in decimal digits, no blanks, "-" in front when negative.
std::u16string decimalText(long long value);

// At least two digits, zero-padded ("03", "12", "123", "-03"): countdowns and percentages.
std::u16string formatTwoDigits(int value);

}  // namespace kelvane
