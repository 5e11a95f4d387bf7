#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "options/school_options.h"
#include "register/teacher_register.h"

// The timetable document file: one line in code page 1256 ending in CR LF,
// made of 53 sections each followed by the section separator "!@#$%^&*":
//
//   0       the lesson texts of the grid in CellIndex order
//   1       the register: declared total, row count, then per row teacher,
//           subject, share, class text and class mask
//   2..6    the five option indexes, Combo1..Combo5 ("-1" = no item chosen)
//   7..9    school name, address, telephone
//   10..16  the day-off boxes, Friday..Thursday
//   17..52  the school hours, row by row, six captions a row
//
// Every item of sections 0 and 1, the last included, is followed by the
// FieldDelimiter. Numbers are written in decimal without blanks; nothing is
// quoted.
namespace kelvane::options {

// Two U+200D in memory, the bytes 9E 9E in the file.
using reg::FieldDelimiter;
inline constexpr int kDocumentSectionCount = 53;
inline constexpr int kMaxCellItems = 2268;
// Real documents stay far below 1 MiB; a reader takes a line up to this
// long, and the writer never writes a longer one.
inline constexpr std::size_t kMaxDocumentLineLength = 4 * 1024 * 1024;

// Everything one timetable document holds, as plain values.
struct TimetableDocument {
  // Cell 0 first. A document taken from the grid holds all 2268; a read one
  // may hold fewer, and then the cells after them keep their texts.
  std::vector<std::u16string> cellTexts;
  std::u16string declaredTotal;
  // The rows with the serials the register shows beside them. The file keeps
  // only the rows' order: a read row's serial is its place in the file + 1.
  std::vector<reg::NumberedRow> rows;
  SchoolOptionValues options;

  friend bool operator==(const TimetableDocument&, const TimetableDocument&) = default;
};

// The empty timetable the program ships (Data/Str00.DLL): free cells, no
// rows, declared total "000", the options' load defaults with the heading
// font size "14".
TimetableDocument emptyTimetableDocument();

// The file's bytes. Fails, naming the cause, when a text cannot be stored
// without damaging the document: a character the code page lacks (never
// written as "?"), a line break or a section separator anywhere, a
// FieldDelimiter inside an item or an item ending in U+200D (either would
// move the item boundaries), or more than 2268 cell texts. A line longer
// than kMaxDocumentLineLength, which no reader would take back, fails with
// EFBIG as its system error.
[[nodiscard]] Result<std::string> serialize(const TimetableDocument& document);

// Reads the first line of a file's bytes (ended by CR LF, LF, CR or the end
// of the bytes) and checks it whole. Fails when the line has fewer than 53
// sections, when section 1's row count is not a count or more rows are
// counted than present, when an option index is not a decimal integer
// naming an item of its list or -1, when a day-off value is not 0, 1 or 2,
// or when section 0 holds more than 2268 items. Sections after the 53rd are
// ignored, and a missing final separator still leaves 53 sections.
//
// Numbers skip their leading blanks (spaces and tabs) and are strict after
// them: the row count is decimal digits only, an option index or a day-off
// value an optional minus sign and digits; any other character makes the
// document damaged rather than being read as a number's leading part.
// A cell is a text followed by its delimiter, so text after the last
// delimiter of section 0 is no cell; the register's fields are the texts
// between delimiters, so a last field that lost its delimiter is read.
// A row whose teacher or subject is empty or a single blank is left out;
// the rows kept carry their place in the file + 1 as serial. The declared
// total loses its surrounding blanks. A Combo5 index of -1 reads as 0.
[[nodiscard]] Result<TimetableDocument> parse(std::string_view bytes);

}  // namespace kelvane::options
