/*
 * Runs the school rule for fix lessons, for clear all and after an arrangement run. Each run ticks
 * the summary switch before and unticks it after, when a summary is set.
 */
#include "mainwindow/school_rule_commands.h"

#include "common/message_boxes.h"
#include "grid/school_rule.h"
#include "grid/timetable_grid.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_totals.h"
#include "mainwindow/swap_tool_hooks.h"
#include "register/workload_summary.h"

namespace kelvane::mainwindow {
namespace {

// Fix lessons needs at least this many items in the row list.
constexpr int kFixLessonsItems = 6;
// Clear all offers the school rule when the row list has more items.
constexpr int kSchoolRuleChoiceItems = 2;

}  // namespace

int SchoolRuleCommands::ask(std::u16string_view question, std::u16string_view title) {
  // Returns the message box's answer, compared with message_result::kYes by the callers.
  return m_targets.messageBoxes.UnicodeMessageBox(question,
                                                  MessageStyleBase + message_style::kYesNo, title);
}

void SchoolRuleCommands::applySchoolRule(bool clear) {
  // With no summary set, the rule runs without touching the switch.
  if (m_summary != nullptr) m_summary->setSwitch(true);
  const SchoolShape& shape = m_targets.shape;
  grid::ApplySchoolRule(m_targets.grid, m_targets.classDayCodes, shape.periodsPerDay(),
                        shape.HolidayCount(), clear);
  if (m_summary != nullptr) m_summary->setSwitch(false);
}

void SchoolRuleCommands::Label45Click() {
  // Fewer than 6 list items: nothing is asked and nothing changes.
  if (m_targets.rowList.count() < kFixLessonsItems) return;
  if (ask(kFixLessonsQuestion, kFixLessonsTitle) != message_result::kYes) return;
  applySchoolRule(true);
}

void SchoolRuleCommands::Label3Click() {
  SwapToolHooks& swapTool = m_targets.swapTool;
  if (swapTool.rearrangementShown()) return;
  swapTool.hidePopup();
  m_targets.chrome.hideAboutMenu();
  // The please-wait box stays up through both questions and the clearing. Whatever the answers, it
  // is hidden and the swap panel closed at the end.
  m_targets.status.setP12Visible(true);
  m_targets.chrome.releaseCaption(ChromeLabel::Label3);
  if (ask(kClearAllQuestion, kClearAllTitle) == message_result::kYes) {
    // The school-rule question is asked only when the list has more than 2 items; otherwise a Yes
    // empties every cell's lesson text.
    const bool bySchoolRule =
        m_targets.rowList.count() > kSchoolRuleChoiceItems &&
        ask(kClearBySchoolRuleQuestion, kClearAllTitle) == message_result::kYes;
    if (bySchoolRule) {
      applySchoolRule(true);
    } else {
      for (int i = 0; i < grid::kCellCount; ++i)
        m_targets.grid.setLessonText(grid::CellIndex(i), u"");
    }
  }
  swapTool.closePanel();
  m_targets.status.setP12Visible(false);
}

void SchoolRuleCommands::applyAfterRun() { applySchoolRule(false); }

}  // namespace kelvane::mainwindow
