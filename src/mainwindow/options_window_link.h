#pragma once

#include "mainwindow/fwd.h"
#include "options/main_window_link.h"

namespace kelvane::mainwindow {

// The main window as the options window reaches it: each write goes to the
// mirror or label of the main window's core that the options window names,
// whose own handling then runs. Owned by the main window's core; everything
// given must outlive it.
class OptionsWindowLink final : public options::MainWindowLink {
 public:
  OptionsWindowLink(OptionMirrors& mirrors, DayLabels& dayLabels, RowStatusList& rowList,
                    WindowState& window, RecountRequest& recountRequest,
                    RowListPicking& rowListPicking, SwapToolHooks& swapTool);

  std::u16string mirrorText(options::OptionCombo combo) const override;
  void writeMirror(options::OptionCombo combo, std::u16string_view text) override;
  std::u16string headingFieldMirror(options::HeadingField field) const override;
  void writeHeadingFieldMirror(options::HeadingField field, std::u16string_view text) override;
  void setHeadingDate(std::u16string_view date) override;
  void writeHeadingLine(std::u16string_view line) override;
  void setHeadingLineFontSize(int points) override;
  void TableCount() override;

  void setHolidayCountToolTip(std::u16string_view toolTip) override;
  void writeHolidayCount(std::u16string_view caption) override;
  void setLabel37ToolTip(std::u16string_view toolTip) override;
  void setDayHeaderCaption(int slot, std::u16string_view caption) override;
  void writeChk(int day, int value) override;
  void setTimeSchool(int row, std::u16string_view text) override;

  void clearRowStatusList() override;
  int rowListIndex() const override;
  void setOptionsWindowShown(bool shown) override;
  void placeDayPanelsOnNextRecount() override;
  void clearRowFields() override;

  bool rearrangementShown() const override;
  void closeSwapPanel() override;

 private:
  OptionMirrors& m_mirrors;
  DayLabels& m_dayLabels;
  RowStatusList& m_rowList;
  WindowState& m_window;
  RecountRequest& m_recountRequest;
  RowListPicking& m_rowListPicking;
  SwapToolHooks& m_swapTool;
};

}  // namespace kelvane::mainwindow
