/*
 * A Qt scroll area that paints the timetable grid right to left from DefaultGridLayout's boxes and
 * TimetableGrid's cells. Twips go to pixels through pixels(), then to viewport coordinates through
 * contentOrigin, which hangs the content from the viewport's right edge. A grid change repaints
 * only its cell's rectangle, while scrolling and direction changes repaint the whole viewport.
 * Paint fills the dirty area, then draws headers and then cells, skipping any box outside that
 * area.
 */
#include "grid/ui/grid_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/font_text.h"
#include "common/twips.h"
#include "grid/grid_captions.h"
#include "grid/timetable_grid.h"
#include "platform/qt_text.h"

namespace kelvane::grid::ui {
namespace {

constexpr Color kDayHeaderBackColor = 0x5A4A2F;
constexpr Color kDayHeaderTextColor = 0xFFFFFF;
constexpr Color kSectionHeaderBackColor = 0xE8D8B8;
constexpr Color kGridLineColor = 0x808080;
constexpr int kScrollStepPixels = 34;

// Windows colour values are 0x00BBGGRR.
QColor toQColor(Color color) {
  // Red is the low byte: 0x5A4A2F gives red 0x2F, green 0x4A and blue 0x5A.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

int pixels(int twips) { return twipsToPixels(twips); }

QFont fontWithFallbacks(const QString& family, double points) {
  QFont font;
  // The families are tried in order, so text still draws when the first family is not installed.
  font.setFamilies({family, QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(points);
  return font;
}

QString shown(std::u16string_view text) { return toQString(FontTextToUnicode(text)); }

}  // namespace

GridView::GridView(const TimetableGrid& grid, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_grid(grid),
      m_headingFont(fontWithFallbacks(toQString(kHeadingFontName), 10.0)),
      m_cellFont(fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 8.0)),
      m_sectionFont(
          fontWithFallbacks(toQString(kSectionHeaderFontName), kSectionHeaderFontPoints)) {
  setObjectName(QStringLiteral("GridView"));
  setLayoutDirection(Qt::RightToLeft);
  // paintEvent fills its whole dirty rectangle itself, so Qt need not clear the viewport first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(kScrollStepPixels);
  horizontalScrollBar()->setSingleStep(kScrollStepPixels);
  m_gridConnection = m_grid.changed().connect([this](const GridChange& change) {
    // Widened by a pixel on each side so the outline drawn at the box's edge is repainted too.
    viewport()->update(cellRect(change.cell).adjusted(-1, -1, 1, 1));
  });
  // Ranges are set at once; resizeEvent keeps them current as the viewport changes.
  updateScrollBars();
}

// Right to left, the content hangs from the viewport's right edge and the
// horizontal scroll value counts leftwards from it.
QPoint GridView::contentOrigin() const {
  const int contentWidth = pixels(m_layout.width());
  // Example: a viewport 800 pixels wide with content 1200 wide gives x = −400 at value 0, so the
  // content's right edge meets the viewport's. Value 400 brings its left edge in.
  const int x = viewport()->width() - contentWidth + horizontalScrollBar()->value();
  return {x, -verticalScrollBar()->value()};
}

QRect GridView::toViewport(const TwipsRect& rect) const {
  const QPoint origin = contentOrigin();
  // Size comes from converting both edges, not the width, so neighbouring boxes meet on the same
  // pixel without rounding gaps.
  return QRect(origin.x() + pixels(rect.left), origin.y() + pixels(rect.top),
               pixels(rect.right()) - pixels(rect.left), pixels(rect.bottom()) - pixels(rect.top));
}

QRect GridView::cellRect(CellIndex index) const { return toViewport(m_layout.cell(index).textBox); }

void GridView::ensureCellVisible(CellIndex index) {
  const TwipsRect& box = m_layout.cell(index).textBox;
  // Puts the box's top at mid-height. The horizontal value counts from the right, so the box's
  // distance from the content's right edge is used; setValue keeps both values in range.
  verticalScrollBar()->setValue(pixels(box.top) - viewport()->height() / 2);
  const int fromRight = pixels(m_layout.width()) - pixels(box.right());
  horizontalScrollBar()->setValue(fromRight - viewport()->width() / 2);
}

void GridView::updateScrollBars() {
  const QSize area = viewport()->size();
  verticalScrollBar()->setPageStep(area.height());
  // The range ends where the content's bottom meets the viewport's bottom; content shorter than
  // the viewport gives 0..0.
  verticalScrollBar()->setRange(0, std::max(0, pixels(m_layout.height()) - area.height()));
  horizontalScrollBar()->setPageStep(area.width());
  horizontalScrollBar()->setRange(0, std::max(0, pixels(m_layout.width()) - area.width()));
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// contentOrigin reads the scroll values at every paint, so a full repaint stands in for moving
// pixels.
void GridView::scrollContentsBy(int, int) { viewport()->update(); }

void GridView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) viewport()->update();
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, palette().color(QPalette::Base));
  painter.setLayoutDirection(Qt::RightToLeft);
  paintHeaders(painter, dirty);
  paintCells(painter, dirty);
}

void GridView::paintHeaders(QPainter& painter, const QRect& dirty) const {
  for (const HeaderBox& header : m_layout.headers()) {
    const QRect rect = toViewport(header.rect);
    // Headers outside the dirty area are skipped, so a one-cell update redraws little.
    if (!rect.intersects(dirty)) continue;
    Color back = kSectionHeaderBackColor;
    Color text = 0x000000;
    QString caption;
    const QFont* font = &m_headingFont;
    switch (header.kind) {
      case HeaderKind::Day:
        back = kDayHeaderBackColor;
        text = kDayHeaderTextColor;
        caption = shown(kDayHeaderCaptions[static_cast<std::size_t>(header.index)]);
        break;
      case HeaderKind::Section:
        caption = shown(kSectionHeaderCaptions[static_cast<std::size_t>(header.index)]);
        font = &m_sectionFont;
        break;
      case HeaderKind::Classes:
        back = HeaderColor;
        caption = shown(kClassesHeaderCaption);
        break;
      case HeaderKind::Period:
        back = PeriodHeaderBackColor;
        text = PeriodHeaderTextColor;
        caption = shown(kPeriodHeaderCaptions[static_cast<std::size_t>(header.index)]);
        break;
      case HeaderKind::Grade:
        back = HeaderColor;
        caption = shown(kGradeHeaderCaptions[static_cast<std::size_t>(header.index)]);
        break;
    }
    painter.fillRect(rect, toQColor(back));
    painter.setPen(toQColor(kGridLineColor));
    // Shrunk by one pixel so the pen's outline stays inside the filled box.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(toQColor(text));
    painter.setFont(*font);
    painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignCenter, caption);
  }
}

void GridView::paintCells(QPainter& painter, const QRect& dirty) const {
  painter.setFont(m_cellFont);
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex index(i);
    const CellBox& box = m_layout.cell(index);
    const QRect textBox = toViewport(box.textBox);
    if (!textBox.intersects(dirty)) continue;
    const GridCell& cell = m_grid.cell(index);
    const QRect label = toViewport(box.label);

    painter.fillRect(textBox, toQColor(cell.textBoxColor));
    painter.setPen(Qt::black);
    // The text area stops where the label begins, with 3 pixels of padding at each side.
    const QRect textArea(textBox.left() + 3, textBox.top(), textBox.width() - 6,
                         label.top() - textBox.top());
    // AlignAbsolute keeps AlignRight at the right edge under the right-to-left painter instead of
    // mirroring it.
    painter.drawText(textArea, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                     shown(cell.lessonText));

    painter.fillRect(label, toQColor(cell.labelColor));
    painter.drawText(label.adjusted(3, 0, -3, 0),
                     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                     shown(cell.teacherCaption));

    // The outline is drawn last so the label fill does not cover it.
    painter.setPen(toQColor(kGridLineColor));
    painter.drawRect(textBox.adjusted(0, 0, -1, -1));
  }
}

}  // namespace kelvane::grid::ui
