/*
 * Holds the grid's screen layout: section and band panel places and visibility, grade header
 * captions and colours, the scroll bar and the day panel tops. Each setter changes only its own
 * part and announces it through `m_changed` with a `GridLayoutChange` kind. Some calls depend on
 * earlier ones: `applyBandTable` sets the band layout and `setSectionRows` the row count that
 * `applyScrollTable` needs to pick a scroll row, and that scroll row sets the day height that
 * `PlaceDayPanels` uses. Visibility of the register's class boxes is set through the
 * `RegisterClassBoxes` passed in.
 */
#include "grid/grid_layout.h"

#include <algorithm>
#include <string>

#include "common/text_value.h"
#include "grid/grid_captions.h"

namespace kelvane::grid {
namespace {

// Design positions that the constructor uses before any class group or section count has been
// applied.
constexpr int kDesignEvenPanelLeft = 6180;
constexpr std::array<int, 3> kDesignPanelRowTops = {360, 5535, 10710};
constexpr std::array<int, kBandCount> kDesignBandTops = {555, 2070, 3600};

constexpr std::array<std::u16string_view, kColumnCount> kSecondaryHeaderCaptions = {
    u"حهفتهم",    u"ههشتهم",    u"نـوَيهم",    u"10 ئهدهبى", u"11 ئهدهبى",
    u"12 ئهدهبى", u"10 علمــى", u"11 علمــى", u"12 علمــى"};

// Panel row 1..3 of a section panel: sections 0 and 1 in row 1, and so on.
int panelRowOf(int sectionPanel) { return (sectionPanel % kSectionCount) / 2 + 1; }

// What `applyBandTable` writes for one class group; a band top left unset keeps the band's present
// top.
struct BandPlan {
  std::array<std::optional<double>, kBandCount> bandTops;  // nullopt: top not set
  std::array<bool, kBandCount> shown{};
  int bandLayout = 0;
  int panelHeight = 0;
  int rowPitch = 0;
  int rowOffset = 0;
};

// Groups 1 and 9 show all three bands and return early with band layout 0. Group 5 sets no tops at
// all. A group that is not known gets no plan.
std::optional<BandPlan> bandPlanFor(ClassGroup classGroup) {
  if (!classGroup.known()) return std::nullopt;
  const int digit = *classGroup.digit();
  BandPlan plan;
  for (int b = 0; b < kBandCount; ++b) {
    // A band is shown when the group uses its first grade row, 0, 3 or 6.
    plan.shown[static_cast<std::size_t>(b)] = classGroup.hasGradeRow(kGradeRowsPerBand * b);
  }
  switch (digit) {
    case 1:
    case 9:
      plan.bandTops = {T1, T2, T3};
      plan.bandLayout = 0;
      plan.panelHeight = 5200;
      plan.rowPitch = 5200;
      plan.rowOffset = 4830;
      return plan;
    case 2:
      plan.bandTops = {T1, T2, std::nullopt};
      break;
    case 3:
      plan.bandTops = {std::nullopt, std::nullopt, T2};
      break;
    case 4:
    case 8:
      plan.bandTops = {std::nullopt, T1, T2};
      break;
    case 5:
      break;
    case 6:
      plan.bandTops = {std::nullopt, T1, std::nullopt};
      break;
    default:  // 7
      plan.bandTops = {std::nullopt, std::nullopt, T1};
      break;
  }
  // Groups 2..4 and 8 take band layout 1 and groups 5..7 band layout 2; for example group 6 gets
  // panel height 2145.
  if (digit <= 4 || digit == 8) {
    plan.bandLayout = 1;
    plan.panelHeight = 3670;
    plan.rowPitch = 3660;
    plan.rowOffset = 3290;
  } else {
    plan.bandLayout = 2;
    plan.panelHeight = 2145;
    plan.rowPitch = 2145;
    plan.rowOffset = 1770;
  }
  return plan;
}

// One row of the scroll table: scroll maxima without and with days off, the large change, and the
// day panel height.
struct ScrollRow {
  int max = 0;
  int maxWithDaysOff = 0;
  int largeChange = 0;
  int dayPanelHeight = 0;
};

// By SectionRows 1..3 and BandLayout 0..2. Each Max brings the bottom of the
// last working day into the grid's viewport, 9345 twips high; with days off
// the first working day stands at the top, so the sheet is shorter.
constexpr ScrollRow kScrollTable[3][3] = {
    {{553, 425, 255, 5600}, {344, 251, 255, 4070}, {135, 77, 255, 2540}},
    {{1259, 1013, 245, 10750}, {847, 670, 245, 7750}, {429, 322, 245, 4690}},
    {{1971, 1607, 246, 15960}, {1344, 1084, 246, 11380}, {722, 566, 246, 6830}},
};

// `to_string` gives only ASCII digits and a minus sign, so widening each char keeps the text.
std::u16string decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Two sections share a panel row, rounded up: 5 sections need 3 rows.
int sectionRowsFor(int sectionsPerGrade) { return (sectionsPerGrade + 1) / 2; }

// Each step scrolls 44 twips less one twip per whole seven steps: value 14 gives 616 − 2 = 614.
double scrolledTwips(int scrollValue) { return 44.0 * scrollValue - (scrollValue / 7); }

// The grade count is the comma count plus one, fixed at 9 for index 8 and 6 for index 7, and is
// multiplied by sectionsIndex + 1: "4,5,6" with sections index 1 gives 6.
std::u16string TableCount(std::u16string_view gradeList, int classGroupIndex, int sectionsIndex) {
  long long tables = 1 + std::count(gradeList.begin(), gradeList.end(), u',');
  if (classGroupIndex == 8) tables = 9;
  if (classGroupIndex == 7) tables = 6;
  return decimal(tables * (sectionsIndex + 1)) + std::u16string(kTableCountSuffix);
}

// Even panels start in the right column at the design left; every grade header starts with its
// loaded caption.
GridLayout::GridLayout() {
  for (int p = 0; p < kSectionPanelCount; ++p) {
    SectionPanel& design = panel(p);
    design.left = p % 2 == 0 ? kDesignEvenPanelLeft : kLeftColumnLeft;
    design.top = kDesignPanelRowTops[static_cast<std::size_t>(panelRowOf(p) - 1)];
    for (int b = 0; b < kBandCount; ++b) {
      band(kBandCount * p + b).top =
          static_cast<float>(kDesignBandTops[static_cast<std::size_t>(b)]);
    }
    for (int c = 0; c < kColumnCount; ++c) {
      m_headers[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)].caption =
          kGradeHeaderCaptions[static_cast<std::size_t>(c)];
    }
  }
}

// Computes only day 0's six panels and copies their visibility and left to the other days. Then
// all register class boxes are hidden and unticked, and the first s slots of each column are shown
// again.
void GridLayout::LayOutSectionPanels(int sections, RegisterClassBoxes& registerBoxes) {
  const int s = sections;
  for (int p = 0; p < kSectionPanelCount; ++p) {
    panel(p).left = p % 2 == 0 ? kRightColumnLeft : kLeftColumnLeft;
  }
  // Hiding all of day 0's panels first keeps panels from a larger earlier count from staying
  // shown.
  for (int k = 0; k < kSectionCount; ++k) panel(k).shown = false;
  // An index outside the panels is a step that fails and is passed over.
  const auto exists = [](int p) { return p >= 0 && p < kSectionPanelCount; };
  // With an odd count the last shown panel has no partner in its row, so it moves to the centre.
  if (s % 2 != 0 && exists(s - 1)) panel(s - 1).left = kCentredPanelLeft;
  for (int k = 0; k < s && k < kSectionPanelCount; ++k) panel(k).shown = true;
  for (int d = 1; d < kDayCount; ++d) {
    for (int k = 0; k < kSectionCount; ++k) {
      panel(kSectionCount * d + k).shown = panel(k).shown;
      panel(kSectionCount * d + k).left = panel(k).left;
    }
  }
  m_sectionCount = s;

  for (int k = 1; k <= kClassSlotCount; ++k) {
    registerBoxes.setClassBoxVisible(ClassSlot(k), false);
    registerBoxes.setClassBoxTicked(ClassSlot(k), false);
  }
  for (int a = 0; a < s; ++a) {
    for (int g = 0; g < kColumnCount; ++g) {
      const int k = kSlotsPerColumn * g + a + 1;
      // Slot numbers outside the register's range are passed over.
      if (k < 1 || k > kClassSlotCount) continue;
      registerBoxes.setClassBoxVisible(ClassSlot(k), true);
      registerBoxes.setClassBoxTicked(ClassSlot(k), false);
    }
  }
  m_changed.notify(GridLayoutChange::Panels);
  m_changed.notify(GridLayoutChange::SectionsOffered);
}

void GridLayout::applyBandTable(ClassGroup classGroup) {
  // Hiding every band first means an unknown group leaves all bands hidden and the band layout and
  // panel heights unchanged.
  for (BandPanel& b : m_bandPanels) b.shown = false;
  const std::optional<BandPlan> plan = bandPlanFor(classGroup);
  if (plan) {
    for (int p = 0; p < kSectionPanelCount; ++p) {
      for (int b = 0; b < kBandCount; ++b) {
        BandPanel& target = band(kBandCount * p + b);
        target.shown = plan->shown[static_cast<std::size_t>(b)];
        if (const auto top = plan->bandTops[static_cast<std::size_t>(b)]) {
          target.top = static_cast<float>(*top);
        }
      }
      SectionPanel& section = panel(p);
      section.height = plan->panelHeight;
      // Layout 1, row 2: 3660 × 2 − 3290 puts the section at top 4030.
      section.top = plan->rowPitch * panelRowOf(p) - plan->rowOffset;
    }
    // Only a known group changes the band layout that `applyScrollTable` reads.
    m_bandLayout = plan->bandLayout;
  }
  m_changed.notify(GridLayoutChange::Panels);
}

void GridLayout::showClassGroupBoxes(ClassGroup classGroup,
                                     RegisterClassBoxes& registerBoxes) const {
  for (int g = 0; g < kColumnCount; ++g) {
    // Only visibility follows the group; ticks are left as they are.
    const bool shown = classGroup.hasGradeRow(g);
    for (int slot = 0; slot < kSlotsPerColumn; ++slot) {
      registerBoxes.setClassBoxVisible(ClassSlot(GradeColumn(g), slot), shown);
    }
  }
}

void GridLayout::resetGradeHeaders() {
  m_headerColor = grid::HeaderColor;
  for (auto& headers : m_headers) {
    for (int c = 0; c < kColumnCount; ++c) {
      GradeHeader& header = headers[static_cast<std::size_t>(c)];
      header.caption = kGradeHeaderCaptions[static_cast<std::size_t>(c)];
      // Only columns 3..8 get a font size here; the first three keep the size they have.
      if (c >= 3) header.fontPoints = kNineGradeHeaderPoints;
    }
  }
  m_changed.notify(GridLayoutChange::Headers);
}

void GridLayout::applySecondaryHeaders() {
  for (auto& headers : m_headers) {
    for (int c = 0; c < kColumnCount; ++c) {
      GradeHeader& header = headers[static_cast<std::size_t>(c)];
      header.caption = kSecondaryHeaderCaptions[static_cast<std::size_t>(c)];
      if (c >= 3) header.fontPoints = kSecondaryHeaderPoints;
    }
  }
  m_headerColor = SecondaryHeaderColor;
  m_changed.notify(GridLayoutChange::Headers);
}

void GridLayout::colourGradeHeaders() {
  for (auto& headers : m_headers) {
    for (int c = 0; c < kColumnCount; ++c) {
      GradeHeader& header = headers[static_cast<std::size_t>(c)];
      // Columns 0..5 always take the default colour; 6..8 take the colour that `resetGradeHeaders`
      // or `applySecondaryHeaders` last set, so call this after them.
      header.backColor = c < 6 ? grid::HeaderColor : m_headerColor;
      header.foreColor = kHeaderForeColor;
    }
  }
  m_changed.notify(GridLayoutChange::Headers);
}

// Highlights one header and restores the others. A header of the hovered column on another panel
// keeps its colours unless it is still highlighted. Listeners hear of it only when some colour
// really changed.
void GridLayout::highlightGradeHeader(int sectionPanel, GradeColumn column) {
  bool changed = false;
  for (int k = 0; k < kSectionPanelCount; ++k) {
    for (int c = 0; c < kColumnCount; ++c) {
      GradeHeader& header = m_headers[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
      Color back = header.backColor;
      Color fore = header.foreColor;
      if (k == sectionPanel && c == column.value()) {
        back = HeaderHighlightColor;
        fore = kHeaderHighlightForeColor;
      } else if (c != column.value() || back == HeaderHighlightColor) {
        // Of the hovered column, only a header still highlighted is put back.
        back = c < 6 ? grid::HeaderColor : m_headerColor;
        fore = kHeaderForeColor;
      }
      if (header.backColor == back && header.foreColor == fore) continue;
      header.backColor = back;
      header.foreColor = fore;
      changed = true;
    }
  }
  if (changed) m_changed.notify(GridLayoutChange::Headers);
}

void GridLayout::setSectionRows(int rows) { m_sectionRows = rows; }

void GridLayout::applyScrollTable(int holidayCount) {
  // Without a row count from `setSectionRows`, or with a row count or band layout outside the
  // table, nothing changes and nothing is announced.
  if (!m_sectionRows) return;
  const int rows = *m_sectionRows;
  if (rows < 1 || rows > 3 || m_bandLayout < 0 || m_bandLayout > 2) return;
  const ScrollRow& row = kScrollTable[rows - 1][m_bandLayout];
  // More than one holiday counts as days off; a base of one day height then lifts every day panel
  // by one day.
  const bool daysOff = holidayCount > 1;
  m_scrollBar.max = daysOff ? row.maxWithDaysOff : row.max;
  m_scrollBar.largeChange = row.largeChange;
  m_dayPanelHeight = row.dayPanelHeight;
  m_dayPanelBase = daysOff ? row.dayPanelHeight : 0;
  // A Max below the value moves the value, which places the day panels.
  const bool valueMoved = m_scrollBar.value > m_scrollBar.max;
  if (valueMoved) m_scrollBar.value = m_scrollBar.max;
  m_changed.notify(GridLayoutChange::ScrollBar);
  if (valueMoved) PlaceDayPanels(holidayCount);
}

void GridLayout::PlaceDayPanels(int holidayCount) {
  const int v = m_scrollBar.value;
  const double h = m_dayPanelHeight;
  // Each holiday past the second lifts the days by one more day height. Two rows, layout 1, three
  // holidays, value 0: 7750 base plus 7750 offset puts day 2's top at 0.
  const double offset = holidayCount > 2 ? (holidayCount - 2) * h : 0.0;
  for (int i = 0; i < kDayCount; ++i) {
    const double top = i * h - scrolledTwips(v) - m_dayPanelBase - offset;
    m_dayPanelTops[static_cast<std::size_t>(i)] = static_cast<float>(top);
  }
  m_changed.notify(GridLayoutChange::DayPanels);
}

bool GridLayout::setScrollValue(int value) {
  // The value is held to 0..max, with a negative max taken as 0. Only the scroll bar is announced;
  // the day panels are placed by a later `PlaceDayPanels`.
  value = std::clamp(value, 0, std::max(m_scrollBar.max, 0));
  if (value == m_scrollBar.value) return false;
  m_scrollBar.value = value;
  m_changed.notify(GridLayoutChange::ScrollBar);
  return true;
}

bool GridLayout::cellShown(CellIndex cell) const {
  // A cell shows only when both its section panel and its band panel are shown.
  const int p = kSectionCount * cell.day() + cell.section();
  const int b = cell.column().value() / kGradeRowsPerBand;
  return sectionPanel(p).shown && bandPanel(kBandCount * p + b).shown;
}

}  // namespace kelvane::grid
