#include "printing/error_pages.h"

#include <string>

#include "printing/error_check.h"
#include "printing/page_device.h"

namespace kelvane::printing {
namespace {

constexpr int kEntryPitch = 300;
constexpr int kPageBreakLine = 15000;

bool namesTeacher(ErrorKind kind) {
  return kind == ErrorKind::Clash || kind == ErrorKind::NoTeacher;
}

}  // namespace

void ErrorPages(PageDevice& device, const ErrorList& list, const PrintSnapshot& snapshot,
                bool nothingPrinted) {
  const PrintLayoutConstants& constants = snapshot.constants();
  if (!nothingPrinted) device.newPage();
  device.setOpaqueText(true);
  device.setFontSize(constants.PrintBaseFontSize + constants.PrintTitleFontStep);
  device.setTextColor(kBlack);
  device.text(1500, 400, firstErrorPageTitle(list.count));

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
      device.text(1500, 500, errorListTitle(list.count));
      u = 600;
    }
    device.setTextColor(kRed);
    device.text(1500, u + 730, u">");
    device.text(1600, u + 730, u"<");
    device.setTextColor(kBlack);
    device.text(1900, u + 700, errorPageText(entry, list, snapshot));
    u += kEntryPitch;
    if (teacherEntry) lastTeacher = teacher;
  }
}

}  // namespace kelvane::printing
