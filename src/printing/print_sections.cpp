/*
 * Lays one print job out on a page device in a fixed order: the teacher-list pages, then the job's
 * own tables on a fresh page, then the error pages whenever the error check finds entries. The
 * dialog's choices switch the first two sections on or off, but the error check runs in every
 * case.
 */
#include "printing/print_sections.h"

#include "printing/class_tables.h"
#include "printing/day_tables.h"
#include "printing/error_check.h"
#include "printing/error_pages.h"
#include "printing/page_device.h"
#include "printing/print_snapshot.h"
#include "printing/teacher_list_pages.h"

namespace kelvane::printing {

void PrintSections(PageDevice& device, const PrintSnapshot& snapshot, PrintJobKind job,
                   const PrintChoices& choices) {
  // Computed before anything is drawn and passed to ErrorPages, so the error pages know that
  // neither section came before them.
  const bool nothingPrinted = !choices.teacherList && !choices.tables;
  if (choices.teacherList) {
    TeacherListPages(device, snapshot, job);
    // TeacherListPages starts no page after its last line, so without this the tables would be
    // drawn over the last list page.
    if (choices.tables) device.newPage();
  }
  if (choices.tables) {
    const HeadingLine& heading = snapshot.mainWindow.heading;
    // The teacher list leaves its own colour, size and transparent text on the device, so the
    // heading font is set again before either table layout.
    device.setTextColor(kBlack);
    device.setFontSize(heading.fontSize);
    device.setBold(heading.bold);
    device.setFontName(snapshot.mainWindow.fontName);
    device.setOpaqueText(true);
    if (job == PrintJobKind::DayTables) {
      DayTables(device, snapshot);
    } else {
      ClassTables(device, snapshot);
    }
  }
  const ErrorList errors = ErrorCheck(snapshot);
  if (errors.count > 0) ErrorPages(device, errors, snapshot, nothingPrinted);
}

}  // namespace kelvane::printing
