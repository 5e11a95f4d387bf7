/*
 * Keeps the print dialog's state (the sorted printer list, what to print and which class-sections)
 * and turns its clicks into print or error-check jobs started on the scheduler's timers. open()
 * takes the main window's opening state, warns about the first uneven row, disables unused grade
 * rows and pre-picks taught class-sections; Timer16 then counts the ticks once. Grade-row boxes
 * and class-section boxes stay in step through applyRows, which pushes row picks down to the first
 * sections, and recountRows, which derives row picks and the tables box back from the ticks. Each
 * change is announced on m_changed for the window to redraw.
 */
#include "printing/form3.h"

#include <algorithm>
#include <utility>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/timetable_grid.h"
#include "options/school_options.h"
#include "printing/print_class_picks.h"
#include "printing/print_host.h"
#include "printing/print_text.h"
#include "printing/printer_port.h"
#include "register/teacher_register.h"

namespace kelvane::printing {
namespace {

constexpr int kPrePickPeriods = 6;  // the seventh lesson does not count
constexpr int kJobDelay = 1;
constexpr int kErrorCheckDelay = 100;
// Carriage return and escape character codes, as the combo box reports Enter and Esc.
constexpr char16_t kEnterKey = 13;
constexpr char16_t kEscapeKey = 27;

constexpr std::array<std::u16string_view, grid::kColumnCount> kNineGradeRowCaptions = {
    u"پوَلى يهكهم", u"پوَلى دووهم",  u"پوَلى سيَيهم",  u"پوَلى چوارهم", u"پوَلى پيَنجهم",
    u"پوَلى شهشهم", u"پوَلى حهفتهم", u"پوَلى ههشتهم", u"پوَلى نوَيهم"};
// Indexed by grade row like the list above; its last six captions repeat the same three in order.
constexpr std::array<std::u16string_view, grid::kColumnCount> kSecondaryRowCaptions = {
    u"پوَلى حهفتهم", u"پوَلى ههشتهم", u"پوَلى نوَيهم", u"پوَلى 10", u"پوَلى 11",
    u"پوَلى 12",     u"پوَلى 10",     u"پوَلى 11",    u"پوَلى 12"};

constexpr std::u16string_view kLessonsLeftLead = u" يهك له ماموستاكان وانهكانى ماوهتهوه ";
constexpr std::u16string_view kLessonsOverLead = u" يهك له ماموستاكان وانهكانى زياد داخل كراوه ";
// Two line breaks, leaving a blank line between the warning's lead and its details.
constexpr std::u16string_view kLineEnds = u"\r\n\r\n";

// Whether three neighbouring characters read "PDF" in capitals.
bool namesPdf(std::u16string_view item) {
  // Only ASCII a to z are raised, so for example "Print to pdf" matches while non-ASCII letters
  // never change.
  std::u16string capitals(item);
  for (char16_t& ch : capitals) {
    if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - u'a' + u'A');
  }
  return capitals.find(u"PDF") != std::u16string::npos;
}

}  // namespace

Form3::Form3(const Form3Ports& ports, std::u16string productTitle)
    : m_ports(ports), m_productTitle(std::move(productTitle)) {
  // The handler captures this, which is why the destructor installs an empty handler in its place.
  m_ports.scheduler.setHandler(TimerId::School1Timer16, [this] { Timer16(); });
}

Form3::~Form3() { m_ports.scheduler.setHandler(TimerId::School1Timer16, {}); }

// row must lie in 0 to kColumnCount - 1; std::array's operator[] does no check.
std::u16string_view Form3::rowCaption(int row) const {
  const auto& captions = m_secondary ? kSecondaryRowCaptions : kNineGradeRowCaptions;
  return captions[static_cast<std::size_t>(row)];
}

void Form3::Form_Load() { listPrinters(); }

