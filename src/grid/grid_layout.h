#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/class_group.h"
#include "grid/colors.h"

// Where the main window's grid panels stand and which of them are shown, in
// twips, for the school's class group and number of sections. The windows and
// every pass that asks whether a cell or section is "visible" read this state;
// nothing is ever decided from a widget.
namespace kelvane::grid {

inline constexpr int kSectionPanelCount = kDayCount * kSectionCount;     // `P`: 36
inline constexpr int kBandCount = 3;                                     // per section panel
inline constexpr int kBandPanelCount = kSectionPanelCount * kBandCount;  // `DP`: 108

// Design geometry of the panels (twips, relative to the containing panel).
inline constexpr int kDayPanelWidth = 12375;
inline constexpr int kLastDayPanelWidth = 12495;
inline constexpr int kDayPanelHeight = 15975;
inline constexpr int kSectionPanelWidth = 6195;
inline constexpr int kRightColumnLeft = 6195;
inline constexpr int kLeftColumnLeft = 0;
inline constexpr int kCentredPanelLeft = 3075;
inline constexpr int kBandPanelWidth = 6285;
inline constexpr int kBandPanelHeight = 1545;
inline constexpr int kGradeRowPitch = 510;
inline constexpr int kPeriodPitch = 780;
inline constexpr int kFirstPeriodLeft = 3960;
inline constexpr int kCellBoxWidth = 1530;
inline constexpr int kCellBoxHeight = 285;
inline constexpr int kTeacherLabelDrop = 270;
inline constexpr int kTeacherLabelHeight = 255;
inline constexpr int kGradeHeaderLeft = 5505;
inline constexpr int kGradeHeaderWidth = 645;
inline constexpr int kGradeHeaderHeight = 525;

// Band tops: the program keeps them as doubles and a panel's top takes them
// in single precision.
inline constexpr double T1 = 554.4666;
inline constexpr double T2 = 2082.996;
inline constexpr double T3 = 3611.525;

inline constexpr double kNineGradeHeaderPoints = 13.5;
inline constexpr double kSecondaryHeaderPoints = 12.0;
inline constexpr Color kHeaderForeColor = 0x000000;
inline constexpr Color HeaderHighlightColor = 0xC00000;
inline constexpr Color kHeaderHighlightForeColor = 0xC0E0FF;

// The text the layout puts after the number of tables.
inline constexpr std::u16string_view kTableCountSuffix = u" : ژمارهى خشتهكان ";

// `P`(6d + s): one class-section letter of one day.
struct SectionPanel {
  bool shown = true;
  int left = 0;
  int top = 0;
  int height = 5185;
  friend bool operator==(const SectionPanel&, const SectionPanel&) = default;
};

// `DP`(3p + b): three grade columns of a section panel.
struct BandPanel {
  bool shown = true;
  float top = 0;
  friend bool operator==(const BandPanel&, const BandPanel&) = default;
};

// `Saf1`..`Saf9` of a section panel.
struct GradeHeader {
  std::u16string caption;
  double fontPoints = kNineGradeHeaderPoints;
  Color backColor = HeaderColor;
  Color foreColor = kHeaderForeColor;
  friend bool operator==(const GradeHeader&, const GradeHeader&) = default;
};

// `VScroll1`: the grid's vertical scroll bar.
struct ScrollBarState {
  int value = 0;
  int max = 1971;
  int largeChange = 246;
  friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

// The register window's class boxes (`Form2.C`), as far as the layout shows,
// hides and unticks them. The register window's own model implements it.
class RegisterClassBoxes {
 public:
  virtual ~RegisterClassBoxes() = default;
  virtual void setClassBoxVisible(ClassSlot slot, bool visible) = 0;
  virtual void setClassBoxTicked(ClassSlot slot, bool ticked) = 0;
};

enum class GridLayoutChange {
  Panels,     // section and band panels, their visibility, SectionCount
  Headers,    // grade-column captions and colours
  ScrollBar,  // VScroll1's value, Max or LargeChange
  DayPanels,  // the tops of the day panels
  // LayOutSectionPanels offered its sections anew to every grade row's class
  // boxes: the register window's and the print dialog's.
  SectionsOffered,
};

// `SectionRows`: rows of section panels per day, two sections to a row.
int sectionRowsFor(int sectionsPerGrade);

// How far the sheet is moved up at scroll value V, in twips: 44 V less V div 7.
double scrolledTwips(int scrollValue);

// `TableCount`: the caption of `Label31` from the class group's grade list
// (`Label9`) and the options window's class-group and sections indexes.
std::u16string TableCount(std::u16string_view gradeList, int classGroupIndex, int sectionsIndex);

// The grid's layout state, owned once by the program. Its operations are the
// steps the layout timers and the mirrors run; each notifies after it is done.
class GridLayout {
 public:
  GridLayout();
  GridLayout(const GridLayout&) = delete;
  GridLayout& operator=(const GridLayout&) = delete;

