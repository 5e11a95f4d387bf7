#pragma once

#include "printing/fwd.h"
#include "printing/print_job_kind.h"

namespace kelvane::printing {

// What the print dialog asks a job to print besides the errors.
struct PrintChoices {
  bool teacherList = true;  // the teacher list pages
  bool tables = true;       // the job's own tables
  friend bool operator==(const PrintChoices&, const PrintChoices&) = default;
};

// The sections of a print job on paper, in order: the teacher list, a new
// page, the job's tables, and the error pages whenever the error check finds
// anything. The first section starts on the document's first page, so a
// document with errors alone has no blank page. Leaves the document open.
void PrintSections(PageDevice& device, const PrintSnapshot& snapshot, PrintJobKind job,
                   const PrintChoices& choices);

}  // namespace kelvane::printing
