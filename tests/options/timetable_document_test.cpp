/*
 * Checks the single-line file format that serialize and parse convert a TimetableDocument to and
 * from. The line holds 53 sections, each closed by the separator S: the cell texts (0), the
 * declared total with the register rows (1), five list indexes (2–6), three heading fields (7–9),
 * seven day-off values (10–16) and six hours rows of six captions (17–52). Fields inside sections
 * 0 and 1 end with the delimiter D. The tests compare against hand-built bytes and round-trip many
 * values. They also list what the writer refuses and what the reader accepts, ignores or rejects.
 */
#include "options/timetable_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "common/text_files.h"
#include "document_fixture.h"

namespace kelvane::options {
namespace {

using testing::joinSections;
using testing::splitSections;

// D ends each field inside sections 0 and 1; S ends every section.
const std::string D = testing::kDelimiterBytes;
const std::string S = testing::kSeparatorBytes;
// One hours row at its defaults, six sections long; the line repeats it once for each of the six
// rows.
const std::string kHoursRow = "AM" + S + "00" + S + "08" + S + "PM" + S + "00" + S + "12" + S;

// Builds a register row with its serial. The serial is not written; the reader derives it from the
// row's place, as ReadingRules shows.
reg::NumberedRow numbered(int serial, std::u16string teacher, std::u16string subject,
                          std::u16string share, std::u16string classText,
                          std::u16string classMask) {
  return {serial,
          {std::move(teacher), std::move(subject), std::move(share), std::move(classText),
           std::move(classMask)}};
}

// Three cells, one row, Combo1 with no item chosen.
TimetableDocument smallDocument() {
  TimetableDocument document;
  document.cellTexts = {u"زانست", u"", u"#####"};
  document.declaredTotal = u"5";
  document.rows = {numbered(1, u"ناز", u"A", u"2", u"(1)أ", u"10")};
  document.options.comboIndexes = {kNoItem, 0, 4, 5, 2};
  document.options.headingFields = {u"School", u"", u"07"};
  document.options.holidayDays = {1, 0, 0, 0, 0, 0, 2};
  return document;
}

std::string smallDocumentBytes() {
  // Section 0 holds three cells, each followed by D, so the empty cell is D alone. The first cell
  // is written in the document's code page.
  std::string bytes = "\xD2\xC7\xE4\xD3\xCA" + D + D + "#####" + D + S;
  bytes +=
      "5" + D + "1" + D + "\xE4\xC7\xD2" + D + "A" + D + "2" + D + "(1)\xC3" + D + "10" + D + S;
  // Sections 2 to 6 hold the list indexes, with no item written as "-1".
  bytes += "-1" + S + "0" + S + "4" + S + "5" + S + "2" + S;
  bytes += "School" + S + S + "07" + S;
  bytes += "1" + S + "0" + S + "0" + S + "0" + S + "0" + S + "0" + S + "2" + S;
  for (int row = 0; row < 6; ++row) bytes += kHoursRow;
  // The line ends with CR LF.
  return bytes + "\r\n";
}

// Returns the golden line with one section's text replaced, so a single reading rule can be tried
// on its own.
std::string withSection(int index, const std::string& text) {
  return testing::withSection(smallDocumentBytes(), index, text);
}

TEST(TimetableDocumentTest, SerialisesToTheFileLayout) {
  const Result<std::string> bytes = serialize(smallDocument());
  ASSERT_TRUE(bytes) << bytes.error().message;
  EXPECT_EQ(bytes.value(), smallDocumentBytes());
}

TEST(TimetableDocumentTest, GoldenBytesParseBack) {
  const Result<TimetableDocument> document = parse(smallDocumentBytes());
  ASSERT_TRUE(document) << document.error().message;
  EXPECT_EQ(document.value(), smallDocument());
}

TEST(TimetableDocumentTest, EmptyRegisterIsTotalAndZero) {
  TimetableDocument document;
  document.declaredTotal = u"000";
  const Result<std::string> bytes = serialize(document);
  ASSERT_TRUE(bytes);
  // With no cells, section 0 is empty and the register is just the total and a row count of 0. The
  // lists come from default option values: font size "-1" and class group "1".
  EXPECT_TRUE(bytes.value().starts_with(S + "000" + D + "0" + D + S + "-1" + S + "1" + S));
  // The count of '!' is checked against 53, the number of sections in the layout, since no text of
  // this document holds one.
  EXPECT_EQ(std::count(bytes.value().begin(), bytes.value().end(), '!'), 53);
}

// Every field at once: distinct cells, rows with the joiners and the letter
// the section keys use, heading fields with blanks, distinct hours rows, and
// the extreme items of each list.
TEST(TimetableDocumentTest, EveryFieldSurvivesARoundTrip) {
  // Six day-off sets, including values of 2 and an all-zero set. The three list sets cycle by set
  // % 3: the last item of every list, no item in the first four lists, and inner items.
  const std::vector<HolidayDays> dayOffSets = {{1, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
                                               {1, 1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 1},
                                               {2, 0, 1, 0, 2, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
  const std::vector<std::array<int, kOptionComboCount>> comboSets = {
      {18, 8, 4, 5, 4}, {kNoItem, kNoItem, kNoItem, kNoItem, 0}, {6, 1, 3, 1, 3}};
  for (std::size_t set = 0; set < dayOffSets.size(); ++set) {
    TimetableDocument document;
    // Cells fill the whole grid: every seventh is empty, the next is "#####", and the rest carry a
    // number made distinct per set by adding 1000 × set.
    for (int k = 0; k < kMaxCellItems; ++k) {
      const std::string number = std::to_string(k + 1000 * static_cast<int>(set));
      document.cellTexts.push_back(k % 7 == 0 ? u""
                                   : k % 7 == 1
                                       ? u"#####"
                                       : u"وانه " + std::u16string(number.begin(), number.end()));
    }
    document.declaredTotal = u"36";
    // Single joiners inside names, a teacher of two blanks (which the reader keeps), and empty
    // share, class and mask fields all have to survive.
    document.rows = {
        numbered(1, u"هه\u200Cژار", u"كوردى", u"4", u"(1)أ (2)ھ", std::u16string(72, u'0')),
        numbered(2, u"ئا\u200Dسوَ", u"بيركارى", u"12", u"(9)ھ", std::u16string(72, u'1')),
        numbered(3, u"  ", u"x y", u"", u"", u""),
    };
    document.options.comboIndexes = comboSets[set % comboSets.size()];
    document.options.headingFields = {u" قوتابخانه  ", u"  ", u"0750 123"};
    document.options.holidayDays = dayOffSets[set];
    // Each row gets its own hour digit, so a swapped or repeated row would not compare equal.
    for (int row = 0; row < kSchoolHoursRowCount; ++row) {
      const auto hour = static_cast<char16_t>(u'1' + row);
      document.options.schoolHours[static_cast<std::size_t>(row)] = {
          row % 2 ? u"PM" : u"AM",        u"1" + std::u16string(1, hour),
          u"0" + std::u16string(1, hour), u"PM",
          u"3" + std::u16string(1, hour), u"1" + std::u16string(1, hour)};
    }

    const Result<std::string> bytes = serialize(document);
    ASSERT_TRUE(bytes) << bytes.error().message;
    const Result<TimetableDocument> read = parse(bytes.value());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value(), document) << "set " << set;
  }
}

TEST(TimetableDocumentTest, RefusesTextsThatWouldDamageTheDocument) {
  struct Case {
    const char* what;
    void (*damage)(TimetableDocument&);
    std::string named;  // part of the error message
  };
  // Each case damages one field of the small document. The error must name the offending code
  // point, the separator, the line break, the delimiter or the cell limit.
  const std::vector<Case> cases = {
      {"cell outside the code page", [](TimetableDocument& d) { d.cellTexts[1] = u"中文ڵ"; },
       "U+4E2D"},
      {"heading outside the code page",
       [](TimetableDocument& d) { d.options.headingFields[0] = u"😀"; }, "U+1F600"},
      {"separator in a heading",
       [](TimetableDocument& d) { d.options.headingFields[2] = u"a!@#$%^&*b"; }, "separator"},
      {"line break in a cell", [](TimetableDocument& d) { d.cellTexts[0] = u"a\nb"; }, "line"},
      {"carriage return in an hour",
       [](TimetableDocument& d) { d.options.schoolHours[5][5] = u"1\r"; }, "line"},
      {"delimiter in a teacher",
       [](TimetableDocument& d) { d.rows[0].row.teacher = u"a\u200D\u200Db"; }, "delimiter"},
      {"joiner ending a subject", [](TimetableDocument& d) { d.rows[0].row.subject = u"ab\u200D"; },
       "delimiter"},
      {"too many cells", [](TimetableDocument& d) { d.cellTexts.assign(kMaxCellItems + 1, u""); },
       "2268"},
  };
  for (const Case& c : cases) {
    TimetableDocument document = smallDocument();
    c.damage(document);
    const Result<std::string> bytes = serialize(document);
    ASSERT_FALSE(bytes) << c.what;
    EXPECT_NE(bytes.error().message.find(c.named), std::string::npos)
        << c.what << ": " << bytes.error().message;
  }
}

// A reader takes a line of up to kMaxDocumentLineLength bytes; the writer
// writes no longer one.
TEST(TimetableDocumentTest, NeverWritesALineLongerThanAReaderTakes) {
  TimetableDocument document = smallDocument();
  // The golden line's length without its CR LF.
  const std::size_t lineLength = smallDocumentBytes().size() - 2;
  const std::size_t nameLength = document.options.headingFields[0].size();
  // Sized so the line is exactly kMaxDocumentLineLength bytes long: the golden length, minus the
  // six letters of "School", plus the new name's length, with each 'a' taking one byte.
  document.options.headingFields[0].assign(kMaxDocumentLineLength - lineLength + nameLength, u'a');
  const Result<std::string> atTheLimit = serialize(document);
  ASSERT_TRUE(atTheLimit);
  // The limit plus the two bytes of CR LF.
  EXPECT_EQ(atTheLimit.value().size(), kMaxDocumentLineLength + 2);
  EXPECT_EQ(parse(atTheLimit.value()).value(), document);

  // One byte over the limit makes serialize fail with EFBIG as its system error.
  document.options.headingFields[0] += u'a';
  const Result<std::string> longer = serialize(document);
  ASSERT_FALSE(longer);
  EXPECT_EQ(longer.error().systemError, EFBIG);
}

TEST(TimetableDocumentTest, ReadsOnlyTheFirstLineWhateverEndsIt) {
  std::string line = smallDocumentBytes();
  line.resize(line.size() - 2);
  // Any line end, no line end at all, or further lines after the first all read as the same
  // document; only the first line counts.
  for (const char* ending : {"\r\n", "\n", "\r", "", "\r\ngarbage!@#$%^&*\r\n"}) {
    const Result<TimetableDocument> document = parse(line + ending);
    ASSERT_TRUE(document) << document.error().message;
    EXPECT_EQ(document.value(), smallDocument());
  }
}

TEST(TimetableDocumentTest, SectionsBeyondTheLastAndAMissingLastSeparatorReadTheSame) {
  std::string line = smallDocumentBytes();
  line.resize(line.size() - 2);
  std::string withoutLast = line;
  // Drops only the last separator.
  withoutLast.resize(withoutLast.size() - S.size());
  for (const std::string& variant : {line + "extra" + S + "more" + S, withoutLast}) {
    const Result<TimetableDocument> document = parse(variant + "\r\n");
    ASSERT_TRUE(document) << document.error().message;
    EXPECT_EQ(document.value(), smallDocument());
  }
}

// Each of these reads as given; each names what the reader makes of it.
TEST(TimetableDocumentTest, ReadingRules) {
  // The teacher or subject of a row empty or a single blank: the row is left
  // out and the rows after it keep their place as serial.
  std::string rows = "  12 " + D + "5" + D;
  // The declared total "  12 " reads as "12". The row count 5 covers all five rows, dropped ones
  // included, and serials are the positions 1 to 5.
  rows += "a" + D + "b" + D + "1" + D + "c" + D + "m" + D;
  rows += " " + D + "b" + D + "2" + D + "c" + D + "m" + D;
  rows += "a" + D + "" + D + "3" + D + "c" + D + "m" + D;
  // Two blanks are not a single blank, so this row stays.
  rows += "  " + D + "b" + D + "4" + D + "c" + D + "m" + D;
  rows += "e" + D + " " + D + "5" + D + "c" + D + "m" + D;
  Result<TimetableDocument> read = parse(withSection(1, rows));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().declaredTotal, u"12");
  // Rows 2, 3 and 5 are dropped, and row 4 keeps its serial of 4.
  EXPECT_EQ(read.value().rows,
            (std::vector<reg::NumberedRow>{numbered(1, u"a", u"b", u"1", u"c", u"m"),
                                           numbered(4, u"  ", u"b", u"4", u"c", u"m")}));

  // A last row field without its delimiter is still the row's.
  read = parse(withSection(1, "0" + D + "1" + D + "t" + D + "s" + D + "1" + D + "c" + D + "mask"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().rows,
            (std::vector<reg::NumberedRow>{numbered(1, u"t", u"s", u"1", u"c", u"mask")}));

  // A cell text after the last delimiter is no cell.
  read = parse(withSection(0, "a" + D + "b"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().cellTexts, std::vector<std::u16string>{u"a"});

  // Exactly 2268 cells is a whole grid.
  std::string cells;
  for (int k = 0; k < kMaxCellItems; ++k) cells += "x" + D;
  read = parse(withSection(0, cells));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().cellTexts.size(), 2268u);

  // No teacher list chosen reads as the first; leading zeros are digits.
  read = parse(withSection(6, "-1"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().options.comboIndex(OptionCombo::TeacherListNumber), 0);
  // "08" reads as class group 8.
  read = parse(withSection(3, "08"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().options.comboIndex(OptionCombo::ClassGroup), 8);
}

// Numbers read from text skip their leading blanks; the rest is as strict as ever.
TEST(TimetableDocumentTest, NumbersSkipLeadingBlanks) {
  const std::string rowItems = "t" + D + "s" + D + "1" + D + "c" + D + "m" + D;
  const std::vector<reg::NumberedRow> oneRow = {numbered(1, u"t", u"s", u"1", u"c", u"m")};
  // Blanks and tabs before the digits are skipped and a leading zero is accepted; each variant
  // reads as a single row.
  for (const char* count : {" 1", "  1", "\t1", " \t 01"}) {
    SCOPED_TRACE(count);
    const Result<TimetableDocument> read = parse(withSection(1, "0" + D + count + D + rowItems));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value().rows, oneRow);
  }

  std::string twelveRows;
  for (int j = 0; j < 12; ++j) twelveRows += rowItems;
  Result<TimetableDocument> read = parse(withSection(1, "0" + D + " 12" + D + twelveRows));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().rows.size(), 12u);

  read = parse(withSection(4, " 3"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().options.comboIndex(OptionCombo::PeriodsPerDay), 3);
  // A blank before the minus is accepted for a list index, which then reads as no item.
  read = parse(withSection(2, " -1"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().options.comboIndex(OptionCombo::HeadingFontSize), kNoItem);
  // Section 11 holds the second day off.
  read = parse(withSection(11, "  1"));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().options.holidayDays[1], 1);
}

TEST(TimetableDocumentTest, DamagedDocumentsFail) {
  std::string line = smallDocumentBytes();
  std::string tooManyCells;
  // 2269 delimiters make one cell more than the grid holds.
  for (int k = 0; k <= kMaxCellItems; ++k) tooManyCells += D;
  const std::string rowItems = "t" + D + "s" + D + "1" + D + "c" + D + "m" + D;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"empty first line", "\r\n" + line},
      {"truncated in section 0", line.substr(0, 7)},
      {"truncated after section 1", line.substr(0, line.find(S, line.find(S) + 1) + S.size())},
      {"52 sections", joinSections([&] {
         std::vector<std::string> parts = splitSections(line.substr(0, line.size() - 2));
         parts.resize(52);
         return parts;
       }())},
      {"row count beyond the rows", withSection(1, "0" + D + "2" + D + rowItems)},
      {"row count beyond the fields", withSection(1, "0" + D + "1" + D + "t" + D + "s" + D)},
      {"no row count", withSection(1, "0" + D)},
      {"empty row count", withSection(1, "0" + D + D)},
      {"row count with a letter", withSection(1, "0" + D + "1x" + D + rowItems)},
      {"row count with a trailing blank", withSection(1, "0" + D + "1 " + D + rowItems)},
      {"row count of blanks", withSection(1, "0" + D + "  " + D)},
      {"negative row count", withSection(1, "0" + D + "-1" + D)},
      {"more than 2268 cells", withSection(0, tooManyCells)},
      {"font size 19", withSection(2, "19")},
      {"class group 9", withSection(3, "9")},
      {"periods -2", withSection(4, "-2")},
      {"sections 6", withSection(5, "6")},
      {"teacher list 5", withSection(6, "5")},
      {"empty option", withSection(3, "")},
      {"option with a trailing blank", withSection(4, "3 ")},
      {"blank before the minus of a row count", withSection(1, "0" + D + " -1" + D)},
      {"option with a plus", withSection(4, "+3")},
      {"blank after the minus", withSection(2, "- 1")},
      {"day off 3", withSection(12, "3")},
      {"day off -1", withSection(16, "-1")},
      {"day off empty", withSection(10, "")},
      {"day off with trailing text", withSection(11, "1x")},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(parse(c.bytes)) << c.what;
  }
}

TEST(TimetableDocumentTest, ShippedEmptyDocumentIsTheSerialisedEmptyState) {
  const TimetableDocument empty = emptyTimetableDocument();
  EXPECT_EQ(empty.cellTexts, std::vector<std::u16string>(2268));
  EXPECT_EQ(empty.declaredTotal, u"000");
  EXPECT_TRUE(empty.rows.empty());
  // The empty state's font size index points at the item "14".
  EXPECT_EQ(comboItems(OptionCombo::HeadingFontSize)[static_cast<std::size_t>(
                empty.options.comboIndex(OptionCombo::HeadingFontSize))],
            u"14");

  // Reads the file that KELVANE_BUILT_STR00 names. Its bytes must equal serialize of the empty
  // state and must parse back to that state.
  const Result<std::string> built = readFileBytes(KELVANE_BUILT_STR00);
  ASSERT_TRUE(built) << built.error().message;
  const Result<std::string> expected = serialize(empty);
  ASSERT_TRUE(expected);
  EXPECT_EQ(built.value(), expected.value());
  const Result<TimetableDocument> read = parse(built.value());
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value(), empty);
}

}  // namespace
}  // namespace kelvane::options