  // Shows P(0)..P(s - 1) of every day, sets SectionCount and offers those
  // sections of every grade row in the register window; the print dialog's
  // picks follow on SectionsOffered.
  void LayOutSectionPanels(int sections, RegisterClassBoxes& registerBoxes);
  // Shows the bands of the class group; a group that is not known hides them all.
  void applyBandTable(ClassGroup classGroup);
  // Timer3's share of the class boxes: all eight boxes of each of the group's
  // grade rows shown, the others hidden; ticks stay.
  void showClassGroupBoxes(ClassGroup classGroup, RegisterClassBoxes& registerBoxes) const;
  // The nine-grade captions and font sizes, back to the default header colour.
  void resetGradeHeaders();
  // The secondary school's captions and header colour (class groups 8 and 9).
  void applySecondaryHeaders();
  // Back and fore colours of every header from HeaderColor.
  void colourGradeHeaders();
  // The mouse passed over a header: it alone of the whole grid shows
  // HeaderHighlightColor, until another one is passed over or the headers are
  // coloured again.
  void highlightGradeHeader(int sectionPanel, GradeColumn column);
  void setSectionRows(int rows);
  // Max, LargeChange, DayPanelHeight and DayPanelBase; nothing before the
  // first SectionRows.
  void applyScrollTable(int holidayCount);
  // The day panel tops for the current scroll value.
  void PlaceDayPanels(int holidayCount);
  // The scroll value, held to 0..Max; false when it did not change.
  bool setScrollValue(int value);

  const SectionPanel& sectionPanel(int index) const {
    return m_sectionPanels[static_cast<std::size_t>(index)];
  }
  const BandPanel& bandPanel(int index) const {
    return m_bandPanels[static_cast<std::size_t>(index)];
  }
  const GradeHeader& gradeHeader(int sectionPanel, GradeColumn column) const {
    return m_headers[static_cast<std::size_t>(sectionPanel)]
                    [static_cast<std::size_t>(column.value())];
  }
  float dayPanelTop(int day) const { return m_dayPanelTops[static_cast<std::size_t>(day)]; }
  const ScrollBarState& VScroll1() const { return m_scrollBar; }

  // A section of a day is shown when its panel is.
  bool sectionShown(int day, int section) const {
    return sectionPanel(kSectionCount * day + section).shown;
  }
  // A cell is shown when its section panel and its band are.
  bool cellShown(CellIndex cell) const;

  // Sections per grade as last laid out, 1..6.
  int SectionCount() const { return m_sectionCount; }
  // Rows of section panels per day; none before the first Timer3 tick.
  std::optional<int> SectionRows() const { return m_sectionRows; }
  // 0: three bands shown, 1: two, 2: one.
  int BandLayout() const { return m_bandLayout; }
  int DayPanelHeight() const { return m_dayPanelHeight; }
  int DayPanelBase() const { return m_dayPanelBase; }
  // Back colour of the band-2 headers.
  Color HeaderColor() const { return m_headerColor; }

  const Signal<GridLayoutChange>& changed() const { return m_changed; }

 private:
  SectionPanel& panel(int index) { return m_sectionPanels[static_cast<std::size_t>(index)]; }
  BandPanel& band(int index) { return m_bandPanels[static_cast<std::size_t>(index)]; }

  std::array<SectionPanel, kSectionPanelCount> m_sectionPanels;
  std::array<BandPanel, kBandPanelCount> m_bandPanels;
  std::array<std::array<GradeHeader, kColumnCount>, kSectionPanelCount> m_headers;
  std::array<float, kDayCount> m_dayPanelTops{};
  ScrollBarState m_scrollBar;
  int m_sectionCount = 0;
  std::optional<int> m_sectionRows;
  int m_bandLayout = 0;
  int m_dayPanelHeight = 0;
  int m_dayPanelBase = 0;
  Color m_headerColor = grid::HeaderColor;
  Signal<GridLayoutChange> m_changed;
};

}  // namespace kelvane::grid
