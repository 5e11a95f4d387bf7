#pragma once

#include <string>
#include <vector>

#include "grid/cell_index.h"
#include "printing/print_snapshot.h"

namespace kelvane::printing {

// What can be wrong with a timetable, in the order the list shows it.
enum class ErrorKind {
  Total,           // the declared lessons differ from the placed ones
  ClassOverLimit,  // a class-section above the weekly lesson limit
  Clash,           // a teacher label marks a clash (or a lesson without a teacher)
  NoTeacher,       // a lesson whose cell has no teacher
};

struct ErrorEntry {
  ErrorKind kind = ErrorKind::Total;
  grid::ClassSlot slot{1};  // ClassOverLimit
  grid::CellIndex cell;     // Clash, NoTeacher
  friend bool operator==(const ErrorEntry&, const ErrorEntry&) = default;
};

struct ErrorList {
  int count = 0;  // the number of errors; every one has its entry
  std::vector<ErrorEntry> entries;
  // The class-section totals the check compared, as the register window shows them.
  ClassTotalCaptions captions;
};

// `ErrorCheck`: the declared total against the placed total, every
// class-section above the weekly lesson limit, then every cell in index
// order: clash marks, then lessons without a teacher. A lesson without a
// teacher is marked by the recount, so it is listed as a clash (with an empty
// teacher) and again as a lesson without a teacher.
ErrorList ErrorCheck(const PrintSnapshot& snapshot);

// An entry as the error pages print it.
std::u16string errorPageText(const ErrorEntry& entry, const ErrorList& list,
                             const PrintSnapshot& snapshot);
// An entry as the error list window shows it, numbered from 1.
std::u16string errorListText(const ErrorEntry& entry, int number, const ErrorList& list,
                             const PrintSnapshot& snapshot);

// The title of the first error page, with the count.
std::u16string firstErrorPageTitle(int count);
// The title of the later error pages and of the error list window.
std::u16string errorListTitle(int count);

}  // namespace kelvane::printing
