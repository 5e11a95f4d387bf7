#pragma once

#include "options/heading_text.h"

// The heading line of the printed sheets, `L1`, and the title that names the
// school. The options window composes the texts; the main window centres the
// line.
namespace kelvane::mainwindow {

using options::applicationTitleFor;
using options::headingDateText;
using options::headingLine;
using options::kAddressCaption;
using options::kDateCaption;
using options::kHeadingSeparator;
using options::kProductTitle;
using options::kSchoolNameCaption;
using options::kTelephoneCaption;

// `L1` Change: the heading line's left edge, centred in its container.
int centredLeft(int containerWidth, int lineWidth);

}  // namespace kelvane::mainwindow
