/*
 * Computes once, in the constructor, the twips box of every cell and header the grid view draws.
 * Days stack top to bottom, each a day header over one band per section. A band holds a section
 * header, a row of column headers over the period rows, and a gap. Horizontal places are counted
 * from the right edge and turned into left edges by leftOf, so column 0 sits beside the period
 * headers.
 */
#include "grid/ui/default_grid_layout.h"

namespace kelvane::grid::ui {
namespace {

constexpr int kMargin = 60;
constexpr int kDayHeaderHeight = 450;
constexpr int kSectionHeaderHeight = 300;
constexpr int kColumnHeaderHeight = 330;
constexpr int kPeriodHeaderWidth = 1050;
constexpr int kCellWidth = 1200;
constexpr int kCellHeight = 510;
constexpr int kLabelHeight = 225;
constexpr int kBandGap = 90;

constexpr int kContentWidth = kPeriodHeaderWidth + kColumnCount * kCellWidth;
// Each band ends with kBandGap of empty space before the next section's header.
constexpr int kBandHeight =
    kSectionHeaderHeight + kColumnHeaderHeight + kPeriodCount * kCellHeight + kBandGap;
constexpr int kDayHeight = kDayHeaderHeight + kSectionCount * kBandHeight;

// Offsets are counted from the right edge; this turns them into a left edge.
constexpr int leftOf(int fromRight, int width) {
  // A full-width box: leftOf(kMargin, kContentWidth) is 2·60 + W − 60 − W = 60, so it starts at
  // the left margin.
  return 2 * kMargin + kContentWidth - fromRight - width;
}

}  // namespace

DefaultGridLayout::DefaultGridLayout()
    : m_width(2 * kMargin + kContentWidth),
      m_height(2 * kMargin + kDayCount * kDayHeight),
      m_cells(kCellCount) {
  for (int day = 0; day < kDayCount; ++day) {
    const int dayTop = kMargin + day * kDayHeight;
    m_headers.push_back(
        {HeaderKind::Day,
         day,
         0,
         day,
         {leftOf(kMargin, kContentWidth), dayTop, kContentWidth, kDayHeaderHeight}});
    for (int section = 0; section < kSectionCount; ++section) {
      const int bandTop = dayTop + kDayHeaderHeight + section * kBandHeight;
      m_headers.push_back(
          {HeaderKind::Section,
           day,
           section,
           section,
           {leftOf(kMargin, kContentWidth), bandTop, kContentWidth, kSectionHeaderHeight}});
      const int headTop = bandTop + kSectionHeaderHeight;
      m_headers.push_back({HeaderKind::Classes,
                           day,
                           section,
                           0,
                           {leftOf(kMargin, kPeriodHeaderWidth), headTop, kPeriodHeaderWidth,
                            kColumnHeaderHeight}});
      for (int column = 0; column < kColumnCount; ++column) {
        // Column c's right edge lies the period header plus c cells in from the right margin:
        // column 0 gives 60 + 1050 = 1110 twips.
        const int fromRight = kMargin + kPeriodHeaderWidth + column * kCellWidth;
        m_headers.push_back(
            {HeaderKind::Grade,
             day,
             section,
             column,
             {leftOf(fromRight, kCellWidth), headTop, kCellWidth, kColumnHeaderHeight}});
      }
      for (int period = 0; period < kPeriodCount; ++period) {
        const int rowTop = headTop + kColumnHeaderHeight + period * kCellHeight;
        m_headers.push_back(
            {HeaderKind::Period,
             day,
             section,
             period,
             {leftOf(kMargin, kPeriodHeaderWidth), rowTop, kPeriodHeaderWidth, kCellHeight}});
        for (int column = 0; column < kColumnCount; ++column) {
          const int fromRight = kMargin + kPeriodHeaderWidth + column * kCellWidth;
          const TwipsRect box{leftOf(fromRight, kCellWidth), rowTop, kCellWidth, kCellHeight};
          const CellIndex index(day, period, section, GradeColumn(column));
          // Boxes are stored at the index's value, not in loop order, so cell(index) is a direct
          // lookup. The label covers the bottom 225 twips of the text box.
          m_cells[static_cast<std::size_t>(index.value())] = {
              box, {box.left, box.bottom() - kLabelHeight, box.width, kLabelHeight}};
        }
      }
    }
  }
}

}  // namespace kelvane::grid::ui
