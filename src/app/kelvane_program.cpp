#include "app/kelvane_program.h"

#include "app/school1.h"

namespace kelvane {

KelvaneProgram::KelvaneProgram(const Paths& paths, MessagePort& messagePort)
    : m_paths(paths), m_messageBoxes(messagePort) {
  m_messageBoxes.setApplicationTitle(u"Kelvane");
}

KelvaneProgram::~KelvaneProgram() = default;

bool KelvaneProgram::start() {
  auto table = grid::LoadPermutationTable(m_paths.programFolder() / "Data" / "Tabedit.swf");
  if (!table) {
    const auto& box = grid::kPermutationTableFailureBox;
    m_messageBoxes.UnicodeMessageBox(box.text, box.style, box.title);
    return false;
  }
  m_permutationTable = std::move(table).value();

  m_school1 = std::make_unique<School1>();
  m_school1->show();
  return true;
}

}  // namespace kelvane
