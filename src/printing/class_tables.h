#pragma once
#include "printing/fwd.h"

namespace kelvane::printing {

// One small week table per picked class-section, eight to a page inside a
// dark red double frame: a title band with the grade name and section title,
// a head row and six day rows of seven lessons (subject " / " teacher),
// clashes and lessons without a teacher in light red. Below the last table of
// a page that is not full the frame is closed and cut off. Starts on the
// device's current page and starts no page after its last table.
void ClassTables(PageDevice& device, const PrintSnapshot& snapshot);

}  // namespace kelvane::printing