void Form3::listPrinters() {
  m_printerItems.clear();
  m_printerIndexes.clear();
  m_printerSelection = -1;
  const std::vector<std::u16string> names = m_ports.printers.printerNames();
  // With no printers, the placeholder is both lists' only item and is selected, so the print
  // command shows the no-printer message instead of starting a job.
  if (names.empty()) {
    m_printerItems.emplace_back(kNoPrinterItem);
    m_printerIndexes.emplace_back(kNoPrinterItem);
    m_printerSelection = 0;
    m_changed.notify(Form3Change::Printers);
    return;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    m_printerItems.push_back(u" " + names[i]);
    // The index is the printer's position in names, kept as text so that it still points to the
    // system's printer after sorting.
    m_printerIndexes.push_back(decimalText(static_cast<long long>(i)));
  }
  // Both lists in step, by the shown names' character codes.
  for (std::size_t i = 0; i < m_printerItems.size(); ++i) {
    // Swapping whenever item i is below item j, over all pairs, leaves the list ascending: for
    // {"b", "a"}, i = 1, j = 0 swaps to {"a", "b"}.
    for (std::size_t j = 0; j < m_printerItems.size(); ++j) {
      if (m_printerItems[i] < m_printerItems[j]) {
        std::swap(m_printerItems[i], m_printerItems[j]);
        std::swap(m_printerIndexes[i], m_printerIndexes[j]);
      }
    }
  }
  if (const std::optional<int> current = m_ports.printers.currentPrinter()) {
    // The current printer's name is rebuilt with its leading blank to find where sorting put it;
    // if it is not found, the selection stays -1.
    const std::u16string shown = u" " + names[static_cast<std::size_t>(*current)];
    const auto found = std::find(m_printerItems.begin(), m_printerItems.end(), shown);
    if (found != m_printerItems.end()) {
      m_printerSelection = static_cast<int>(found - m_printerItems.begin());
    }
  }
  m_changed.notify(Form3Change::Printers);
}

void Form3::open(const PrintDialogOpening& opening, const grid::TimetableGrid& grid,
                 const reg::TeacherRegister& teacherRegister) {
  // Runs before any state is set, as it reads only the opening and the register.
  warnAboutFirstUnevenRow(opening, teacherRegister);

  m_classGroup = opening.classGroup;
  m_sectionsPerGrade = opening.sectionsPerGrade;
  for (int row = 0; row < grid::kColumnCount; ++row) {
    const bool inUse = rowInUse(row);
    m_rows[static_cast<std::size_t>(row)] = inUse ? RowPick::All : RowPick::None;
    m_rowEnabled[static_cast<std::size_t>(row)] = inUse;
    if (inUse) continue;
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      // Disabled slots ignore C_Click and are never ticked by the pre-pick below.
      m_ports.picks.setEnabled(grid::ClassSlot(grid::GradeColumn(row), s), false);
    }
  }
  applyRows();

  // Pre-pick the class-sections some teacher stands in.
  for (int g = 0; g < grid::kColumnCount; ++g) {
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      const grid::ClassSlot slot(grid::GradeColumn(g), s);
      bool taught = false;
      // A slot without cells skips every day and so stays unticked.
      for (int d = 0; d < grid::kDayCount && !taught && slot.hasCells(); ++d) {
        for (int p = 0; p < kPrePickPeriods && !taught; ++p) {
          taught =
              !grid.cell(grid::CellIndex(d, p, s, grid::GradeColumn(g))).teacherCaption.empty();
        }
      }
      // This overrides the ticks applyRows just set: only enabled slots taught in some day's first
      // periods stay ticked.
      m_ports.picks.setTicked(slot, m_ports.picks.pick(slot).enabled && taught);
    }
  }
  // Row boxes and the tables box are derived from the pre-picked ticks, not from the rows set
  // above.
  recountRows();

  m_teacherList = opening.rowListHasRows;
  m_secondary = opening.classGroup.secondary();
  m_changed.notify(Form3Change::Choices);
  m_changed.notify(Form3Change::Captions);
  // Timer16 sets its own interval back to 0, so the count runs once, on the next tick.
  m_ports.scheduler.setInterval(TimerId::School1Timer16, 1);
  m_shown = true;
  m_changed.notify(Form3Change::Shown);
}

