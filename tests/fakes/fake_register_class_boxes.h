/*
 * Keeps a visible flag and a ticked flag per class slot, both true at the start, indexed by the
 * slot's itemIndex.
 */
#pragma once

#include <array>

#include "grid/grid_layout.h"

namespace kelvane::testing {

// The register window's class boxes as plain flags.
class FakeRegisterClassBoxes final : public grid::RegisterClassBoxes {
 public:
  struct Box {
    bool visible = true;
    bool ticked = true;
  };

  void setClassBoxVisible(grid::ClassSlot slot, bool visible) override {
    boxes[static_cast<std::size_t>(slot.itemIndex())].visible = visible;
  }
  void setClassBoxTicked(grid::ClassSlot slot, bool ticked) override {
    boxes[static_cast<std::size_t>(slot.itemIndex())].ticked = ticked;
  }
  // Takes a one-based slot number: box(1) reads boxes[0].
  const Box& box(int classSlot) const { return boxes[static_cast<std::size_t>(classSlot - 1)]; }

  std::array<Box, grid::kClassSlotCount> boxes{};
};

}  // namespace kelvane::testing
