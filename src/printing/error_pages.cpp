#include "printing/error_pages.h"

#include <string>

#include "printing/error_check.h"
#include "printing/fitted_text.h"
#include "printing/page_device.h"

namespace kelvane::printing {
namespace {

constexpr int kEntryPitch = 300;
constexpr int kPageBreakLine = 15000;
constexpr int kTitleLeft = 1500;
constexpr int kEntryLeft = 1900;

// A title or an entry with its left edge at x, shrunk or cut to end inside
// the frames' width: the line runs right to left, so what would be lost
// past the sheet's edge is its start, the teacher's name.
void fittedLine(PageDevice& device, int x, int y, std::u16string_view text, double points) {
  fittedTextLeft(device, x, y, text, kFrameRight - kCellPadding - x, points);
}

bool namesTeacher(ErrorKind kind) {
  return kind == ErrorKind::Clash || kind == ErrorKind::NoTeacher;
}

}  // namespace

void ErrorPages(PageDevice& device, const ErrorList& list, const PrintSnapshot& snapshot,
                bool nothingPrinted) {
  const PrintLayoutConstants& constants = snapshot.constants();
  const double size = constants.PrintBaseFontSize + constants.PrintTitleFontStep;
  if (!nothingPrinted) device.newPage();
  device.setOpaqueText(true);
  device.setFontSize(size);
  device.setTextColor(kBlack);
  fittedLine(device, kTitleLeft, 400, firstErrorPageTitle(list.count), size);

  int u = 300;
  std::u16string lastTeacher;
  bool pastClashes = false;
  for (const ErrorEntry& entry : list.entries) {
    // The entries of one teacher stand closer together than the others.
    if (entry.kind == ErrorKind::NoTeacher && !pastClashes) {
      u += kEntryPitch;
      pastClashes = true;
    }
    const bool teacherEntry = namesTeacher(entry.kind);
    const std::u16string& teacher = snapshot.cell(entry.cell).teacherCaption;
    if (!teacherEntry || teacher != lastTeacher) u += kEntryPitch;
    if (entry.kind != ErrorKind::Total && u >= kPageBreakLine) {
      device.newPage();
      device.setOpaqueText(true);
      fittedLine(device, kTitleLeft, 500, errorListTitle(list.count), size);
      u = 600;
    }
    device.setTextColor(kRed);
    device.text(1500, u + 730, u">");
    device.text(1600, u + 730, u"<");
    device.setTextColor(kBlack);
    fittedLine(device, kEntryLeft, u + 700, errorPageText(entry, list, snapshot), size);
    u += kEntryPitch;
    if (teacherEntry) lastTeacher = teacher;
  }
}

}  // namespace kelvane::printing
