/*
 * Converts a TimetableDocument to and from the single code-page line of a timetable file.
 * serialize builds the line in UTF-16 through two lambdas: one writes the delimited items of
 * sections 0 and 1, the other the 51 separator-ended option sections. It keeps only the first text
 * that would shift a boundary, and it encodes only after the whole line is built and its length
 * checked. parse decodes the first line, splits it at the section separator, hands section 0 to
 * parseCells, section 1 to parseRegister and the whole list to parseOptions, and stops at the
 * first failure. Numbers go through the strict helpers here rather than library conversions, so
 * any stray character marks the document damaged.
 */
#include "options/timetable_document.h"

#include <cerrno>
#include <cstddef>
#include <optional>
#include <utility>

#include "common/cp1256.h"
#include "common/text_files.h"
#include "common/text_input.h"

namespace kelvane::options {
namespace {

// Each constant is the section of the first field of its group, and the later fields follow at +1:
// Combo3 is section 2 + 2 = 4, Thursday's day-off value 10 + 6 = 16.
constexpr int kHeadingFontSizeSection = 2;
constexpr int kHeadingFieldsSection = 7;
constexpr int kHolidayDaysSection = 10;
constexpr int kSchoolHoursSection = 17;
// Each register row takes five delimited items after the total and the count, so row j starts at
// item 2 + 5j.
constexpr int kRowItemCount = 5;  // teacher, subject, share, class text, class mask
constexpr std::u16string_view kLineEnd = u"\r\n";

// std::to_string yields only ASCII digits and a minus sign, so widening each byte to char16_t is
// exact: -1 becomes u"-1".
std::u16string decimalText(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::string describeItem(std::string_view what, std::size_t index) {
  return std::string(what) + " " + std::to_string(index);
}

// Anything that would move a section boundary or end the line early.
std::optional<Error> checkSectionText(std::u16string_view text, const std::string& where) {
  // A lone CR or LF would end the line for the reader, which takes the line up to CR LF, LF or CR.
  if (text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    return Error{where + " holds a line break"};
  }
  if (text.find(kSectionSeparator) != std::u16string_view::npos) {
    return Error{where + " holds the section separator"};
  }
  return std::nullopt;
}

// An item is cut at the first delimiter after its start, so it may hold a
// single U+200D anywhere but at its end.
std::optional<Error> checkItemText(std::u16string_view text, const std::string& where) {
  if (auto error = checkSectionText(text, where)) return error;
  // FieldDelimiter is two U+200D, so an item "ab" plus a trailing U+200D would be written as ab
  // followed by three U+200D. The reader cuts at the first pair, giving "ab" and pushing one
  // U+200D onto the start of the next item.
  if (text.find(FieldDelimiter) != std::u16string_view::npos || text.ends_with(u'\u200D')) {
    return Error{where + " would split at the field delimiter"};
  }
  return std::nullopt;
}

// Always returns at least one part, and n separators give n + 1 parts. A text ending in a
// separator gives a last empty part: "a|b|" split at "|" gives "a", "b", "".
std::vector<std::u16string_view> splitAt(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::u16string_view::npos) return parts;
    text.remove_prefix(end + separator.size());
  }
}

bool isDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

std::u16string_view skipLeadingBlanks(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u" \t");
  // An all-blank text becomes empty, which parseDigits rejects.
  return first == std::u16string_view::npos ? std::u16string_view() : text.substr(first);
}

// Decimal digits only. Values too large for any document read as nothing.
std::optional<long long> parseDigits(std::u16string_view text) {
  // Twelve digits stay below 10^12, far inside long long, so the loop cannot overflow; a
  // thirteen-digit number fails instead.
  constexpr std::size_t kMaxDigits = 12;
  if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
  long long value = 0;
  for (char16_t ch : text) {
    if (!isDigit(ch)) return std::nullopt;
    value = value * 10 + (ch - u'0');
  }
  return value;
}

// As numbers are read from text, leading blanks are skipped.
std::optional<long long> parseCount(std::u16string_view text) {
  return parseDigits(skipLeadingBlanks(text));
}

