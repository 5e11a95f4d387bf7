/*
 * Carries out the register window's arrange command. StartArrangement stops silently with fewer
 * than three register rows, and shows a notice when the remaining lesson total is not zero. It
 * then asks for confirmation, recomputes the class week totals, sorts the register and checks
 * teacher totals and then class totals against the weekly limit. ClassWeekTotals must be filled
 * before checkClasses reads them, and the teacher lines that checkTeachers gathers are what
 * ProcessingOrder walks. startRun then prepares the progress window, writes the register file,
 * begins the run's life and starts its first timers.
 */
#include "generation/start_arrangement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/message_boxes.h"
#include "common/paths.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "generation/arrangement_context.h"
#include "generation/arrangement_run.h"
#include "generation/arrangement_texts.h"
#include "generation/form0.h"
#include "generation/lesson_model.h"
#include "grid/class_day_codes.h"
#include "grid/timetable_grid.h"
#include "register/register_files.h"
#include "register/register_form.h"
#include "register/register_settings.h"
#include "register/register_sort_keys.h"
#include "register/school_shape_source.h"
#include "register/teacher_register.h"
#include "register/workload_summary.h"

namespace kelvane::generation {
namespace {

constexpr int kFewestRows = 3;
// More than 36 grid cells with a teacher caption select the long five-part confirmation; 36 or
// fewer select the short one.
constexpr int kShortConfirmCells = 36;
constexpr int kDelaySeconds = 1;
constexpr int kLayoutRebuildDelay = 10;
constexpr int kPreparationInterval = 1000;
constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr std::u16string_view kRrehYeh = u"\u0695\u06CE";

// The teacher and class messages: the name, its total as the caller writes
// it and the limit.
std::u16string limitMessage(std::u16string_view name, std::u16string_view total, int limit) {
  // The total arrives as text so that teacher totals can be zero-padded while class totals are
  // shown as they are.
  std::u16string text = u" ";
  text += kLimitHeading;
  text += kLineBreak;
  text += kLineBreak;
  text += name;
  text += u" : ";
  text += total;
  text += kLimitShares;
  text += kLineBreak;
  text += kLimitMustNot;
  text += decimalText(limit);
  text += kLimitExceed;
  return text;
}

}  // namespace

std::vector<int> ProcessingOrder(const reg::TeacherRegister& teacherRegister,
                                 const std::vector<std::u16string>& teacherLines,
                                 int& orderDirection) {
  constexpr std::size_t kNameStart = 10;
  std::vector<std::u16string_view> walk(teacherLines.begin(), teacherLines.end());
  // The direction flips on every call, so consecutive runs walk the lines in alternating order.
  // For example, lines A and B with orderDirection 0 are walked B then A and leave it 1; the next
  // call walks A then B and leaves it 0. A line of ten characters or fewer yields an empty name.
  if (orderDirection == 0) {
    std::reverse(walk.begin(), walk.end());
    orderDirection = 1;
  } else {
    orderDirection = 0;
  }
  std::vector<int> order;
  for (const std::u16string_view line : walk) {
    const std::u16string_view name = line.substr(std::min(kNameStart, line.size()));
    for (int row = 0; row < teacherRegister.rowCount(); ++row) {
      if (teacherRegister.row(row).teacher == name) order.push_back(row);
    }
  }
  return order;
}

StartOutcome StartCommand::StartArrangement() {
  ArrangementContext& c = m_context;
  reg::TeacherRegister& teacherRegister = c.document.teacherRegister;
  // The shape is refreshed and the box unticked before any check, so a stopped command has still
  // done both.
  c.refreshShape();
  c.ports.host.untickTeacherLessonsBox();
  int cellsWithTeacher = 0;
  for (const grid::GridCell& cell : c.document.grid.cells()) {
    if (!cell.teacherCaption.empty()) ++cellsWithTeacher;
  }
  if (teacherRegister.rowCount() < kFewestRows) return StartOutcome::Stopped;
  const long long remaining = valueOfText(teacherRegister.remainingTotalText());
  // Below zero shows the too-many-lessons notice and above zero the incomplete-lessons notice;
  // only exactly zero goes on.
  if (remaining < 0) {
    c.ports.messageBoxes.KurdishMessageBox(kTooManyLessonsMessage, MessageStyleBase, kNoticeTitle);
    return StartOutcome::Stopped;
  }
  if (remaining != 0) {
    c.ports.messageBoxes.KurdishMessageBox(
        kIncompleteLessonsMessage, MessageStyleBase, kNoticeTitle, false,
        (c.ports.paths.programFolder() / "Busy.ANI").u16string());
    return StartOutcome::Stopped;
  }
  if (!confirm(cellsWithTeacher)) return StartOutcome::Stopped;

  // The order and the shown teacher lines are emptied first, so a check that stops below leaves
  // nothing from an earlier run.
  c.run.ProcessingOrder.clear();
  c.document.workloadSummary.showArrangeTeacherLines({});
  // Register columns stay hidden while the class totals are computed and the register is sorted.
  c.document.registerForm.setColumnsVisible(false);
  c.run.ClassWeekTotals = reg::ClassWeekTotals(teacherRegister);
  c.document.workloadSummary.showArrangeClassTotals(c.run.ClassWeekTotals);
  teacherRegister.RegisterExchangeSort(reg::nameShareSubjectKey);
  c.document.registerForm.setColumnsVisible(true);

  const int limit = reg::WeeklyLessonLimit(c.shape.periodsPerDay, c.shape.holidayCount);
  std::vector<std::u16string> teacherLines;
  if (!checkTeachers(limit, teacherLines)) return StartOutcome::Stopped;
  if (!checkClasses(limit)) return StartOutcome::Stopped;
  c.run.ProcessingOrder = ProcessingOrder(teacherRegister, teacherLines, c.run.OrderDirection);
  startRun();
  return StartOutcome::Started;
}

bool StartCommand::confirm(int cellsWithTeacher) {
  std::u16string text;
  if (cellsWithTeacher > kShortConfirmCells) {
    text = kLongConfirmFirst;
    text += kLineBreak;
    text += kLongConfirmSecond;
    text += kRrehYeh;
    text += kLongConfirmThird;
    text += kLineBreak;
    text += kLongConfirmFourth;
    text += kRrehYeh;
    text += kLongConfirmFifth;
  } else {
    text = kShortConfirm;
  }
  const ArrangementPorts& ports = m_context.ports;
  // Only a Yes answer counts as confirmed; any other result stops the command.
  return ports.messageBoxes.KurdishMessageBox(
             text, MessageStyleBase + message_style::kYesNo + message_style::kIconQuestion,
             kConfirmTitle, false,
             (ports.paths.programFolder() / "Busy.ANI").u16string()) == message_result::kYes;
}

// The teachers in register order, each measured once against the limit; the
// lines of those within it go into the sorted TeacherTotals.
bool StartCommand::checkTeachers(int limit, std::vector<std::u16string>& teacherLines) {
  ArrangementContext& c = m_context;
  bool within = true;
  // Stops at the first teacher over the limit; the lines gathered before that teacher are still
  // shown afterwards.
  for (reg::TeacherTotal total : reg::TeacherTotals(c.document.teacherRegister, limit)) {
    if (total.overLimit) {
      // Zero-padding: a total of 7 is shown as "07" and a total of 12 as "12".
      std::u16string padded = total.total < 10 ? u"0" : u"";
      padded += decimalText(total.total);
      c.ports.messageBoxes.UnicodeMessageBox(limitMessage(total.name, padded, limit),
                                             MessageStyleBase, kLimitTitle);
      within = false;
      break;
    }
    total.overLimit = false;
    const std::u16string line = reg::teacherTotalLine(total);
    // upper_bound keeps the lines sorted and places a line equal to an existing one after it.
    teacherLines.insert(std::upper_bound(teacherLines.begin(), teacherLines.end(), line), line);
  }
  c.document.workloadSummary.showArrangeTeacherLines(teacherLines);
  return within;
}

bool StartCommand::checkClasses(int limit) {
  ArrangementContext& c = m_context;
  // Slots are numbered from 1, while ClassWeekTotals is indexed from 0.
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const int total = c.run.ClassWeekTotals[static_cast<std::size_t>(k - 1)];
    if (total <= limit) continue;
    const std::u16string& item =
        c.document.classDayCodes.item(0, c.shape.naming, grid::ClassSlot(k));
    // The class name is the day-0 item after its class-day code, spelled in Unicode; an item no
    // longer than the code gives an empty name.
    const std::u16string name = grid::spellClassWordInUnicode(std::u16string_view(item).substr(
        std::min<std::size_t>(grid::kClassDayCodeLength, item.size())));
    c.ports.messageBoxes.UnicodeMessageBox(limitMessage(name, decimalText(total), limit),
                                           MessageStyleBase, kLimitTitle);
    return false;
  }
  return true;
}

