#pragma once

#include <QAbstractScrollArea>
#include <QFont>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/ui/default_grid_layout.h"

namespace kelvane::grid {
class TimetableGrid;
}

namespace kelvane::grid::ui {

// Draws the weekly grid: every cell's lesson text in its text box colour
// with the teacher label over it, and the headers, from the model alone (no
// widget per cell). A changed cell repaints only its own rectangle. The grid
// must outlive the view.
class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit GridView(const TimetableGrid& grid, QWidget* parent = nullptr);

  const DefaultGridLayout& gridLayout() const { return m_layout; }
  // The cell's box in viewport coordinates, at the current scroll position.
  QRect cellRect(CellIndex index) const;
  // Scrolls so that the cell is in view.
  void ensureCellVisible(CellIndex index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect toViewport(const TwipsRect& rect) const;
  QPoint contentOrigin() const;
  void updateScrollBars();
  void paintHeaders(QPainter& painter, const QRect& dirty) const;
  void paintCells(QPainter& painter, const QRect& dirty) const;

  const TimetableGrid& m_grid;
  DefaultGridLayout m_layout;
  QFont m_headingFont;
  QFont m_cellFont;
  QFont m_sectionFont;
  ScopedConnection m_gridConnection;
};

}  // namespace kelvane::grid::ui