// Leading blanks, an optional minus sign and decimal digits.
std::optional<long long> parseInteger(std::u16string_view text) {
  text = skipLeadingBlanks(text);
  // Only one minus sign is taken: "--1" leaves "-1" for parseDigits, which rejects it. A blank
  // after the sign also fails, since blanks are skipped only before it.
  const bool negative = text.starts_with(u'-');
  if (negative) text.remove_prefix(1);
  const std::optional<long long> magnitude = parseDigits(text);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

// Exactly one space counts as blank; two spaces do not.
bool isBlankField(std::u16string_view text) { return text.empty() || text == u" "; }

std::u16string_view trimBlanks(std::u16string_view text) {
  // Only spaces are trimmed, not tabs: "  012 " gives "012".
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(u' ');
  return text.substr(first, last - first + 1);
}

Error damaged(const std::string& what) { return Error{"damaged timetable document: " + what}; }

Status parseCells(std::u16string_view section, TimetableDocument& document) {
  // splitAt always gives at least one part, so the pop_back below has something to drop; an empty
  // section yields no cells.
  std::vector<std::u16string_view> parts = splitAt(section, FieldDelimiter);
  // The text after the last delimiter is no item: a cell is written only
  // with its delimiter.
  parts.pop_back();
  // Checked after the tail is dropped, so 2268 delimited items followed by stray text still pass.
  if (parts.size() > static_cast<std::size_t>(kMaxCellItems)) {
    return damaged(std::to_string(parts.size()) + " cell items, more than 2268");
  }
  // Fewer than 2268 items are accepted; cellTexts then holds only as many as were written.
  document.cellTexts.assign(parts.begin(), parts.end());
  return success();
}

Status parseRegister(std::u16string_view section, TimetableDocument& document) {
  const std::vector<std::u16string_view> parts = splitAt(section, FieldDelimiter);
  // parts[0] always exists. With only one part the row count is missing, and the document is
  // damaged.
  document.declaredTotal = trimBlanks(parts[0]);
  const std::optional<long long> count = parts.size() > 1 ? parseCount(parts[1]) : std::nullopt;
  if (!count) return damaged("the register's row count is not a number");
  // Once the count has parsed, parts.size() is at least 2, so this cannot wrap. A partial last row
  // is dropped by the division: 13 parts give (13 - 2) / 5 = 2 whole rows.
  const std::size_t present = (parts.size() - 2) / kRowItemCount;
  // parseCount accepts digits only, so the count is never negative and the cast is exact. Whole
  // rows beyond the count are ignored.
  if (static_cast<unsigned long long>(*count) > present) {
    return damaged("the register counts " + std::to_string(*count) + " rows but holds " +
                   std::to_string(present));
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(*count); ++j) {
    const std::size_t b = 2 + kRowItemCount * j;
    // A skipped row still uses up its serial, so the rows kept keep their place in the file + 1,
    // and serials may have gaps.
    if (isBlankField(parts[b]) || isBlankField(parts[b + 1])) continue;
    reg::NumberedRow row;
    row.serial = static_cast<int>(j) + 1;
    row.row.teacher = parts[b];
    row.row.subject = parts[b + 1];
    row.row.shareText = parts[b + 2];
    row.row.classText = parts[b + 3];
    row.row.classMask = parts[b + 4];
    document.rows.push_back(std::move(row));
  }
  return success();
}

Status parseOptions(const std::vector<std::u16string_view>& sections, SchoolOptionValues& options) {
  for (int c = 0; c < kOptionComboCount; ++c) {
    const auto combo = static_cast<OptionCombo>(c);
    // Option index c is in section 2 + c. The range check uses the same item tables as the window,
    // so -1 passes and the item count itself fails.
    const std::optional<long long> index = parseInteger(sections[kHeadingFontSizeSection + c]);
    if (!index || *index < kNoItem || *index >= comboItemCount(combo)) {
      return damaged("option index " + std::to_string(c + 1) + " names no item of its list");
    }
    options.comboIndex(combo) = static_cast<int>(*index);
  }
  // After this a read document always names one of the five teacher lists.
  if (options.comboIndex(OptionCombo::TeacherListNumber) == kNoItem) {
    options.comboIndex(OptionCombo::TeacherListNumber) = 0;
  }
  for (int f = 0; f < kHeadingFieldCount; ++f) {
    // Heading texts are taken as written, blanks included, with no check.
    options.headingFields[static_cast<std::size_t>(f)] = sections[kHeadingFieldsSection + f];
  }
  for (int day = 0; day < kWeekDayCount; ++day) {
    // Day d, counted from Friday, is in section 10 + d.
    const std::optional<long long> value = parseInteger(sections[kHolidayDaysSection + day]);
    if (!value || *value < 0 || *value > 2) {
      return damaged("day-off value " + std::to_string(day) + " is not 0, 1 or 2");
    }
    options.holidayDays[static_cast<std::size_t>(day)] = static_cast<int>(*value);
  }
  // Row r, field f is in section 17 + 6r + f: row 5, field 5 is section 52, the last one read.
  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    for (int field = 0; field < kSchoolHoursFieldCount; ++field) {
      options.schoolHours[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] =
          sections[kSchoolHoursSection + kSchoolHoursFieldCount * row + field];
    }
  }
  return success();
}

}  // namespace

