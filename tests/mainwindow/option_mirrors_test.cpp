/*
 * Tests the main window's option mirrors. Each test writes a mirror combo's text, chooses one of
 * its items, or sets a heading field or a day-off box, then checks what follows in the grid
 * layout, the section boxes, the options model, the register window's captions and the scheduler's
 * timers. A table of edge cases runs each act on a fresh MirrorsRig and then its check. Two
 * further tests listen on the mirrors' changed() signal to see which writes raise events, of which
 * kind, in what order, and what the layout timers read at each event. Grid work queued on
 * School1Timer3 and School1Timer6 happens only when the rig's virtual time is advanced.
 */
#include "mainwindow/option_mirrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/heading_line.h"
#include "mainwindow/mirrors_fixture.h"

namespace kelvane::mainwindow::testing {
namespace {

using namespace std::chrono_literals;
using options::OptionCombo;

// Class-group text used in several tests; after it is written, the check expects Label9 to hold
// the comma list after the space and the options combo to sit at index 3.
constexpr std::u16string_view kGroup4 = u"4=پوَلى 4,5,6,7,8,9";
// Sections-per-grade text; writing it should leave three sections shown and the options combo at
// index 2, so that combo's index is the count minus one.
constexpr std::u16string_view kThreeSections = u"3-هـوَبه";

// One named scenario for the table: act changes a fresh rig and check asserts on it. The generator
// below turns name into the test name, so each name must be unique and a valid gtest identifier.
struct EdgeCase {
  const char* name;
  std::function<void(MirrorsRig&)> act;
  std::function<void(MirrorsRig&)> check;
};

class MirrorEdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

// Every parameter gets its own rig, so no state carries from one case to the next; a check may
// still act further, such as advancing time or writing another combo.
TEST_P(MirrorEdgeCaseTest, Holds) {
  MirrorsRig rig;
  GetParam().act(rig);
  GetParam().check(rig);
}

const EdgeCase kEdgeCases[] = {
    {"ThreeSectionsShowThreePanelsAndTheirFlags",
     [](MirrorsRig& r) { r.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, kThreeSections); },
     [](MirrorsRig& r) {
       // The layout takes the count straight from the written text, with no timer in between.
       EXPECT_EQ(r.layout.SectionCount(), 3);
       // On every one of the six day rows, exactly sections 0 to 2 are shown.
       for (int day = 0; day < 6; ++day) {
         for (int s = 0; s < 6; ++s) EXPECT_EQ(r.layout.sectionShown(day, s), s < 3);
       }
       // Panels 2 and 14 end up with the same left edge after the relayout.
       EXPECT_EQ(r.layout.sectionPanel(2).left, 3075);
       EXPECT_EQ(r.layout.sectionPanel(14).left, 3075);
       // Boxes 1 to 72 are visible only when their ClassSlot's slot is one of the three offered
       // sections.
       for (int k = 1; k <= 72; ++k) {
         const bool offered = grid::ClassSlot(k).slot() < 3;
         EXPECT_EQ(r.boxes.box(k).visible, offered) << k;
       }
       // Flags for the eight section panels: the first three follow the count, entries 6 and 7
       // stay set.
       const bool flags[] = {true, true, true, false, false, false, true, true};
       for (int k = 0; k < 8; ++k) EXPECT_EQ(r.mirrors.sectionPanelShown(k), flags[k]) << k;
       EXPECT_EQ(r.options.comboIndex(OptionCombo::SectionsPerGrade), 2);
       // The day-panel timer is armed at 100 ms rather than run at once.
       EXPECT_EQ(r.interval(TimerId::School1Timer6), 100);
     }},
    {"AClassGroupSetsTheGradeListTheTableCountAndLaysOutLater",
     [](MirrorsRig& r) {
       // Five sections (index 4, by the count-minus-one rule seen with kThreeSections), so the
       // table count below comes to 6 grades × 5 = 30.
       r.options.setComboIndex(OptionCombo::SectionsPerGrade, 4);
       r.mirrors.writeComboText(MirrorCombo::ClassGroup, kGroup4);
     },
     [](MirrorsRig& r) {
       // Label9 takes the grade list without the group's leading number.
       EXPECT_EQ(r.mirrors.Label9(), u"4,5,6,7,8,9");
       EXPECT_EQ(r.mirrors.Label31(), u"30 : ژمارهى خشتهكان ");
       EXPECT_EQ(r.options.comboIndex(OptionCombo::ClassGroup), 3);
       // Grade layout is only scheduled: Timer3 is armed at 100 ms.
       EXPECT_EQ(r.interval(TimerId::School1Timer3), 100);
       // Band 0 is still shown because the layout has not run yet.
       EXPECT_TRUE(r.layout.bandPanel(0).shown);  // not laid out yet
       // At 99 ms the timer has not fired, so nothing has moved yet.
       r.advance(99ms);
       EXPECT_TRUE(r.layout.bandPanel(0).shown);
       // The final millisecond fires Timer3: band 0 is hidden and bands 1 and 2 are shown.
       r.advance(1ms);
       EXPECT_FALSE(r.layout.bandPanel(0).shown);
       EXPECT_TRUE(r.layout.bandPanel(1).shown);
       EXPECT_TRUE(r.layout.bandPanel(2).shown);
     }},
    {"PeriodsPerDayCaptionsForBothWindows",
     [](MirrorsRig& r) { r.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"6"); },
     [](MirrorsRig& r) {
       // One write captions both the register window and the main window's Label13.
       EXPECT_EQ(r.mirrors.registerCaptions().Label13, u"6 وانه ");
       EXPECT_EQ(r.mirrors.Label13(), u"6 وانه ");
       // "6" maps to index 3, so that combo's index is the period count minus three.
       EXPECT_EQ(r.options.comboIndex(OptionCombo::PeriodsPerDay), 3);
     }},
    {"APeriodCountTheOptionsLackIsPassedOverButCaptioned",
     [](MirrorsRig& r) { r.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"8"); },
     [](MirrorsRig& r) {
       // "8" has no entry in the options combo: Label13 still shows it, but the combo keeps index
       // 3.
       EXPECT_EQ(r.mirrors.Label13(), u"8 وانه ");
       EXPECT_EQ(r.options.comboIndex(OptionCombo::PeriodsPerDay), 3);
     }},
    {"TeacherListNameWithoutItsNumber",
     [](MirrorsRig& r) { r.mirrors.chooseComboItem(MirrorCombo::TeacherList, 2); },
     [](MirrorsRig& r) {
       // Item 2 gives a caption without the number prefix that the list's item texts carry, and
       // the same caption reaches the register window.
       EXPECT_EQ(r.mirrors.Label17(), u"ليستى سييهم");
       EXPECT_EQ(r.mirrors.registerCaptions().Label17, u"ليستى سييهم");
       // The options combo takes the chosen item's index unchanged.
       EXPECT_EQ(r.options.comboIndex(OptionCombo::TeacherListNumber), 2);
     }},
    {"UntickingTheToolSwitchGivesTheGridTheFullHeight",
     [](MirrorsRig& r) { r.mirrors.Check2_Click(false); },
     [](MirrorsRig& r) {
       // With the tool switch unticked, the whole ToolPanelLayout is compared at once, its
       // visibility flag false.
       EXPECT_EQ(r.mirrors.toolPanel(), (ToolPanelLayout{false, 405, 10080, 450, 10030}));
     }},
    {"FontSizeClickAndChangeCaptionDifferently",
     [](MirrorsRig& r) { r.mirrors.chooseComboItem(MirrorCombo::HeadingFontSize, 8); },
     [](MirrorsRig& r) {
       // A click writes Lab1 in one spelling; the typed change below writes a different spelling,
       // so both are checked.
       EXPECT_EQ(r.mirrors.Lab1(), u"16 : قهبارهى خهت ");
       EXPECT_EQ(r.mirrors.L1FontSize(), 16);
       EXPECT_EQ(r.options.comboIndex(OptionCombo::HeadingFontSize), 8);
       // A typed size reaches L1FontSize as well, not only the caption.
       r.mirrors.writeComboText(MirrorCombo::HeadingFontSize, u"18");
       EXPECT_EQ(r.mirrors.Lab1(), u"18 : قةبارةى خةت ");
       EXPECT_EQ(r.mirrors.L1FontSize(), 18);
     }},
    {"TheFontListEmptiesTheHeadingLine",
     [](MirrorsRig& r) {
       // A heading line is built first, so the emptying below can be seen.
       r.mirrors.BuildHeadingLine();
       // Any text written to the Font mirror empties L1.
       r.mirrors.writeComboText(MirrorCombo::Font, u"!00 Qe-Lin K");
     },
     [](MirrorsRig& r) { EXPECT_EQ(r.mirrors.L1(), u""); }},
    {"TheSchoolNameRebuildsTheHeadingTheAddressDoesNot",
     [](MirrorsRig& r) {
       // The address alone does not rebuild the heading: L1 stays empty.
       r.mirrors.writeHeadingField(options::HeadingField::Address, u"هەولێر");
       EXPECT_EQ(r.mirrors.L1(), u"");
       r.mirrors.writeHeadingField(options::HeadingField::SchoolName, u"نموونه");
     },
     [](MirrorsRig& r) {
       // After the school name is written, L1 equals headingLine over the current fields and date,
       // joined with a seven-space separator.
       EXPECT_EQ(r.mirrors.L1(),
                 headingLine(r.mirrors.headingFields(), r.mirrors.headingDate(), u"       "));
       EXPECT_NE(r.mirrors.L1().find(u"نموونه"), std::u16string::npos);
       // Both fields reach the options model, even though only one of them rebuilt the line.
       EXPECT_EQ(r.options.headingField(options::HeadingField::SchoolName), u"نموونه");
       EXPECT_EQ(r.options.headingField(options::HeadingField::Address), u"هەولێر");
     }},
    {"ADayOffMirrorTicksTheOptionsBoxAndAsksForASave",
     [](MirrorsRig& r) { r.mirrors.writeChk(6, true); },
     [](MirrorsRig& r) {
       // Ticking mirror 6 stores 1 for options day 6.
       EXPECT_EQ(r.options.holidayDay(6), 1);
       // Timer24 is armed at 1 ms to request a save.
       EXPECT_EQ(r.interval(TimerId::School1Timer24), 1);
     }},
    {"HolidayCountReachesTheRegisterWindowWithItsTooltip",
     [](MirrorsRig& r) {
       // The tooltip is set before the count, so the register captions receive both.
       r.mirrors.setLabel36ToolTip(u" ( هـــــــهينــى ) ");
       r.mirrors.writeLabel36(u"1");
     },
     [](MirrorsRig& r) {
       // The captions compare as a whole: the first two stay empty, the count is "1", and the
       // tooltip appears in the last two fields.
       EXPECT_EQ(r.mirrors.registerCaptions(),
                 (RegisterWindowCaptions{u"", u"", u"1", u" ( هـــــــهينــى ) ",
                                         u" ( هـــــــهينــى ) "}));
     }},
    {"SectionFlagsAreWrittenWhateverDaysAreOff",
     [](MirrorsRig& r) {
       // Days 0 to 5 are all off before the section count is written.
       for (int day = 0; day < 6; ++day) r.options.setHolidayDay(day, 1);
       r.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, u"2-هـوَبه");
     },
     [](MirrorsRig& r) {
       // Even with every day row off, two sections set the first two flags, and entries 6 and 7
       // stay set.
       const bool flags[] = {true, true, false, false, false, false, true, true};
       for (int k = 0; k < 8; ++k) EXPECT_EQ(r.mirrors.sectionPanelShown(k), flags[k]) << k;
     }},
};