void Form3::warnAboutFirstUnevenRow(const PrintDialogOpening& opening,
                                    const reg::TeacherRegister& teacherRegister) {
  const std::vector<int>& remaining = opening.remainingCounts;
  const auto uneven =
      std::find_if(remaining.begin(), remaining.end(), [](int r) { return r != 0; });
  if (uneven == remaining.end()) return;
  // Items are 1-based; the row list is selected even when the register has no such row and no
  // message follows.
  const int item = static_cast<int>(uneven - remaining.begin()) + 1;
  m_ports.host.selectRowStatusListRow(item);
  if (item - 1 >= teacherRegister.rowCount()) return;
  const reg::AssignmentRow& row = teacherRegister.row(item - 1);
  const int count = *uneven;
  std::u16string text;
  if (count > 0) {
    text = std::u16string(kLessonsLeftLead) + std::u16string(kLineEnds) + row.teacher +
           u"         وانهى  " + row.subject + u"    " + row.shareText + u"= پشكى ههيه" +
           u"    وه    " + decimalText(count) + u"= پشكى ماوهتهوه ";
  } else {
    // A negative count means lessons over the share and is shown negated, so -2 reads 2.
    text = std::u16string(kLessonsOverLead) + std::u16string(kLineEnds) + row.teacher +
           u"          وانهى " + row.subject + u"    " + row.shareText + u"= پشكى ههيه" +
           u"    وه    " + decimalText(-static_cast<long long>(count)) + u"= پشكى زياده ";
  }
  m_ports.messageBoxes.KurdishMessageBox(text, MessageStyleBase, kWarningTitle);
}

void Form3::Timer16() {
  int picked = 0;
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    if (m_ports.picks.pick(grid::ClassSlot(k)).ticked) ++picked;
  }
  // No picks shows "00"; otherwise the plain number, such as 7 shown as "7".
  m_count = picked == 0 ? std::u16string(u"00") : decimalText(picked);
  m_ports.scheduler.setInterval(TimerId::School1Timer16, 0);
  m_changed.notify(Form3Change::Count);
}

void Form3::Command0_MouseUp() {
  m_count = u"0";
  m_changed.notify(Form3Change::Count);
  // A selection of -1, one out of range or the placeholder item counts as no printer.
  const bool noPrinter =
      m_printerSelection < 0 || m_printerSelection >= static_cast<int>(m_printerItems.size()) ||
      m_printerItems[static_cast<std::size_t>(m_printerSelection)] == kNoPrinterItem;
  if (noPrinter) {
    m_ports.messageBoxes.UnicodeMessageBox(kNoPrinterMessage, MessageStyleBase, kPrintingTitle);
    return;
  }
  const auto selected = static_cast<std::size_t>(m_printerSelection);
  m_ports.printers.setCurrentPrinter(static_cast<int>(valueOfText(m_printerIndexes[selected])));
  m_jobName = m_ports.options.headingField(options::HeadingField::SchoolName);
  // The job name is the school's name, with ".PDF" added when the chosen printer's shown name
  // contains PDF.
  if (namesPdf(m_printerItems[selected])) m_jobName += u".PDF";
  m_ports.host.setApplicationTitle(m_productTitle + u"  " + m_jobName);
  // The single tables box decides which timer's job runs.
  m_ports.scheduler.setInterval(m_singleTables ? TimerId::School1Timer4 : TimerId::School1Timer14,
                                kJobDelay);
  hide();
  m_ports.host.returnToMainWindow();
}

void Form3::Combo1_KeyPress(char16_t key) {
  if (key == kEnterKey) Command0_MouseUp();
  if (key == kEscapeKey) hide();
}

void Form3::Combo1_Click(int index) {
  // -1 clears the selection; other out-of-range indexes leave it as it was.
  if (index < -1 || index >= static_cast<int>(m_printerItems.size())) return;
  m_printerSelection = index;
  m_changed.notify(Form3Change::Printers);
}

void Form3::Command1_MouseUp() {
  // Set before the timer starts, so the request already stands when the scheduled job runs.
  requestErrorCheck();
  m_ports.scheduler.setInterval(TimerId::School1Timer4, kErrorCheckDelay);
  hide();
  m_ports.host.returnToMainWindow();
}

