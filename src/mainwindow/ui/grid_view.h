#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <memory>
#include <optional>

#include "common/observer.h"
#include "grid/cell_index.h"

namespace kelvane::grid {
class GridLayout;
class GridScroll;
class TimetableGrid;
}  // namespace kelvane::grid

namespace kelvane::mainwindow {
class DayLabels;
}

namespace kelvane::mainwindow::ui {

// Draws the weekly grid as the layout places it: the six day panels one below
// the other at their tops, in each the shown section panels, in those the
// shown bands with their grade headers and cells, at their twips positions
// (15 twips to a pixel). The scroll bar is the layout's `VScroll1`: dragging
// and stepping it go to the scroll model, which moves the day panels. Cells
// of neighbouring periods overlap; each later period is drawn over the one
// before, so a cell shows the part under its period header. A changed cell
// repaints only its own rectangle. The grid, layout and scroll model must
// outlive the view.
class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  GridView(const grid::TimetableGrid& grid, const grid::GridLayout& layout,
           grid::GridScroll& scroll, QWidget* parent = nullptr);
  // A view with a layout of its own: all nine grades, six sections, one day off.
  explicit GridView(const grid::TimetableGrid& grid, QWidget* parent = nullptr);
  ~GridView() override;

  const grid::GridLayout& gridLayout() const { return *m_layout; }
  // The part of the cell's text box that shows, in viewport coordinates, at
  // the current scroll position; empty for a cell the layout does not show.
  QRect cellRect(grid::CellIndex index) const;
  // The shown part of the cell's teacher label.
  QRect teacherLabelRect(grid::CellIndex index) const;
  // The shown cell whose text box or teacher label holds the point.
  std::optional<grid::CellIndex> cellAt(QPoint viewportPoint) const;
  // Scrolls so that the cell's day and section are in view.
  void ensureCellVisible(grid::CellIndex index);
  // The day headers `Lab` and the school hours `TimeSchool` over each day
  // panel; the load's captions and no hours until given. Must outlive the view.
  void setDayLabels(const DayLabels& labels);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct OwnLayout;
  struct CellPlace;

  void connectModels();
  void showScrollBar();
  void setScrollValue(int value);
  void dragScrollValue(int value);
  int keyDown(int keyCode);
  double originX() const;
  QRect toViewport(double left, double top, double width, double height) const;
  CellPlace placeOf(grid::CellIndex index) const;
  void paintDay(QPainter& painter, int day, const QRect& dirty) const;
  void paintSection(QPainter& painter, int panel, const QRectF& dayClip) const;

  const grid::TimetableGrid& m_grid;
  std::unique_ptr<OwnLayout> m_own;
  const grid::GridLayout* m_layout = nullptr;
  grid::GridScroll* m_scroll = nullptr;
  const DayLabels* m_dayLabels = nullptr;
  QFont m_headingFont;
  QFont m_cellFont;
  QFont m_sectionFont;
  bool m_showingScrollBar = false;
  ScopedConnection m_gridConnection;
  ScopedConnection m_layoutConnection;
  ScopedConnection m_dayLabelsConnection;
};

}  // namespace kelvane::mainwindow::ui
