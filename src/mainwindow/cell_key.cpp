/*
 * Checks in order, so an empty register wins even over a blocked cell.
 */
#include "mainwindow/cell_key.h"

#include "grid/timetable_grid.h"

namespace kelvane::mainwindow {

CellKeyDecision decideCellKey(const grid::GridCell& cell, bool registerEmpty) {
  if (registerEmpty) return CellKeyDecision::EmptyRegister;
  if (cell.textBoxColor == grid::BlockedColor) return CellKeyDecision::Refused;
  return CellKeyDecision::Typed;
}

}  // namespace kelvane::mainwindow
