#pragma once

#include "printing/fwd.h"
#include "printing/print_job_kind.h"

namespace kelvane::printing {

// `TeacherListPages`: the register grouped by teacher, one line per run of
// neighbouring rows with the same teacher, subject (less its last two
// characters) and share, each teacher's weekly total (red above the weekly
// lesson limit), and on every page the heading, the frame, the class-section
// totals box and the footer totals. Starts on the device's current page and
// starts no page after its last line.
void TeacherListPages(PageDevice& device, const PrintSnapshot& snapshot, PrintJobKind job);

}  // namespace kelvane::printing
