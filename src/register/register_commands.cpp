/*
 * Carries out the register window's delete, clear, close and open commands by driving the
 * register, its form and entry state, the summary, settings, sorter, timetable grid and scheduler,
 * all held by reference. Delete and clear first ask a yes/no question; on a no, the rows are left
 * as they are. A confirmed delete also rewrites the numbered register file. Closing normalises the
 * declared total, stores the switches, starts a by-name sort and the grid's layout timer, and
 * hides the window. Opening is refused while a re-arrangement runs; otherwise it fits the class
 * boxes to the school's shape before showing the window.
 */
#include "register/register_commands.h"

#include <utility>

#include "common/message_boxes.h"
#include "common/message_port.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "common/timer_id.h"
#include "grid/timetable_grid.h"
#include "register/assignment_entry.h"
#include "register/register_files.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sorter.h"
#include "register/school_shape_source.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::reg {
namespace {

// Interval handed to the scheduler for School1Timer2 when the register closes.
constexpr int kGridLayoutInterval = 10;

}  // namespace

std::array<bool, grid::kClassSlotCount> classBoxVisibility(grid::ClassGroup classGroup,
                                                           int sectionsPerGrade) {
  std::array<bool, grid::kClassSlotCount> visible{};
  for (int row = 0; row < grid::kColumnCount; ++row) {
    // An unknown group shows every grade row, so only sectionsPerGrade limits what is visible.
    const bool rowShown = !classGroup.known() || classGroup.hasGradeRow(row);
    for (int s = 0; s < grid::kSlotsPerColumn; ++s) {
      // Slots are laid out row by row, so row r, section s sits at kSlotsPerColumn * r + s. A
      // sectionsPerGrade of 0 hides every box, and a value at or above kSlotsPerColumn shows every
      // slot of a shown row.
      visible[static_cast<std::size_t>(grid::kSlotsPerColumn * row + s)] =
          rowShown && s < sectionsPerGrade;
    }
  }
  return visible;
}

RegisterCommands::RegisterCommands(TeacherRegister& teacherRegister, RegisterForm& form,
                                   RegisterEntry& entry, WorkloadSummary& summary,
                                   RegisterSettings& settings, RegisterSorter& sorter,
                                   grid::TimetableGrid& grid, Scheduler& scheduler,
                                   MessageBoxes& messageBoxes, const Paths& paths,
                                   const SchoolShapeSource& shape, MainWindowHooks& hooks)
    : m_register(teacherRegister),
      m_form(form),
      m_entry(entry),
      m_summary(summary),
      m_settings(settings),
      m_sorter(sorter),
      m_grid(grid),
      m_scheduler(scheduler),
      m_messageBoxes(messageBoxes),
      m_paths(paths),
      m_shape(shape),
      m_hooks(hooks) {}

void RegisterCommands::setShown(bool shown) {
  // Notifies only on a real change, so repeated hides from close and arrangement send a single
  // Shown change.
  if (shown == m_shown) return;
  m_shown = shown;
  m_changed.notify(CommandsChange::Shown);
}

void RegisterCommands::DeleteAssignment() {
  // Selection and scroll position are captured before anything changes, so they can be restored
  // once the row is gone.
  int selected = m_entry.selectedRow();
  const int top = m_entry.topRow();
  // The summary is unticked even when no row is selected.
  m_summary.untick();
  if (selected < 0) return;
  // A confirmed delete leaves the please-wait box up; only a refusal lowers it here.
  m_form.setPleaseWaitVisible(true);
  const std::u16string question = std::u16string(kDeleteQuestionStart) +
                                  m_register.row(selected).teacher +
                                  std::u16string(kDeleteQuestionEnd);
  if (m_messageBoxes.UnicodeMessageBox(question, MessageStyleBase + message_style::kYesNo) ==
      message_result::kYes) {
    // Order: remove the row, reset the entry, recount the entered total, then write ListData-<n>
    // for the form's file number.
    m_register.removeRow(selected);
    m_entry.resetAfterRemoval();
    m_register.RecountEnteredTotal();
    (void)WriteRegisterFile(m_register, m_paths, m_form.registerFileNumber());
  } else {
    m_form.setPleaseWaitVisible(false);
  }
  // The old index is kept but clamped to the new last row. Deleting index 4 of 5 rows leaves 4
  // rows and selects 3; deleting the only row gives -1, which means no selection.
  if (selected >= m_register.rowCount()) selected = m_register.rowCount() - 1;
  m_entry.setTopRow(top);
  m_entry.selectRow(selected);
}

void RegisterCommands::ClearRegister() {
  if (m_messageBoxes.UnicodeMessageBox(kClearQuestion, MessageStyleBase + message_style::kYesNo,
                                       kClearTitle) == message_result::kYes) {
    // On yes, the fields, rows, summary lines, selection and every grid lesson text are emptied,
    // and the declared total becomes "0".
    m_entry.emptyFields();
    m_register.replaceRows({});
    m_register.setDeclaredTotalText(u"0");
    m_register.RecountEnteredTotal();
    m_summary.clearTeacherLines();
    m_entry.resetAfterRemoval();
    m_entry.selectRow(-1);
    for (int cell = 0; cell < grid::kCellCount; ++cell) {
      m_grid.setLessonText(grid::CellIndex(cell), u"");
    }
  }
  // Any pending edit ends whether or not the user confirmed.
  m_form.cancelEdit();
}

void RegisterCommands::CloseRegister() {
  // The plain decimal of its value: "000" and an empty field become "0".
  const std::string digits = std::to_string(valueOfText(m_register.declaredTotalText()));
  m_register.setDeclaredTotalText(std::u16string(digits.begin(), digits.end()));
  m_summary.untick();
  setShown(false);
  // setAnnouncementSwitch does not write to the store, so the switches are persisted here.
  m_settings.storeSwitches();
  // Ticking Option1 also raises the please-wait box before the by-name sort starts.
  m_form.tickSortOption(SortOption::Option1);
  m_sorter.startSortRegister();
  m_grid.rewriteLessonText(grid::CellIndex(0));
  m_scheduler.setInterval(TimerId::School1Timer2, kGridLayoutInterval);
  m_hooks.enableCommandLabels();
  m_form.cancelEdit();
  m_entry.emptyFields();
  m_summary.untick();
  // Boxes are unticked and recoloured but keep their visibility.
  m_form.ResetClassBoxes();
  m_hooks.registerClosed();
}

bool RegisterCommands::OpenRegister() {
  if (m_rearrangementRunning) return false;
  m_hooks.disableDocumentCaption();
  const std::array<bool, grid::kClassSlotCount> visible =
      classBoxVisibility(m_shape.classGroup(), m_shape.sectionsPerGrade());
  // ClassSlot numbers run from 1 to kClassSlotCount while the array is 0-based, hence k - 1.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const grid::ClassSlot slot(k);
    // Every box is unticked on open, whatever the previous session left.
    m_form.setClassBoxTicked(slot, false);
    m_form.setClassBoxVisible(slot, visible[static_cast<std::size_t>(k - 1)]);
  }
  m_hooks.closeSwapPanel();
  m_hooks.saveRequest();
  // Shown is set last, so listeners see the window only once its boxes are ready.
  setShown(true);
  return true;
}

}  // namespace kelvane::reg