// Each instance is named from its EdgeCase name.
INSTANTIATE_TEST_SUITE_P(Mirrors, MirrorEdgeCaseTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

// Writing unchanged text raises no event and does not re-arm the timer, while choosing an item
// always raises a Click. Choosing item 9 fails and raises nothing.
TEST(OptionMirrorsTest, ChangeRunsOnlyOnARealChangeClickEveryTime) {
  MirrorsRig rig;
  std::vector<MirrorEvent> events;
  const ScopedConnection connection =
      rig.mirrors.changed().connect([&](const MirrorEvent& e) { events.push_back(e); });

  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, kGroup4);
  // Timer3 is zeroed so that any re-arm would show up below.
  rig.scheduler.setInterval(TimerId::School1Timer3, 0);
  events.clear();
  // The same text a second time is no change.
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, kGroup4);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 0);

  // Item 3 is the group already set (index 3 above), yet the click still fires and re-arms Timer3.
  ASSERT_TRUE(rig.mirrors.chooseComboItem(MirrorCombo::ClassGroup, 3));
  EXPECT_EQ(events,
            (std::vector<MirrorEvent>{{MirrorControl::ClassGroup, MirrorEventKind::Click}}));
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 100);

  events.clear();
  // chooseComboItem returns false for item 9, and nothing is emitted.
  EXPECT_FALSE(rig.mirrors.chooseComboItem(MirrorCombo::ClassGroup, 9));
  EXPECT_TRUE(events.empty());
}

