#pragma once

#include <array>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"

namespace kelvane::printing {

// A class-section pick of the print dialog (`Form3.C`).
struct PrintPick {
  bool enabled = false;
  bool ticked = false;
  friend bool operator==(const PrintPick&, const PrintPick&) = default;
};

// The print dialog's class-section boxes (`PrintClassPicks`). Whenever the
// grid's layout lays out its section panels, the sections of every grade row
// it shows are offered anew, enabled and ticked, and all others withdrawn; the
// dialog disables and ticks them from there. They live from the program's
// start, before the dialog is first loaded.
class PrintClassPicks {
 public:
  explicit PrintClassPicks(const grid::GridLayout& layout);
  PrintClassPicks(const PrintClassPicks&) = delete;
  PrintClassPicks& operator=(const PrintClassPicks&) = delete;

  const PrintPick& pick(grid::ClassSlot slot) const {
    return m_picks[static_cast<std::size_t>(slot.itemIndex())];
  }
  void setTicked(grid::ClassSlot slot, bool ticked);
  // The dialog offers a class-section only when its grade row is in use.
  void setEnabled(grid::ClassSlot slot, bool enabled);

  const Signal<>& changed() const { return m_changed; }

 private:
  void offerSections(int sections);

  std::array<PrintPick, grid::kClassSlotCount> m_picks{};
  Signal<> m_changed;
  ScopedConnection m_layoutConnection;
};

}  // namespace kelvane::printing
