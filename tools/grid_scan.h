#pragma once

#include <vector>

#include "generation/arrangement_host.h"

namespace kelvane::grid {
class TimetableGrid;
}
namespace kelvane::reg {
class TeacherRegister;
}

namespace kelvane::tools {

// What a grid holds, found by scanning it cell by cell against the register,
// without the engine: each cell's row is the first row whose class-subject
// key is the cell's key and text, if that row's subject is the text.
struct GridScan {
  std::vector<int> placed;  // lessons per register row
  int placedTotal = 0;
  int clashingCells = 0;  // shown cells whose teacher stands in another shown cell of the period
  int rowsOverShare = 0;
};

GridScan scanGrid(const grid::TimetableGrid& grid, const reg::TeacherRegister& teacherRegister,
                  const generation::ArrangementShape& shape);

}  // namespace kelvane::tools
