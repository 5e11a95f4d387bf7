#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "grid/class_day_codes.h"
#include "grid/timetable_grid.h"
#include "main_window_fixture.h"
#include "mainwindow/swap_tool_hooks.h"
#include "options/school_options.h"
#include "recount_fixture.h"

namespace kelvane::mainwindow::testing {

using namespace std::chrono_literals;

inline constexpr int kYes = message_result::kYes;
inline constexpr int kNo = message_result::kNo;
inline constexpr std::uint32_t kQuestionStyle = MessageStyleBase + message_style::kYesNo;

// A row taught to one class-section of the nine grades, its class box ticked.
inline reg::AssignmentRow taughtRow(std::u16string teacher, std::u16string subject,
                                    std::u16string share, int section, int column) {
  reg::AssignmentRow row =
      rowFor(std::move(teacher), std::move(subject), std::move(share), section, column);
  row.classMask[static_cast<std::size_t>(
      grid::ClassSlot(grid::GradeColumn(column), section).itemIndex())] = u'1';
  return row;
}

// A swap tool that records what picking asks of it.
class RecordingSwapTool final : public SwapToolHooks {
 public:
  bool panelOpen() const override { return open; }
  std::optional<grid::CellIndex> firstPick() const override { return first; }
  void cellPicked(const CellPick& pick) override { picks.push_back(pick.cell); }
  void disableBackButton() override { ++backButtonDisabled; }
  void hidePopup() override { ++popupHidden; }
  void closePanel() override { ++panelClosed; }
  bool rearrangementShown() const override { return rearranging; }
  void blinkStrip() override {}
  void followTeacherColors() override {}

  bool open = false;
  bool rearranging = false;
  std::optional<grid::CellIndex> first;
  std::vector<grid::CellIndex> picks;
  int backButtonDisabled = 0;
  int popupHidden = 0;
  int panelClosed = 0;
};

// The main window's core loaded with a school of nine grades, six sections,
// Friday off and the given periods a day, whose register holds the given
// rows; usable and recounted.
class HandToolsFixture : public MainWindowFixture {
 protected:
  void loadSchool(const std::vector<reg::AssignmentRow>& rows, int periodsPerDay = 7) {
    installPermutationTable();
    DocumentState source(m_folder.path() / "source");
    for (const reg::AssignmentRow& row : rows) source.teacherRegister.appendRow(row);
    source.options.setComboIndex(options::OptionCombo::ClassGroup, 0);
    source.options.setComboIndex(options::OptionCombo::SectionsPerGrade, 5);
    source.options.setComboIndex(options::OptionCombo::PeriodsPerDay, periodsPerDay - 3);
    writeDocument(namedDocument(), documentBytes(source));
    m_state.place.setCurrentDocumentPath(namedDocument());
    ASSERT_TRUE(load());
    advance(3001ms);
    ASSERT_TRUE(m_mainWindow.window().usable());
    m_mainWindow.swapTool().plug(&swapTool);
  }

  // Writes lessons as typing does, and lets the recount run.
  void place(grid::CellIndex cell, std::u16string_view lesson) {
    m_state.grid.setLessonText(cell, lesson);
  }
  void tick() { advance(500ms); }

  grid::TimetableGrid& grid() { return m_state.grid; }
  const std::u16string& lesson(grid::CellIndex cell) { return m_state.grid.lessonText(cell); }
  grid::Color boxColor(grid::CellIndex cell) { return m_state.grid.cell(cell).textBoxColor; }
  grid::Color labelColor(grid::CellIndex cell) { return m_state.grid.cell(cell).labelColor; }
  std::vector<MessageBoxRequest>& boxes() { return m_state.messagePort.shown; }
  void answer(int button) { m_state.messagePort.answers.push_back(button); }

  Picks& picks() { return m_mainWindow.picks(); }
  CellPicking& cellPicking() { return m_mainWindow.cellPicking(); }
  RowListPicking& rowListPicking() { return m_mainWindow.rowListPicking(); }
  HandPlacement& placement() { return m_mainWindow.handPlacement(); }
  // The row-list item of the register row that teaches the subject; the
  // register keeps its rows in its own order.
  int itemOf(std::u16string_view subject) const {
    const reg::TeacherRegister& teacherRegister = m_state.teacherRegister;
    for (int k = 0; k < teacherRegister.rowCount(); ++k) {
      if (teacherRegister.row(k).subject == subject) return k + 1;
    }
    ADD_FAILURE() << "no row teaches that subject";
    return -1;
  }
  // Picks a row-list item as a click on it does.
  void pickItem(int index) { rowListPicking().clickItem(index); }
  // Picks a cell as a click on its lesson box does.
  void pickCell(grid::CellIndex cell) {
    cellPicking().CellClick(cell);
    cellPicking().CellMouseUp(cell, CellControl::LessonBox);
  }

  RecordingSwapTool swapTool;
};

}  // namespace kelvane::mainwindow::testing
