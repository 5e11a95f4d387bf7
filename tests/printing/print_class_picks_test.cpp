/*
 * Tests PrintClassPicks built over a GridLayout. Each LayOutSectionPanels call resets the pick of
 * every class slot: it is offered, with both fields set, when its slot() index is below the number
 * of laid-out sections, and not offered otherwise. The changed() signal fires once per lay-out and
 * once per setter call that really alters a pick.
 */
#include "printing/print_class_picks.h"

#include <gtest/gtest.h>

#include "fakes/fake_register_class_boxes.h"
#include "grid/grid_layout.h"

namespace kelvane::printing {
namespace {

using grid::ClassSlot;
using kelvane::testing::FakeRegisterClassBoxes;

// Checks every class slot from 1 to kClassSlotCount. Both fields of the pick must equal `offered`.
// For example, with 3 sections, only slots whose slot() is 0, 1 or 2 expect {true, true}.
void expectOffered(const PrintClassPicks& picks, int sections) {
  for (int k = 1; k <= grid::kClassSlotCount; ++k) {
    const bool offered = ClassSlot(k).slot() < sections;
    EXPECT_EQ(picks.pick(ClassSlot(k)), (PrintPick{offered, offered})) << k;
  }
}

// The lay-out of 3 sections must be announced exactly once. The connection is made after
// construction, so only the lay-out is counted.
TEST(PrintClassPicksTest, TheLaidOutSectionsAreOfferedEnabledAndTicked) {
  grid::GridLayout layout;
  FakeRegisterClassBoxes boxes;
  PrintClassPicks picks(layout);
  expectOffered(picks, 0);  // nothing before the first lay-out
  int changes = 0;
  const ScopedConnection connection = picks.changed().connect([&] { ++changes; });

  layout.LayOutSectionPanels(3, boxes);
  expectOffered(picks, 3);
  EXPECT_EQ(changes, 1);
}

TEST(PrintClassPicksTest, PicksMadeAfterALayOutTakeItsSections) {
  grid::GridLayout layout;
  FakeRegisterClassBoxes boxes;
  layout.LayOutSectionPanels(5, boxes);
  const PrintClassPicks picks(layout);
  expectOffered(picks, 5);
}

// Picks changed by the dialog after one lay-out do not survive the next lay-out. Laying out 2
// sections resets them to the plain offer.
TEST(PrintClassPicksTest, EveryLayOutOffersTheSectionsAnewWhateverTheDialogDid) {
  grid::GridLayout layout;
  FakeRegisterClassBoxes boxes;
  PrintClassPicks picks(layout);
  layout.LayOutSectionPanels(4, boxes);
  picks.setEnabled(ClassSlot(grid::GradeColumn(0), 0), false);
  picks.setTicked(ClassSlot(grid::GradeColumn(1), 1), false);

  layout.LayOutSectionPanels(2, boxes);
  expectOffered(picks, 2);
}

// Setting a slot to the value it already holds (true after the lay-out) announces nothing. Each of
// the two real changes to false fires once, for a total of 2.
TEST(PrintClassPicksTest, OnlyARealChangeIsAnnounced) {
  grid::GridLayout layout;
  FakeRegisterClassBoxes boxes;
  PrintClassPicks picks(layout);
  layout.LayOutSectionPanels(1, boxes);
  int changes = 0;
  const ScopedConnection connection = picks.changed().connect([&] { ++changes; });
  const ClassSlot slot(grid::GradeColumn(0), 0);

  picks.setTicked(slot, true);
  picks.setEnabled(slot, true);
  EXPECT_EQ(changes, 0);
  picks.setTicked(slot, false);
  picks.setEnabled(slot, false);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(picks.pick(slot), (PrintPick{false, false}));
}

}  // namespace
}  // namespace kelvane::printing