void Form3::Command2_MouseUp() {
  m_ports.printers.showSetup();
  listPrinters();
  // When the current printer was not found in the rebuilt list, the first item is chosen.
  if (m_printerSelection < 0 && !m_printerItems.empty()) Combo1_Click(0);
}

void Form3::Label14_Click() {
  m_count = u"0";
  m_changed.notify(Form3Change::Count);
  hide();
  m_ports.host.returnToMainWindow();
}

void Form3::Check1_Click(bool ticked) {
  m_teacherList = ticked;
  m_changed.notify(Form3Change::Choices);
}

void Form3::Check4_Click(bool ticked) {
  m_singleTables = ticked;
  // Single tables and the teacher list exclude each other here, while Check1_Click leaves single
  // tables as it is.
  m_teacherList = !ticked;
  m_changed.notify(Form3Change::Choices);
}

void Form3::Check2_MouseUp(bool ticked) {
  m_tables = ticked;
  for (int row = 0; row < grid::kColumnCount; ++row) {
    m_rows[static_cast<std::size_t>(row)] = ticked && rowInUse(row) ? RowPick::All : RowPick::None;
  }
  applyRows();
  // recountRows sets m_tables again from the ticks: with sectionsPerGrade 0 no box ticks, so the
  // tables box ends clear even when ticked.
  recountRows();
}

void Form3::C1_Click(int row, bool ticked) {
  // Ignores rows out of range or disabled by open().
  if (row < 0 || row >= grid::kColumnCount || !rowEnabled(row)) return;
  m_rows[static_cast<std::size_t>(row)] = ticked ? RowPick::All : RowPick::None;
  applyRows();
  recountRows();
}

void Form3::C_Click(grid::ClassSlot slot, bool ticked) {
  if (!m_ports.picks.pick(slot).enabled) return;
  tickBox(slot, ticked);
  recountRows();
}

// Every ticked row ticks its first boxes and every clear row clears them; a
// row with some of its sections picked keeps them, and the rows after it are
// still applied.
void Form3::applyRows() {
  // Only each row's first n slots follow the row; later slots keep their ticks.
  const int n = std::clamp(m_sectionsPerGrade, 0, grid::kSlotsPerColumn);
  for (int row = 0; row < grid::kColumnCount; ++row) {
    const RowPick pick = m_rows[static_cast<std::size_t>(row)];
    if (pick == RowPick::Some) continue;
    for (int s = 0; s < n; ++s) {
      tickBox(grid::ClassSlot(grid::GradeColumn(row), s), pick == RowPick::All);
    }
  }
}

// The rows and the tables box follow the boxes.
void Form3::recountRows() {
  const int n = std::clamp(m_sectionsPerGrade, 0, grid::kSlotsPerColumn);
  bool anyPicked = false;
  for (int row = 0; row < grid::kColumnCount; ++row) {
    int picked = 0;
    for (int s = 0; s < n; ++s) {
      if (m_ports.picks.pick(grid::ClassSlot(grid::GradeColumn(row), s)).ticked) ++picked;
    }
    RowPick pick = RowPick::Some;
    if (picked == 0) pick = RowPick::None;
    // With n = 3, two ticks give Some, three give All; n = 0 always gives None.
    if (picked == n && n > 0) pick = RowPick::All;
    m_rows[static_cast<std::size_t>(row)] = pick;
  }
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    // Any ticked slot counts here, including slots beyond the first n of a row.
    anyPicked = anyPicked || m_ports.picks.pick(grid::ClassSlot(k)).ticked;
  }
  m_tables = anyPicked;
  m_changed.notify(Form3Change::Picks);
  m_changed.notify(Form3Change::Choices);
}

void Form3::tickBox(grid::ClassSlot slot, bool ticked) { m_ports.picks.setTicked(slot, ticked); }

bool Form3::rowInUse(int row) const { return m_classGroup.hasGradeRow(row); }

void Form3::hide() {
  // Notifies only when the dialog actually goes from shown to hidden.
  if (!m_shown) return;
  m_shown = false;
  m_changed.notify(Form3Change::Shown);
}

}  // namespace kelvane::printing
