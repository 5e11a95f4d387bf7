/*
 * Builds the heading's date text, the heading line with its four captioned parts, and the
 * application title derived from the school's name.
 */
#include "options/heading_text.h"

#include "common/text_value.h"
#include "options/school_options.h"

namespace kelvane::options {

std::u16string headingDateText(int year, int month, int day) {
  // The order is day, then month, then year, each followed by the separator text, with the suffix
  // after the year.
  return decimalText(day) + u"\\ " + decimalText(month) + u"\\ " + decimalText(year) + u" م";
}

std::u16string headingLine(std::span<const std::u16string, 3> fields, std::u16string_view date,
                           std::u16string_view separator) {
  std::u16string line;
  const auto add = [&line](std::u16string_view caption, std::u16string_view value) {
    line.append(caption).append(u": ").append(value);
  };
  add(kSchoolNameCaption, fields[0]);
  // Separators go only between parts, so nothing trails the date.
  line.append(separator);
  add(kAddressCaption, fields[1]);
  line.append(separator);
  add(kTelephoneCaption, fields[2]);
  line.append(separator);
  add(kDateCaption, date);
  return line;
}

std::u16string applicationTitleFor(std::u16string_view schoolName) {
  // The placeholder name gives the product title instead of the caption followed by the
  // placeholder.
  if (schoolName == kHeadingPlaceholder) return std::u16string(kProductTitle);
  return std::u16string(kSchoolNameCaption) + u" " + std::u16string(schoolName);
}

}  // namespace kelvane::options
