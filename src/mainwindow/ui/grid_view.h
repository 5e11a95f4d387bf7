#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <memory>
#include <optional>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "grid/grid_geometry.h"
#include "mainwindow/fwd.h"

namespace kelvane::mainwindow::ui {

struct TextBoxLook;
class TextBoxStamps;

// Draws the weekly grid as the layout places it: the six day panels one below
// the other at their tops, in each the shown section panels, in those the
// shown bands with their grade headers and cells, at their twips positions
// (15 twips to a pixel). The scroll bar is the layout's `VScroll1`: dragging
// and stepping it go to the scroll model, which moves the day panels. Cells
// of neighbouring periods overlap; each later period is drawn over the one
// before, so a cell shows the part under its period header. A changed cell
// repaints only its own rectangle. Hovering a cell's text box or teacher label
// shows the cell's tooltip. The scroll bar is as wide as the main window gives
// it, so the viewport keeps the width of the widest day panel. The grid,
// layout and scroll model must outlive the view.
class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  GridView(const grid::TimetableGrid& grid, const grid::GridLayout& layout,
           grid::GridScroll& scroll, QWidget* parent = nullptr);
  ~GridView() override;

  const grid::GridLayout& gridLayout() const { return m_layout; }
  // The part of the cell's text box that shows, in viewport coordinates, at
  // the current scroll position; empty for a cell the layout does not show.
  QRect cellRect(grid::CellIndex index) const;
  // The shown part of the cell's teacher label.
  QRect teacherLabelRect(grid::CellIndex index) const;
  // The room the cell's lesson text is drawn in, in viewport coordinates: the
  // right end of its box; empty for a cell the layout does not show.
  QRect cellTextRect(grid::CellIndex index) const;
  // The font the cells' lesson texts and teacher captions are drawn in.
  const QFont& cellFont() const { return m_cellFont; }
  // Where in its room a cell's lesson text and teacher caption stand: at the right end,
  // whatever the direction of their letters ("Math" as well as a Kurdish lesson).
  static constexpr Qt::Alignment kCellTextAlignment =
      Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
  // The shown cell whose text box or teacher label holds the point.
  std::optional<grid::CellIndex> cellAt(QPoint viewportPoint) const;
  // The shown grade header `Saf`(column + 1) of a section panel that holds the point.
  struct GradeHeaderPlace {
    int sectionPanel = 0;
    grid::GradeColumn column;
  };
  std::optional<GradeHeaderPlace> gradeHeaderAt(QPoint viewportPoint) const;
  // Where a grade header stands in the viewport, shown or not.
  QRect gradeHeaderRect(int sectionPanel, grid::GradeColumn column) const;
  // What of the grid is under a point, as the mouse's areas tell them apart:
  // a cell, a grade header, a day's header `Lab`, the rest of a day panel `PI`.
  enum class Spot { None, Cell, GradeHeader, DayHeader, DayPanel };
  Spot spotAt(QPoint viewportPoint) const;
  // Scrolls so that the cell's day and section are in view.
  void ensureCellVisible(grid::CellIndex index);
  // The day headers `Lab` and the school hours `TimeSchool` over each day
  // panel; the load's captions and no hours until given. Both must outlive
  // the view.
  void setDayLabels(const DayLabels& labels, const SchoolShape& shape);
  // Draws the lesson texts in the colours this blink gives them; it must
  // outlive the view. Until then every text is drawn in black.
  void showTextColors(const ClassWeekBlink& blink);
  // The colour the cell's lesson text is drawn in.
  QColor lessonTextColor(grid::CellIndex index) const;
  // Keeps the scroll bar this many pixels shorter than the viewport at its
  // top and at its bottom.
  void setScrollBarInsets(int top, int bottom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void connectModels();
  void showScrollBar();
  void setScrollValue(int value);
  void dragScrollValue(int value);
  int keyDown(int keyCode);
  double originX() const;
  QRect toViewport(const grid::SheetRect& rect) const;
  void updateCell(grid::CellIndex index);
  void paintDay(QPainter& painter, int day, const QRegion& region) const;
  void paintSection(QPainter& painter, int panel, const QRect& dayPixels,
                    const QRegion& region) const;
  void paintBand(QPainter& painter, int panel, int band, const QRect& clip,
                 const QRegion& region) const;
  void paintBox(QPainter& painter, const QRect& box, const TextBoxLook& look,
                std::u16string_view text, const QRegion& region) const;

  const grid::TimetableGrid& m_grid;
  const grid::GridLayout& m_layout;
  grid::GridScroll& m_scroll;
  const DayLabels* m_dayLabels = nullptr;
  const SchoolShape* m_shape = nullptr;
  const ClassWeekBlink* m_textColors = nullptr;
  QWidget* m_scrollBarTopInset = nullptr;
  QWidget* m_scrollBarBottomInset = nullptr;
  QFont m_headingFont;
  QFont m_cellFont;
  QFont m_sectionFont;
  bool m_showingScrollBar = false;
  ScopedConnection m_gridConnection;
  ScopedConnection m_layoutConnection;
  ScopedConnection m_dayLabelsConnection;
  ScopedConnection m_shapeConnection;
  ScopedConnection m_textColorsConnection;
  std::unique_ptr<TextBoxStamps> m_stamps;
};

}  // namespace kelvane::mainwindow::ui
