/*
 * Stands in for the main window: each read returns what was last written, and each logged write
 * adds "what value" in UTF-8 to log, so tests can check both the state and the order of calls.
 * Mirror, heading, holiday-count and check-box writes drop unchanged values and leave no log
 * entry. The font size, the shown flag and the action calls are logged on every call. Tooltips,
 * the date, day headers and hour rows are stored without logging.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "common/utf8.h"
#include "options/main_window_link.h"

namespace kelvane::options::testing {

// The main window as the options window sees it: keeps what is written so
// that it can be read back, and notes every write, in order, as
// "what value" (UTF-8).
class RecordingMainWindowLink final : public MainWindowLink {
 public:
  std::u16string mirrorText(OptionCombo combo) const override {
    const auto found = mirrors.find(combo);
    // A combo never written reads as empty text.
    return found == mirrors.end() ? std::u16string() : found->second;
  }
  void writeMirror(OptionCombo combo, std::u16string_view text) override {
    if (mirrorText(combo) == text) return;
    mirrors[combo] = text;
    // Logged by the combo's integer value, for example "mirror1 …".
    note("mirror" + std::to_string(static_cast<int>(combo)), text);
  }
  std::u16string headingFieldMirror(HeadingField field) const override {
    return headingFields[static_cast<std::size_t>(field)];
  }
  void writeHeadingFieldMirror(HeadingField field, std::u16string_view text) override {
    std::u16string& current = headingFields[static_cast<std::size_t>(field)];
    if (current == text) return;
    current = text;
    // Fields are logged one-based, so SchoolName is logged as TT1.
    note("TT" + std::to_string(static_cast<int>(field) + 1), text);
  }
  void setHeadingDate(std::u16string_view date) override { headingDate = date; }
  void writeHeadingLine(std::u16string_view line) override {
    if (L1 == line) return;
    L1 = line;
    note("L1", line);
  }
  void setHeadingLineFontSize(int points) override {
    L1FontSize = points;
    note("L1FontSize", decimalText(points));
  }
  void TableCount() override { note("TableCount", u""); }

  void setHolidayCountToolTip(std::u16string_view toolTip) override { label36ToolTip = toolTip; }
  void writeHolidayCount(std::u16string_view caption) override {
    if (label36 == caption) return;
    label36 = caption;
    note("Label36", caption);
  }
  void setLabel37ToolTip(std::u16string_view toolTip) override { label37ToolTip = toolTip; }
  void setDayHeaderCaption(int slot, std::u16string_view caption) override {
    // Slots run from 1 to 6 and are stored at slot - 1.
    lab[static_cast<std::size_t>(slot - 1)] = caption;
  }
  void writeChk(int day, int value) override {
    if (chk[static_cast<std::size_t>(day)] == value) return;
    chk[static_cast<std::size_t>(day)] = value;
    note("Chk" + std::to_string(day), decimalText(value));
  }
  void setTimeSchool(int row, std::u16string_view text) override {
    timeSchool[static_cast<std::size_t>(row)] = text;
  }

  void clearRowStatusList() override { note("clearRowStatusList", u""); }
  int rowListIndex() const override { return listIndex; }
  void setOptionsWindowShown(bool shown) override {
    coveredByOptions = shown;
    note("optionsWindowShown", shown ? u"1" : u"0");
  }
  void placeDayPanelsOnNextRecount() override { note("Label20", u"Yes"); }
  void clearRowFields() override { note("clearLa", u""); }
  bool rearrangementShown() const override { return rearranging; }
  void closeSwapPanel() override { note("CloseSwapPanel", u""); }

  void note(const std::string& what, std::u16string_view value) {
    // An empty value logs the name alone, as with "TableCount".
    log.push_back(value.empty() ? what : what + " " + toUtf8(value));
  }

  std::map<OptionCombo, std::u16string> mirrors;
  std::array<std::u16string, 3> headingFields;
  std::u16string headingDate;
  std::u16string L1;
  int L1FontSize = 0;
  std::u16string label36;
  std::u16string label36ToolTip;
  std::u16string label37ToolTip;
  // Until it is written, each header holds its own slot number.
  std::array<std::u16string, 6> lab = {u"1", u"2", u"3", u"4", u"5", u"6"};
  // Boxes start at 0, so writing 0 to a box never written logs nothing.
  std::array<int, 7> chk{};
  std::array<std::u16string, 6> timeSchool;
  // Stays -1 until a test sets it.
  int listIndex = -1;
  bool coveredByOptions = false;
  bool rearranging = false;  // Picture2
  std::vector<std::string> log;
};

}  // namespace kelvane::options::testing
