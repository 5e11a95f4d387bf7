/*
 * Keeps the print dialog's enabled and ticked flags for each class slot, reset from the grid
 * layout's section count at construction and on every SectionsOffered change. setTicked and
 * setEnabled notify changed() only when a flag actually flips; a layout reset notifies every time,
 * but the reset in the constructor does not.
 */
#include "printing/print_class_picks.h"

#include "grid/grid_layout.h"

namespace kelvane::printing {

PrintClassPicks::PrintClassPicks(const grid::GridLayout& layout) {
  // Before its first lay-out the layout counts no sections, and none is offered.
  offerSections(layout.SectionCount());
  // The lambda keeps a reference to the layout, so the layout must outlive the picks; the
  // connection ends with m_layoutConnection.
  m_layoutConnection = layout.changed().connect([this, &layout](grid::GridLayoutChange change) {
    if (change == grid::GridLayoutChange::SectionsOffered) {
      offerSections(layout.SectionCount());
      m_changed.notify();
    }
  });
}

void PrintClassPicks::offerSections(int sections) {
  m_picks.fill({false, false});
  for (int a = 0; a < sections; ++a) {
    for (int g = 0; g < grid::kColumnCount; ++g) {
      // Slots are numbered from 1 and each grade's column starts at kSlotsPerColumn * g, so with 8
      // slots per column section 2 of grade 1 is k = 11, stored at index 10.
      const int k = grid::kSlotsPerColumn * g + a + 1;
      if (k < 1 || k > grid::kClassSlotCount) continue;
      m_picks[static_cast<std::size_t>(k - 1)] = {true, true};
    }
  }
}

void PrintClassPicks::setTicked(grid::ClassSlot slot, bool ticked) {
  PrintPick& pick = m_picks[static_cast<std::size_t>(slot.itemIndex())];
  if (pick.ticked == ticked) return;
  pick.ticked = ticked;
  m_changed.notify();
}

void PrintClassPicks::setEnabled(grid::ClassSlot slot, bool enabled) {
  PrintPick& pick = m_picks[static_cast<std::size_t>(slot.itemIndex())];
  if (pick.enabled == enabled) return;
  pick.enabled = enabled;
  m_changed.notify();
}

}  // namespace kelvane::printing
