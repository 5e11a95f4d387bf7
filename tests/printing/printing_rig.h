#pragma once

#include <chrono>
#include <string>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/virtual_clock.h"
#include "fakes/fake_message_port.h"
#include "fakes/fake_print_host.h"
#include "fakes/fake_printer_port.h"
#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_layout.h"
#include "grid/timetable_grid.h"
#include "options/school_options.h"
#include "printing/err1.h"
#include "printing/form3.h"
#include "printing/print_class_picks.h"
#include "printing/print_jobs.h"
#include "printing/print_snapshot.h"
#include "register/teacher_register.h"
#include "sample_school.h"

namespace kelvane::testing {

// The print dialog and the print jobs over the real grid, register, options
// and layout, with fake printers and a recording main window. The school has
// six sections and the nine grades until a test says otherwise.
struct PrintingRig {
  VirtualClock clock;
  Scheduler scheduler{clock};
  FakeMessagePort messages;
  MessageBoxes messageBoxes{messages};
  FakePrinterPort printers;
  FakePrintHost host;
  grid::TimetableGrid grid;
  reg::TeacherRegister teacherRegister;
  options::SchoolOptions options;
  grid::GridLayout layout;
  printing::PrintClassPicks picks{layout};
  FakeRegisterClassBoxes registerBoxes;
  printing::MainWindowPrintValues mainWindow = mainWindowValues(1, 6);
  printing::Form3 dialog{{printers, picks, options, messageBoxes, scheduler, host}, u"Tervalona"};
  printing::Err1 errorList;
  printing::PrintJobs jobs{{scheduler, printers, messageBoxes, host}, dialog, errorList};

  explicit PrintingRig(int sections = 6) {
    layout.LayOutSectionPanels(sections, registerBoxes);
    options.setHeadingField(options::HeadingField::SchoolName, u"ئازادى");
    host.snapshot = [this] {
      return printing::takePrintSnapshot(grid, teacherRegister, options, picks, mainWindow);
    };
    printers.names = {u"HP LaserJet", u"Print to PDF"};
    printers.current = 0;
    dialog.Form_Load();
  }

  printing::PrintDialogOpening opening(int classGroup = 1, int sections = 6) const {
    return {grid::ClassGroup(classGroup), sections, {}, true};
  }
  void open(int classGroup = 1, int sections = 6) {
    dialog.open(opening(classGroup, sections), grid, teacherRegister);
  }
  bool picked(int grade, int section) const {
    return picks.pick(grid::ClassSlot(grid::GradeColumn(grade), section)).ticked;
  }
  // Lets the timers that are due now (and 1 ms on) run.
  void runTimers(int milliseconds = 1) { clock.advance(std::chrono::milliseconds(milliseconds)); }
};

}  // namespace kelvane::testing