void StartCommand::startRun() {
  ArrangementContext& c = m_context;
  Form0& form0 = c.form0;
  reg::RegisterForm& registerForm = c.document.registerForm;
  if (!form0.loaded()) form0.Form_Load();
  std::u16string title(kQualityLead);
  title += c.document.registerSettings.arrangeQualityCaption();
  title += kQualityTail;
  form0.setLabel3(title);

  // The register window is disabled for the one-second scheduler wait, so it takes no input
  // meanwhile.
  registerForm.setEnabled(false);
  c.ports.scheduler.wait(kDelaySeconds);
  registerForm.setEnabled(true);
  // The option is ticked only when another one is set, so an option already chosen is not ticked
  // again.
  if (registerForm.sortOption() != reg::SortOption::Option1) {
    registerForm.tickSortOption(reg::SortOption::Option1);
  }
  c.ports.host.hideRegisterWindow();
  // A register file that cannot be written is passed over, as every step.
  static_cast<void>(reg::WriteRegisterFile(c.document.teacherRegister, c.ports.paths,
                                           registerForm.registerFileNumber()));

  c.ports.host.prepareMainWindowForRun();
  // The lesson text is rewritten from cell 0 and the layout rebuild timer started before the run's
  // life begins.
  c.document.grid.rewriteLessonText(grid::CellIndex(0));
  c.startTimer(TimerId::School1Timer2, kLayoutRebuildDelay);

  // The life begins before the shape is refreshed, the lessons are attached to it and the
  // preparation timer is started.
  c.life.begin();
  c.refreshShape();
  c.lessons.attach(c.shape);
  c.startTimer(TimerId::School1Timer9, kPreparationInterval);

  form0.setL7(kPleaseWait);
  form0.setL6Visible(true);
  form0.setL7Visible(true);
  form0.setLabel13Visible(true);
  form0.setL1(u"0%");
  // L6 starts at "03" and is told whether the preparation timer is running.
  form0.setL6(u"03", c.timerRunning(TimerId::School1Timer9));
  form0.setBar(false, 0);
  form0.clearRowLabels();
  c.ports.host.setGridScroll(0);
  registerForm.setColumnsVisible(true);

  c.document.registerSettings.storeSwitches();

  form0.setElapsedVisible(false);
  // The clock starts only after the window is prepared, and its start value is set as Time1 before
  // the window appears.
  c.startClock();
  form0.setTime1(static_cast<float>(c.clockAtStart));
  form0.show();
}

}  // namespace kelvane::generation
