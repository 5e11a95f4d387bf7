/*
 * Connects the options window to the main window's parts by forwarding its reads and writes. Combo
 * texts, heading fields, the heading line and holiday captions go to OptionMirrors, with options
 * lists mapped to mirror lists. Day captions go to DayLabels, and row-list calls go to the row
 * list or row-list picking. Swap-panel queries go to the swap tool. Only setOptionsWindowShown
 * coordinates two parts: window state and the tool panel's Picture7.
 */
#include "mainwindow/options_window_link.h"

#include <cstddef>

#include "mainwindow/day_labels.h"
#include "mainwindow/option_mirrors.h"
#include "mainwindow/recount_request.h"
#include "mainwindow/row_list_picking.h"
#include "mainwindow/row_status_list.h"
#include "mainwindow/swap_tool_hooks.h"
#include "mainwindow/window_state.h"

namespace kelvane::mainwindow {
namespace {

using options::OptionCombo;

// Font has no options list here. TeacherListNumber takes the final return, as does any value
// outside the enumerators.
MirrorCombo mirrorOf(OptionCombo combo) {
  switch (combo) {
    case OptionCombo::HeadingFontSize:
      return MirrorCombo::HeadingFontSize;
    case OptionCombo::ClassGroup:
      return MirrorCombo::ClassGroup;
    case OptionCombo::PeriodsPerDay:
      return MirrorCombo::PeriodsPerDay;
    case OptionCombo::SectionsPerGrade:
      return MirrorCombo::SectionsPerGrade;
    case OptionCombo::TeacherListNumber:
      break;
  }
  return MirrorCombo::TeacherList;
}

}  // namespace

OptionsWindowLink::OptionsWindowLink(OptionMirrors& mirrors, DayLabels& dayLabels,
                                     RowStatusList& rowList, WindowState& window,
                                     RecountRequest& recountRequest, RowListPicking& rowListPicking,
                                     SwapToolHooks& swapTool)
    : m_mirrors(mirrors),
      m_dayLabels(dayLabels),
      m_rowList(rowList),
      m_window(window),
      m_recountRequest(recountRequest),
      m_rowListPicking(rowListPicking),
      m_swapTool(swapTool) {}

std::u16string OptionsWindowLink::mirrorText(OptionCombo combo) const {
  // A copy of the mirror's current text, unaffected by later writes.
  return m_mirrors.combo(mirrorOf(combo)).text;
}

void OptionsWindowLink::writeMirror(OptionCombo combo, std::u16string_view text) {
  // This goes through writeComboText, so the mirror's handler runs only on a real change and its
  // Change handler copies the text back into the options list.
  m_mirrors.writeComboText(mirrorOf(combo), text);
}

std::u16string OptionsWindowLink::headingFieldMirror(options::HeadingField field) const {
  // The field's value indexes the three heading fields, so only 0 to 2 are valid.
  return m_mirrors.headingFields()[static_cast<std::size_t>(field)];
}

void OptionsWindowLink::writeHeadingFieldMirror(options::HeadingField field,
                                                std::u16string_view text) {
  m_mirrors.writeHeadingField(field, text);
}

void OptionsWindowLink::setHeadingDate(std::u16string_view date) { m_mirrors.setHeadingDate(date); }

void OptionsWindowLink::writeHeadingLine(std::u16string_view line) {
  m_mirrors.writeHeadingLine(line);
}

void OptionsWindowLink::setHeadingLineFontSize(int points) {
  m_mirrors.setHeadingLineFontSize(points);
}

void OptionsWindowLink::TableCount() { m_mirrors.TableCount(); }

void OptionsWindowLink::setHolidayCountToolTip(std::u16string_view toolTip) {
  m_mirrors.setLabel36ToolTip(toolTip);
}

void OptionsWindowLink::writeHolidayCount(std::u16string_view caption) {
  // Besides the caption, this parses the holiday count and passes the stored tooltip on to the
  // register window.
  m_mirrors.writeLabel36(caption);
}

void OptionsWindowLink::setLabel37ToolTip(std::u16string_view toolTip) {
  m_mirrors.setLabel37ToolTip(toolTip);
}

void OptionsWindowLink::setDayHeaderCaption(int slot, std::u16string_view caption) {
  m_dayLabels.setLab(slot, caption);
}

void OptionsWindowLink::writeChk(int day, int value) { m_mirrors.writeChk(day, value); }

void OptionsWindowLink::setTimeSchool(int row, std::u16string_view text) {
  m_dayLabels.setTimeSchool(row, text);
}

void OptionsWindowLink::clearRowStatusList() { m_rowList.clear(); }

int OptionsWindowLink::rowListIndex() const { return m_rowList.selectedIndex(); }

void OptionsWindowLink::setOptionsWindowShown(bool shown) {
  // The modal flag is set first in both directions, before Picture7 is hidden or shown.
  m_window.setModalWindowOpen(shown);
  // The tool panel's commands stand hidden while the options window is open;
  // its result and its cancel show them again and enable the command labels.
  if (shown) {
    m_mirrors.hidePicture7();
  } else {
    m_mirrors.showPicture7();
    m_window.enableCommandLabels();
  }
}

// Only a flag is set; the day panels are placed when the next recount runs.
void OptionsWindowLink::placeDayPanelsOnNextRecount() { m_recountRequest.setPlacesDayPanels(true); }

void OptionsWindowLink::clearRowFields() { m_rowListPicking.clearRowFields(); }

bool OptionsWindowLink::rearrangementShown() const { return m_swapTool.rearrangementShown(); }

void OptionsWindowLink::closeSwapPanel() { m_swapTool.closePanel(); }

}  // namespace kelvane::mainwindow
