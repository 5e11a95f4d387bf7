/*
 * Places the lesson of the teacher row chosen in the row list into the picked grid cell. A double
 * click on the list and the Label16 button both call PlaceRowLesson. List item 0 is the free
 * period, and item n stands for register row n - 1. The row's remaining count, its class-sections
 * and the cell's current text decide between a warning, a question and setting the cell. The list
 * variant also sets and starts the class-week blink.
 */
#include "mainwindow/hand_placement.h"

#include <array>
#include <optional>
#include <string>

#include "common/message_boxes.h"
#include "common/scheduler.h"
#include "common/text_value.h"
#include "grid/class_day_codes.h"
#include "grid/timetable_grid.h"
#include "mainwindow/cell_key.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/class_day_lookup.h"
#include "mainwindow/class_week_blink.h"
#include "mainwindow/picks.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_list_picking.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/swap_tool_hooks.h"
#include "register/teacher_register.h"

namespace kelvane::mainwindow {
namespace {

constexpr std::u16string_view kParagraph = u"\r\n\r\n";
constexpr std::u16string_view kSummaryGap = u"        ";
// The button's wrong-class message sets the row's class further in.
constexpr std::u16string_view kButtonRowIndent = u"                   ";
constexpr std::size_t kLineEndLength = 9;

// The share, "= " and the remaining count at the end of a row-list line: what
// follows the second blank from the end within its last nine characters.
std::u16string_view lineEnd(std::u16string_view line) {
  // Only the last nine characters are searched. For "Maths 12= 3" the tail is "ths 12= 3" and the
  // blank before "12" is the second from the end, so "12= 3" is returned. With fewer than two
  // blanks the whole tail is returned.
  const std::u16string_view tail =
      line.size() > kLineEndLength ? line.substr(line.size() - kLineEndLength) : line;
  int blanks = 0;
  for (std::size_t k = tail.size(); k-- > 0;) {
    if (tail[k] == u' ' && ++blanks == 2) return tail.substr(k + 1);
  }
  return tail;
}

std::u16string_view subjectOfLine(std::u16string_view line) {
  // The subject is the text before the first U+001C character; a line without one gives an empty
  // subject.
  const std::size_t end = line.find(u'\u001C');
  return end == std::u16string_view::npos ? std::u16string_view() : line.substr(0, end);
}

// A class-section name in a message: the class word with the Kurdish letter.
std::u16string className(std::u16string_view item) {
  return grid::spellClassWordInUnicode(grid::classDayItemName(item));
}

// Where the picked cell stands against the row's class-sections.
struct ClassTest {
  bool inRowClass = false;
  std::u16string cellClass;
  std::u16string rowClass;
  std::array<grid::CellIndex, kClassBlinkCellCount> blinkCells{};
};

}  // namespace

void HandPlacement::List1DblClick() { PlaceRowLesson(Variant::List); }

void HandPlacement::Label16Click() { PlaceRowLesson(Variant::Button); }

void HandPlacement::showMessage(std::u16string_view text, std::uint32_t style,
                                std::u16string_view title) {
  m_targets.messageBoxes.UnicodeMessageBox(text, style, title);
}

void HandPlacement::PlaceRowLesson(Variant variant) {
  RowStatusList& list = m_targets.rowList;
  const reg::TeacherRegister& teacherRegister = m_targets.teacherRegister;
  const bool listVariant = variant == Variant::List;
  const int index = list.selectedIndex();
  if (listVariant) {
    // With at most one item, so no teacher row is listed, a double click just clears the
    // selection.
    if (list.count() <= 1) {
      list.select(-1);
      return;
    }
    m_targets.recountRequest.setFlag(true);
  }
  if (teacherRegister.rowCount() == 0) {
    showMessage(kEmptyRegisterMessage, MessageStyleBase, kEmptyRegisterTitle);
    return;
  }
  // The caption is released before the free-period check, so it is released even when the button
  // then does nothing.
  if (!listVariant) m_targets.chrome.releaseCaption(ChromeLabel::Label16);
  const bool freePeriod = index == 0;
  // The button never clears a cell: with the free period chosen it stops here.
  if (!listVariant && freePeriod) return;

  const grid::GradeNaming naming = m_targets.shape.classGroup().naming();
  const int offset = naming == grid::GradeNaming::Secondary ? grid::kDayCount : 0;
  const std::optional<grid::CellIndex> selected = m_targets.picks.SelectedCell();
  if (!selected) {
    showMessage(kNoCellPickedMessage, MessageStyleBase, kNoCellPickedTitle);
    return;
  }

  const bool itemShown = index >= 0 && index < list.count();
  const std::u16string_view line = itemShown ? std::u16string_view(list.item(index)) : u"";
  // Item 0 is the free period, so item 3 reads register row 2; the free period gives -1, which no
  // row matches.
  const int rowIndex = index - 1;
  const bool rowReadable = rowIndex >= 0 && rowIndex < teacherRegister.rowCount();
  std::u16string subject;
  // The button takes the subject from the item's text, the list variant from the register row
  // itself.
  if (!listVariant) {
    subject = subjectOfLine(line);
  } else if (rowReadable) {
    subject = teacherRegister.row(rowIndex).subject;
  }

  if (!freePeriod) {
    const RowListPicking& fields = m_targets.rowListPicking;
    std::u16string summary = fields.La(0);
    summary.append(kSummaryGap).append(fields.La(1)).append(kSummaryGap).append(lineEnd(line));
    // The count the item shows, read as the number it is; an item that
    // shows none has no lesson left.
    const int remaining = itemShown ? list.remaining(index).value_or(0) : 0;
    // A negative count means more lessons are placed than the row holds; the message shows the
    // excess, so -2 shows 2.
    if (remaining < 0) {
      std::u16string text = decimalText(-remaining);
      text.append(kTooManyPlacedLead)
          .append(kTooManyPlacedMessage)
          .append(subject)
          .append(kParagraph)
          .append(summary);
      showMessage(text, MessageStyleBase, kTooManyPlacedTitle);
      return;
    }
    if (remaining == 0) {
      std::u16string text(kRowFinishedMessage);
      text.append(subject).append(kParagraph).append(summary);
      showMessage(text, MessageStyleBase, kRowFinishedTitle);
      return;
    }
    // The row the item showed is no longer in the register: nothing to place.
    if (!rowReadable) return;

    ClassTest test;
    // This starts from the current blink cells, so a day without a class-day item keeps the cells
    // it had.
    test.blinkCells = m_targets.classWeekBlink.ClassBlinkCells();
    const reg::AssignmentRow& taught = teacherRegister.row(rowIndex);
    for (int slot = 0; slot < grid::kClassSlotCount; ++slot) {
      // Register class slots are 1-based; the loop's slots are 0-based.
      const bool rowClass = taught.teaches(grid::ClassSlot(slot + 1));
      for (int day = 0; day < grid::kDayCount; ++day) {
        const auto item = classDayCellsItem(m_targets.classDayCodes, offset + day, slot);
        if (!item) continue;
        bool holdsSelected = false;
        for (int period = 0; period < grid::kPeriodCount; ++period) {
          const grid::CellIndex cell = grid::classDayItemCell(*item, period);
          if (rowClass)
            test.blinkCells[static_cast<std::size_t>(grid::kPeriodCount * day + period)] = cell;
          holdsSelected = holdsSelected || cell == *selected;
        }
        if (rowClass && holdsSelected) test.inRowClass = true;
        // A cell outside the row's classes names the class it belongs to; a later match overwrites
        // an earlier one.
        if (!rowClass && holdsSelected) test.cellClass = className(*item);
      }
      if (rowClass) {
        // The row's class name is read from its day-0 item; with several taught slots, the last
        // slot's name is kept.
        if (const auto item = classDayCellsItem(m_targets.classDayCodes, offset, slot)) {
          test.rowClass = className(*item);
        }
      }
    }
    // Only the list variant changes the blink cells, so the blink follows the row chosen in the
    // list.
    if (listVariant) m_targets.classWeekBlink.setClassBlinkCells(test.blinkCells);
    if (!test.inRowClass) {
      std::u16string text(kWrongClassLead);
      text.append(test.cellClass).append(kWrongClassMessage).append(kParagraph);
      if (!listVariant) text.append(kButtonRowIndent);
      text.append(kWrongClassRowLead).append(test.rowClass).append(kWrongClassRowEnd);
      showMessage(text, MessageStyleBase + message_style::kIconExclamation, kWrongClassTitle);
      if (listVariant) {
        m_targets.scheduler.setInterval(TimerId::School1Timer25, kClassWeekBlinkStart);
      }
      return;
    }
  }

  grid::TimetableGrid& grid = m_targets.grid;
  const std::u16string current = grid.lessonText(*selected);
  // An empty cell takes the subject without a question; for the free period chosen from the list,
  // that subject is empty.
  if (current.empty()) {
    grid.setLessonText(*selected, subject);
  } else if (freePeriod) {
    std::u16string text(kFreeCellLead);
    text.append(current).append(kFreeCellQuestion);
    if (m_targets.messageBoxes.UnicodeMessageBox(text, MessageStyleBase + message_style::kYesNo) ==
        message_result::kYes) {
      grid.setLessonText(*selected, u"");
    }
  } else if (!(listVariant && current == subject)) {
    std::u16string text(kChangeLessonLead);
    text.append(current)
        .append(u"\r\n")
        .append(kChangeLessonMiddle)
        .append(subject)
        .append(kChangeLessonEnd);
    if (m_targets.messageBoxes.UnicodeMessageBox(text, MessageStyleBase + message_style::kYesNo,
                                                 kChangeLessonTitle) == message_result::kYes) {
      grid.setLessonText(*selected, subject);
    }
  }
  // This runs on every path that reaches the cell step, whether or not the cell changed.
  m_targets.swapTool.disableBackButton();
}

}  // namespace kelvane::mainwindow
