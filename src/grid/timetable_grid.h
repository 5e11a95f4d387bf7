#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"

namespace kelvane::grid {

// One cell of the grid: the lesson text in its text box and the teacher label
// over it. Only the lesson text is ever saved; the rest is derived or display state.
struct GridCell {
  std::u16string lessonText;      // empty = free, kBlockedText = blocked, else a subject
  std::u16string teacherCaption;  // derived from the register by the recount
  Color textBoxColor = FreeColor;
  Color labelColor = TeacherLabelColor;
  std::u16string tooltip;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

enum class CellAspect { LessonText, TeacherCaption, TextBoxColor, LabelColor, Tooltip };

struct GridChange {
  CellIndex cell;
  CellAspect aspect = CellAspect::LessonText;
  friend bool operator==(const GridChange&, const GridChange&) = default;
};

// Reacts to every real change of a cell's lesson text, whoever wrote it
// (recolouring, recount requests). Called after the text is stored and before
// observers hear of the change.
class CellChangeHandler {
 public:
  virtual ~CellChangeHandler() = default;
  virtual void cellTextChanged(CellIndex cell) = 0;
};

// The weekly grid of 2268 cells. Owned once by the main window's model; windows
// read it through a const reference and listen to changed(). Every write of a
// lesson text goes through setLessonText, so the cell-change handling cannot be
// bypassed.
class TimetableGrid {
 public:
  TimetableGrid() : m_cells(kCellCount) {}
  TimetableGrid(const TimetableGrid&) = delete;
  TimetableGrid& operator=(const TimetableGrid&) = delete;

  const GridCell& cell(CellIndex index) const { return m_cells[slotOf(index)]; }
  // All cells in index order, e.g. for a snapshot that printing lays out from.
  std::span<const GridCell> cells() const { return m_cells; }
  const std::u16string& lessonText(CellIndex index) const { return cell(index).lessonText; }

  void setLessonText(CellIndex index, std::u16string_view text);
  // Writes a blank into the cell and its text back, so that the cell-change
  // handling runs as for an edit (the program's way to ask for a recount).
  void rewriteLessonText(CellIndex index);
  void setTeacherCaption(CellIndex index, std::u16string_view caption);
  void setTextBoxColor(CellIndex index, Color color);
  void setLabelColor(CellIndex index, Color color);
  void setTooltip(CellIndex index, std::u16string_view tooltip);

  // Not owned; nullptr removes the handler. The handler must outlive its
  // installation.
  void setCellChangeHandler(CellChangeHandler* handler) { m_handler = handler; }

  const Signal<const GridChange&>& changed() const { return m_changed; }

 private:
  static std::size_t slotOf(CellIndex index) { return static_cast<std::size_t>(index.value()); }
  GridCell& mutableCell(CellIndex index) { return m_cells[slotOf(index)]; }

  std::vector<GridCell> m_cells;
  CellChangeHandler* m_handler = nullptr;
  Signal<const GridChange&> m_changed;
};

}  // namespace kelvane::grid
