#pragma once

#include <memory>
#include <optional>

#include "common/message_boxes.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"
#include "common/paths.h"

namespace kelvane {

class School1;

// The application object: owns the document state and the main window and
// wires them to the ports it is given (the Qt ones in the program, fakes in
// tests). One exists per run of Kelvane.
class KelvaneProgram {
 public:
  KelvaneProgram(const Paths& paths, MessagePort& messagePort);
  ~KelvaneProgram();

  // Loads what the main window needs and shows it. False when the program
  // must end (the user has already been told why).
  bool start();

  const grid::TimetableGrid& grid() const { return m_grid; }
  School1* mainWindow() const { return m_school1.get(); }

 private:
  const Paths& m_paths;
  MessageBoxes m_messageBoxes;
  std::optional<grid::PermutationTable> m_permutationTable;
  grid::TimetableGrid m_grid;
  std::unique_ptr<School1> m_school1;
};

}  // namespace kelvane
