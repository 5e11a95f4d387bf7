#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/class_group.h"
#include "grid/fwd.h"
#include "options/fwd.h"
#include "printing/fwd.h"
#include "register/fwd.h"

namespace kelvane::printing {

// The printer list's only item when the system has no printer.
inline constexpr std::u16string_view kNoPrinterItem = u" نيه";
inline constexpr std::u16string_view kNoPrinterMessage =
    u" هيچ ناوى چاپيَك لهناو كوَمپيوتهركهت دا نيه ";
inline constexpr std::u16string_view kPrintingTitle = u"چاپكردن";
inline constexpr std::u16string_view kWarningTitle = u"ههلَه";

// A grade row's box: all of its sections picked, some, or none.
enum class RowPick { None = 0, All = 1, Some = 2 };

enum class Form3Change {
  Printers,  // the printer list or its selection
  Choices,   // the teacher list, tables and single tables boxes
  Picks,     // grade rows and class-section boxes
  Count,     // the number of picked class-sections
  Captions,  // the grade rows' captions and the track headings
  Shown,
};

// What the print command reads from the main window when it opens the dialog.
struct PrintDialogOpening {
  grid::ClassGroup classGroup{1};  // the grade rows in use follow from it
  int sectionsPerGrade = 1;        // the boxes a grade row's box ticks
  // The row list's remaining counts, item 1 first; 0 for an item without one.
  std::vector<int> remainingCounts;
  bool rowListHasRows = false;
};

// Nothing here is owned; all of it must outlive the dialog.
struct Form3Ports {
  PrinterPort& printers;
  // The class-section boxes: the grid's layout offers them, the dialog ticks them.
  PrintClassPicks& picks;
  const options::SchoolOptions& options;
  MessageBoxes& messageBoxes;
  Scheduler& scheduler;
  PrintHost& host;
};

// The print dialog `Form3`: the printer, what to print and which
// class-sections. Its print command starts a print job on the main window's
// timers, its errors command the error check. Loaded at its first opening and
// kept; the window draws this state and forwards clicks. Installs the
// handler of `Timer16` and removes it when destroyed.
class Form3 {
 public:
  // productTitle leads the application title while a job is spooled.
  Form3(const Form3Ports& ports, std::u16string productTitle);
  ~Form3();
  Form3(const Form3&) = delete;
  Form3& operator=(const Form3&) = delete;

  void Form_Load();
  // The print command's share of the opening: the warning about the first
  // row with lessons left or too many, the grade rows in use, the pre-picked
  // class-sections (a teacher in one of the first six lessons of some day),
  // the teacher list box, the captions; then the dialog shows and Timer16
  // counts the picks.
  void open(const PrintDialogOpening& opening, const grid::TimetableGrid& grid,
            const reg::TeacherRegister& teacherRegister);
  void Timer16();

  void Command0_MouseUp();              // print
  void Combo1_KeyPress(char16_t key);   // Enter prints, Esc hides
  void Combo1_Click(int index);         // a printer chosen
  void Command1_MouseUp();              // the errors on screen
  void Command2_MouseUp();              // the printer's set-up
  void Label14_Click();                 // close
  void Check1_Click(bool ticked);       // the teacher list
  void Check2_MouseUp(bool ticked);     // the tables
  void Check4_Click(bool ticked);       // single tables
  void C1_Click(int row, bool ticked);  // a grade row's box
  void C_Click(grid::ClassSlot slot, bool ticked);

  // The printer list as shown (a blank and the device name) and, in step,
  // each item's index among the system's printers.
  const std::vector<std::u16string>& Combo1() const { return m_printerItems; }
  const std::vector<std::u16string>& List1() const { return m_printerIndexes; }
  int printerSelection() const { return m_printerSelection; }

  bool Check1() const { return m_teacherList; }
  bool Check2() const { return m_tables; }
  bool Check3() const { return true; }  // the errors: always printed when there are any
  bool Check4() const { return m_singleTables; }
  RowPick rowPick(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
  bool rowEnabled(int row) const { return m_rowEnabled[static_cast<std::size_t>(row)]; }
  const PrintClassPicks& picks() const { return m_ports.picks; }
  std::u16string_view rowCaption(int row) const;
  bool Image5Visible() const { return m_secondary; }
  const std::u16string& Label1() const { return m_count; }
  bool shown() const { return m_shown; }

  // What the print command handed to the job.
  const std::u16string& jobName() const { return m_jobName; }
  // `ErrorCheckRequest`: the next `ClassTablesJob` fills the error list
  // window instead of printing. The errors command asks for it; the job
  // takes it.
  void requestErrorCheck() { m_errorCheckRequest = true; }
  bool errorCheckRequested() const { return m_errorCheckRequest; }
  // The request as it stood, cleared.
  bool takeErrorCheckRequest() { return std::exchange(m_errorCheckRequest, false); }

  const Signal<Form3Change>& changed() const { return m_changed; }

 private:
  void listPrinters();
  void warnAboutFirstUnevenRow(const PrintDialogOpening& opening,
                               const reg::TeacherRegister& teacherRegister);
  void applyRows();
  void recountRows();
  void tickBox(grid::ClassSlot slot, bool ticked);
  bool rowInUse(int row) const;
  void hide();

  Form3Ports m_ports;
  std::u16string m_productTitle;
  std::vector<std::u16string> m_printerItems;
  std::vector<std::u16string> m_printerIndexes;
  int m_printerSelection = -1;
  bool m_teacherList = true;
  bool m_tables = true;
  bool m_singleTables = false;
  std::array<RowPick, grid::kColumnCount> m_rows{};
  std::array<bool, grid::kColumnCount> m_rowEnabled{};
  grid::ClassGroup m_classGroup{1};
  int m_sectionsPerGrade = 1;
  bool m_secondary = false;
  std::u16string m_count = u"00";
  bool m_shown = false;
  std::u16string m_jobName;
  bool m_errorCheckRequest = false;
  Signal<Form3Change> m_changed;
};

}  // namespace kelvane::printing
