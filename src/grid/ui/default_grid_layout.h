#pragma once

#include <array>
#include <span>
#include <vector>

#include "grid/cell_index.h"

// Where the grid view draws each cell and header, in twips. Plain arithmetic
// without Qt, so another arrangement can replace it without touching the view.
namespace kelvane::grid::ui {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

enum class HeaderKind {
  Day,      // `Lab`: index = day row
  Section,  // `Hoba1`: index = section
  Classes,  // `Saf`: the corner over the period headers
  Period,   // `Dars1`..`Dars7`: index = period
  Grade,    // `Saf1`..`Saf9`: index = grade column
};

struct HeaderBox {
  HeaderKind kind = HeaderKind::Day;
  int day = 0;
  int section = 0;
  int index = 0;
  TwipsRect rect;
};

// A cell: the lesson's text box, and the teacher label drawn over its lower part.
struct CellBox {
  TwipsRect textBox;
  TwipsRect label;
};

// Every section of every day, right to left: the days one below the other,
// in each day a band per section with the period headers down its right side
// and the grade columns to their left.
class DefaultGridLayout {
 public:
  DefaultGridLayout();

  int width() const { return m_width; }
  int height() const { return m_height; }
  const CellBox& cell(CellIndex index) const {
    return m_cells[static_cast<std::size_t>(index.value())];
  }
  std::span<const HeaderBox> headers() const { return m_headers; }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<CellBox> m_cells;
  std::vector<HeaderBox> m_headers;
};

}  // namespace kelvane::grid::ui