// Starts from the load defaults of SchoolOptionValues and changes only the font-size index.
TimetableDocument emptyTimetableDocument() {
  TimetableDocument document;
  // All 2268 cells are written as empty texts, so a written empty document holds every cell.
  document.cellTexts.assign(kMaxCellItems, std::u16string());
  document.declaredTotal = u"000";
  const std::span<const std::u16string_view> sizes = comboItems(OptionCombo::HeadingFontSize);
  // Finding "14" by its text gives index 6 in the current list; without a match the index would
  // stay kNoItem.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] == u"14")
      document.options.comboIndex(OptionCombo::HeadingFontSize) = static_cast<int>(i);
  }
  return document;
}

Result<std::string> serialize(const TimetableDocument& document) {
  if (document.cellTexts.size() > static_cast<std::size_t>(kMaxCellItems)) {
    return Error{std::to_string(document.cellTexts.size()) + " cell texts, more than 2268"};
  }
  std::u16string line;
  line.reserve(8 * 1024);
  std::optional<Error> error;
  // Both lambdas keep appending after a fault so the line stays whole, but only the first fault is
  // kept and reported.
  const auto item = [&](std::u16string_view text, const std::string& where) {
    if (!error) error = checkItemText(text, where);
    line += text;
    line += FieldDelimiter;
  };
  const auto section = [&](std::u16string_view text, const std::string& where) {
    if (!error) error = checkSectionText(text, where);
    line += text;
    line += kSectionSeparator;
  };

  for (std::size_t k = 0; k < document.cellTexts.size(); ++k) {
    item(document.cellTexts[k], describeItem("cell", k));
  }
  // Ends section 0: its separator follows the last cell's delimiter.
  line += kSectionSeparator;

  item(document.declaredTotal, "the declared total");
  // The count written is rows.size(), so every row is written, including one with a blank teacher
  // that parse would leave out.
  item(decimalText(static_cast<long long>(document.rows.size())), "the row count");
  for (std::size_t r = 0; r < document.rows.size(); ++r) {
    const reg::AssignmentRow& row = document.rows[r].row;
    const std::string where = describeItem("register row", r);
    item(row.teacher, where + " teacher");
    item(row.subject, where + " subject");
    item(row.shareText, where + " share");
    item(row.classText, where + " class text");
    item(row.classMask, where + " class mask");
  }
  line += kSectionSeparator;

  const SchoolOptionValues& options = document.options;
  // The option groups are written in the order parseOptions reads them: indexes, heading fields,
  // days off, then school hours.
  for (int index : options.comboIndexes) {
    section(decimalText(index), "an option index");
  }
  for (const std::u16string& field : options.headingFields) section(field, "a heading field");
  for (int day : options.holidayDays) {
    section(decimalText(day), "a day-off value");
  }
  for (const SchoolHoursRow& row : options.schoolHours) {
    for (const std::u16string& caption : row) section(caption, "a school-hours caption");
  }
  // A text fault is reported before the length check, even when the line is also too long.
  if (error) return *std::move(error);

  // One byte a character in the code page.
  if (line.size() > kMaxDocumentLineLength) {
    return Error{"a line of " + std::to_string(line.size()) + " bytes, longer than a reader takes",
                 EFBIG};
  }
  // CR LF is added after the length check, so the limit counts the line without its ending.
  line += kLineEnd;
  Result<std::string> bytes = cp1256::encode(line);
  // Any character outside the code page fails the whole write.
  if (!bytes) return Error{"the code page cannot hold " + bytes.error().message};
  return bytes;
}

Result<TimetableDocument> parse(std::string_view bytes) {
  // Only the first line is read; bytes after its end are ignored.
  const std::u16string line = cp1256::decode(bytes.substr(0, firstLineEnd(bytes)));
  const std::vector<std::u16string_view> sections = splitAt(line, kSectionSeparator);
  if (sections.size() < static_cast<std::size_t>(kDocumentSectionCount)) {
    return damaged(std::to_string(sections.size()) + " sections, fewer than 53");
  }
  TimetableDocument document;
  // The parts are read in file order, and the first failure is returned; the half-filled document
  // is then dropped, so a failed read yields no values at all.
  if (Status cells = parseCells(sections[0], document); !cells) return cells.error();
  if (Status rows = parseRegister(sections[1], document); !rows) return rows.error();
  if (Status options = parseOptions(sections, document.options); !options) return options.error();
  return document;
}

}  // namespace kelvane::options
