#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/cell_class_keys.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "mainwindow/fwd.h"
#include "mainwindow/row_line_builder.h"
#include "register/fwd.h"
#include "register/lesson_lookup.h"

namespace kelvane::mainwindow {

// What the recount reads and writes. Nothing here is owned.
struct RecountTargets {
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  const SchoolShape& shape;  // the class group
  StatusTotals& status;
  RowStatusList& rowList;
  RecountRequest& recountRequest;  // Label20
  const Picks& picks;              // LastChangedCell, PickedRowIndex
  Scheduler& scheduler;            // the day panels' timer
};

// `RecountGrid`: derives from the lesson texts everything else shown about the
// cells (teacher captions, tooltips, colours, clash and missing-teacher marks),
// the placed counts, the row list and the status captions. The placed counts
// and the row list's lines go by register row, so whenever the register's
// rows move (a sort, an exchange, an edit, a delete) they are counted again
// at once: no reader ever takes one row's count for another's.
class RecountGrid {
 public:
  // Whether the section panel of that section (0..5) is shown; clashes are
  // looked for in the first sections up to the number shown among 1..5.
  using SectionPanelShown = std::function<bool(int section)>;

  // The keys and the measurer must outlive the recount.
  RecountGrid(const RecountTargets& targets, const grid::CellClassKeys& keys,
              const TextMeasurer& measurer, SectionPanelShown sectionPanelShown);
  // It listens to the register on its own behalf.
  RecountGrid(const RecountGrid&) = delete;
  RecountGrid& operator=(const RecountGrid&) = delete;

  void run();
  // The register's rows changed: counts each row's lessons again and rewrites
  // the row list's row lines and the totals. The cells keep what the last
  // run gave them, and the selection stays where it is. Nothing to do while
  // the row list is empty (before the first run, or emptied for the next).
  void recountRows();
  // An arrangement run's own recount counted the lessons: placedByRow[k]
  // for register row k. Writes the row list, item 0 as given, and the totals.
  void showCounts(std::span<const int> placedByRow, std::u16string_view firstItem);

  void setSectionPanelShown(SectionPanelShown sectionPanelShown);
  void setTextMeasurer(const TextMeasurer& measurer) { m_lines.setMeasurer(measurer); }
  // The list's font changed: measure every line again.
  void fontChanged() { m_lines.clearCache(); }

  // The number of sections compared for clashes, from the shown panels.
  int clashSectionCount() const;

 private:
  // Finds every cell's row and counts the lessons of each row.
  void countRows();
  void deriveCells(grid::GradeNaming naming);
  void markClashes(int sections);
  void writeCells();
  // Item 0 is left as it is when firstItem is empty.
  void writeRowList(std::u16string_view firstItem);
  void writeTotals();
  void restoreSelection(int remembered);

  RecountTargets m_targets;
  const grid::CellClassKeys& m_keys;
  SectionPanelShown m_sectionPanelShown;
  reg::LessonLookup m_lookup;
  reg::TeacherDayPeriodCounts m_teacherCounts;
  RowLineBuilder m_lines;

  // Per cell during a run: the owning row, the teacher, the marks; per
  // register row k the lessons placed, at k + 1.
  std::vector<int> m_cellRow;
  std::vector<int> m_cellTeacher;
  std::vector<char> m_clash;
  std::vector<int> m_placedCount;
  std::u16string m_tooltip;
  ScopedConnection m_registerConnection;
};

}  // namespace kelvane::mainwindow
