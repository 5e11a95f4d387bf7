#pragma once
#include "printing/fwd.h"

namespace kelvane::printing {

// `ErrorPages`: the list of errors on paper, under a title with their count.
// Starts a new page unless nothing was printed before it in the document.
void ErrorPages(PageDevice& device, const ErrorList& list, const PrintSnapshot& snapshot,
                bool nothingPrinted);

}  // namespace kelvane::printing