// The options window's apply writes the mirrors in this order; each handler
// runs whole before the next write, and the grid work waits for its timers.
TEST(OptionMirrorsTest, AnOptionsApplyRunsTheHandlersInOrderAndStartsTheLayout) {
  // Each Step records an event together with both timers as they stand when the event fires, which
  // shows what earlier handlers had armed.
  MirrorsRig rig;
  struct Step {
    MirrorEvent event;
    int timer3;
    int timer6;
  };
  std::vector<Step> steps;
  // The connection lasts for the whole test, so every write below is recorded.
  const ScopedConnection connection = rig.mirrors.changed().connect([&](const MirrorEvent& e) {
    steps.push_back(
        {e, rig.interval(TimerId::School1Timer3), rig.interval(TimerId::School1Timer6)});
  });
  // Layout changes are collected separately to tell immediate layout from timed layout.
  std::vector<grid::GridLayoutChange> layoutChanges;
  const ScopedConnection layoutConnection = rig.layout.changed().connect(
      [&](grid::GridLayoutChange change) { layoutChanges.push_back(change); });

  rig.mirrors.writeComboText(MirrorCombo::TeacherList, u"2- ليستى دووهم");
  rig.mirrors.writeHeadingField(options::HeadingField::SchoolName, u"نموونه");
  rig.mirrors.writeHeadingField(options::HeadingField::Address, u"هەولێر");
  rig.mirrors.writeHeadingField(options::HeadingField::Telephone, u"0750");
  rig.mirrors.writeComboText(MirrorCombo::HeadingFontSize, u"14");
  // A six-grade group, written while sections are still at their starting value.
  rig.mirrors.writeComboText(MirrorCombo::ClassGroup, u"8=پوَلى 12,11,10علمى,12,11,10ئهدبى");
  rig.mirrors.writeComboText(MirrorCombo::SectionsPerGrade, kThreeSections);
  rig.mirrors.writeComboText(MirrorCombo::PeriodsPerDay, u"7");

  using C = MirrorControl;
  const auto change = MirrorEventKind::Change;
  // Writing a heading field raises HeadingLine before the field's own event, but only for the
  // school name. The class group raises GradeList first, with Timer3 already armed. Sections arm
  // Timer6.
  const std::vector<std::pair<MirrorEvent, std::pair<int, int>>> expected = {
      {{C::TeacherList, change}, {0, 0}},
      {{C::HeadingLine, change}, {0, 0}},
      {{C::SchoolName, change}, {0, 0}},
      {{C::Address, change}, {0, 0}},
      {{C::Telephone, change}, {0, 0}},
      // The font size rebuilds the line with the address and telephone.
      {{C::HeadingLine, change}, {0, 0}},
      {{C::HeadingFontSize, change}, {0, 0}},
      {{C::GradeList, change}, {100, 0}},
      {{C::ClassGroup, change}, {100, 0}},
      {{C::SectionsPerGrade, change}, {100, 100}},
      {{C::PeriodsPerDay, change}, {100, 100}},
  };
  // ASSERT keeps the indexed loop within both vectors.
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].event, expected[i].first) << i;
    EXPECT_EQ(steps[i].timer3, expected[i].second.first) << i;
    EXPECT_EQ(steps[i].timer6, expected[i].second.second) << i;
  }
  // The sections were laid out at once; the bands, headers and day panels wait.
  EXPECT_EQ(layoutChanges,
            (std::vector<grid::GridLayoutChange>{grid::GridLayoutChange::Panels,
                                                 grid::GridLayoutChange::SectionsOffered}));
  // Counted when the grade list changed, with the sections of that moment.
  EXPECT_EQ(rig.mirrors.Label31(), u"12 : ژمارهى خشتهكان ");

  // Cleared so that only the changes from the timed layout remain.
  layoutChanges.clear();
  // One 100 ms step fires both timers.
  rig.advance(100ms);
  // Timer3 lays out from the mirrors, then Timer6 places the day panels.
  ASSERT_FALSE(layoutChanges.empty());
  EXPECT_EQ(layoutChanges.front(), grid::GridLayoutChange::Headers);
  EXPECT_EQ(layoutChanges.back(), grid::GridLayoutChange::DayPanels);
  // HeaderColor and BandLayout are set by the Timer3 layout from the mirrors.
  EXPECT_EQ(rig.layout.HeaderColor(), 0x8DB3E4u);
  EXPECT_EQ(rig.layout.BandLayout(), 1);
  // Both timers are disarmed after firing, so the layout does not repeat.
  EXPECT_EQ(rig.interval(TimerId::School1Timer3), 0);
  EXPECT_EQ(rig.interval(TimerId::School1Timer6), 0);
}

}  // namespace
}  // namespace kelvane::mainwindow::testing
