/*
 * Paints the timetable grid in a right-to-left scroll area and maps viewport points back to cells,
 * grade headers and day panels. Every sheet rectangle from the layout passes through toViewport,
 * which shifts it by originX so the panels hang from the right edge, and floors twips to pixels.
 * Model signals repaint only what they touch: a grid change repaints one cell's box and label, and
 * a layout change repaints the viewport and, for a scroll bar change, copies VScroll1 into the
 * bar. Scroll input from the bar, the keys and the wheel goes to the scroll model; nothing here
 * moves the panels itself. Painting walks day, section panel, band, grade row and period,
 * narrowing the clip at each level.
 */
#include "mainwindow/ui/grid_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "common/twips.h"
#include "grid/grid_captions.h"
#include "grid/grid_geometry.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "grid/timetable_grid.h"
#include "mainwindow/class_week_blink.h"
#include "mainwindow/day_labels.h"
#include "mainwindow/school_shape.h"
#include "mainwindow/status_colors.h"
#include "mainwindow/tool_panel_layout.h"
#include "mainwindow/ui/label_colors.h"
#include "mainwindow/ui/text_box_stamps.h"
#include "platform/qt_drawing.h"
#include "platform/qt_scroll_bar_bands.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {

using namespace grid;
namespace {

constexpr Color kViewportBackColor = 0xB8A890;
constexpr Color kDayPanelBackColor = 0xD8C8A8;
constexpr Color kDayHeaderBackColor = 0x5A4A2F;
constexpr Color kDayHeaderTextColor = 0xFFFFFF;
constexpr Color kSectionPanelBackColor = 0xE8D8B8;
constexpr Color kGridLineColor = 0x808080;

// The school hours stand this far in from the day header's left end.
constexpr double kDayHoursInset = 120;

// One wheel notch moves the scroll value by this many units.
constexpr int kWheelUnits = 12;

// How far a text drawn straight into its box may reach beyond it.
constexpr int kTextReach = 24;

// A cell shows the start of its text from its right end, a few characters
// per pixel at most; only that part is converted and laid out, so a cell's
// painting takes the same time whatever the length of its text.
std::u16string_view shownStart(std::u16string_view text, int pixels) {
  // A negative width gives an empty start, and a text shorter than the limit comes back whole,
  // since substr clamps its count.
  return text.substr(0, static_cast<std::size_t>(kCharactersPerPixel) *
                            static_cast<std::size_t>(std::max(pixels, 0)));
}

// Floors rather than rounds, so negative twips go down too: at 15 twips to a pixel, 29 twips is
// pixel 1, 30 is pixel 2 and -1 is pixel -1.
int pixelsOf(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel)); }

// Where a cell's box or label holds its text, from its top left: its right
// end, the part its period's header stands over, inside two pixels.
QRect textRoomIn(const QRect& box) {
  const int shownWidth = pixelsOf(kPeriodPitch);
  // The room is one period pitch wide, laid against the box's right end and inset two pixels on
  // each side: if the pitch were 600 twips, 40 pixels, then in a 100-pixel box the room starts at
  // x 62 and is 36 wide.
  return QRect(box.width() - shownWidth + 2, 0, shownWidth - 4, box.height());
}

// The scroll bar keeps the width the main window gives `VScroll1`, whatever
// the style's own, so the viewport beside it keeps its width.
class GridScrollBar final : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;
  QSize sizeHint() const override {
    // Only the width is replaced; the height stays the style's own.
    return {twipsToPixels(kGridScrollBarWidth), QScrollBar::sizeHint().height()};
  }
};

}  // namespace

// The grid, layout and scroll model are held by reference. The three fonts are built once here and
// shared by every paint; the section font is four fifths of its named size.
GridView::GridView(const TimetableGrid& grid, const GridLayout& layout, GridScroll& scroll,
                   QWidget* parent)
    : QAbstractScrollArea(parent),
      m_grid(grid),
      m_layout(layout),
      m_scroll(scroll),
      m_headingFont(fontWithFallbacks(toQString(kHeadingFontName), 7.0)),
      m_cellFont(fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 7.0)),
      m_sectionFont(
          fontWithFallbacks(toQString(kSectionHeaderFontName), kSectionHeaderFontPoints * 0.8)),
      m_stamps(std::make_unique<TextBoxStamps>()) {
  // Besides connecting the models, this sets up the widget and its bar and puts the bar in step
  // with the layout's VScroll1.
  connectModels();
}

GridView::~GridView() = default;

void GridView::setDayLabels(const DayLabels& labels, const SchoolShape& shape) {
  // The two pointers are set together, so paintDay's use of m_shape rests on m_dayLabels being
  // non-null; until this is called, paintDay draws the fixed captions and no hours.
  m_dayLabels = &labels;
  m_shape = &shape;
  // Any label change repaints the whole viewport, since any day header may show it.
  m_dayLabelsConnection =
      labels.changed().connect([this](const DayLabelsChange&) { viewport()->update(); });
  // The days off decide which weekday's hours each panel shows.
  m_shapeConnection = shape.changed().connect([this](SchoolShapeChange change) {
    if (change == SchoolShapeChange::DaysOff) viewport()->update();
  });
  viewport()->update();
}

void GridView::connectModels() {
  setObjectName(QStringLiteral("GridView"));
  setLayoutDirection(Qt::RightToLeft);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  // paintEvent fills every dirty rectangle itself, so Qt need not clear the viewport first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The bar is replaced before its policy, name and step are set, so those apply to the new bar.
  setVerticalScrollBar(new GridScrollBar(Qt::Vertical, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = verticalScrollBar();
  bar->setObjectName(QStringLiteral("VScroll1"));
  paintScrollBarInBands(*bar);
  bar->setSingleStep(1);
  // With tracking on, as by default, a drag also emits valueChanged, so the model receives both
  // Scroll and setValue for each move of the slider.
  connect(bar, &QScrollBar::sliderMoved, this, [this](int value) { dragScrollValue(value); });
  connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
    // Values that showScrollBar writes come from the layout; the flag keeps them from being sent
    // back to the model.
    if (!m_showingScrollBar) setScrollValue(value);
  });
  m_gridConnection =
      m_grid.changed().connect([this](const GridChange& change) { updateCell(change.cell); });
  m_layoutConnection = m_layout.changed().connect([this](GridLayoutChange change) {
    // A ScrollBar change also copies VScroll1 into the bar; every change but SectionsOffered
    // repaints the viewport, so that one leaves the picture as it is.
    if (change == GridLayoutChange::ScrollBar) showScrollBar();
    if (change != GridLayoutChange::SectionsOffered) viewport()->update();
  });
  // Brings the bar in step with the layout before the first paint.
  showScrollBar();
}

void GridView::showTextColors(const ClassWeekBlink& blink) {
  m_textColors = &blink;
  m_textColorsConnection = blink.changed().connect([this](ClassWeekBlinkChange change) {
    if (change != ClassWeekBlinkChange::TextColors) return;
    // Only the cells the blink lists are repainted, and other kinds of blink change are ignored
    // here.
    for (const CellIndex cell : m_textColors->ClassBlinkCells()) updateCell(cell);
  });
  viewport()->update();
}

QColor GridView::lessonTextColor(CellIndex index) const {
  // Without a blink every text takes the window-text colour, which the next line turns into black.
  const Color color =
      m_textColors != nullptr ? m_textColors->cellTextColor(index) : mainwindow::WindowTextColor;
  // The cells' boxes have fixed light colours: the window-text colour is black on them.
  return color == mainwindow::WindowTextColor ? QColor(Qt::black) : toQColor(color);
}

void GridView::setScrollBarInsets(int top, int bottom) {
  // Each spacer is made once and reused, so a later call only changes its height; a height of zero
  // or less hides it.
  const auto inset = [this](QWidget*& spacer, Qt::Alignment side, int height) {
    if (spacer == nullptr) {
      spacer = new QWidget(this);
      addScrollBarWidget(spacer, side);
    }
    spacer->setFixedHeight(std::max(height, 0));
    spacer->setVisible(height > 0);
  };
  inset(m_scrollBarTopInset, Qt::AlignTop, top);
  inset(m_scrollBarBottomInset, Qt::AlignBottom, bottom);
}

void GridView::updateCell(CellIndex index) {
  // Both rectangles grow by a pixel on each side, so the grid line drawn on a box's edge is
  // repainted too.
  viewport()->update(cellRect(index).adjusted(-1, -1, 1, 1));
  viewport()->update(teacherLabelRect(index).adjusted(-1, -1, 1, 1));
}

void GridView::showScrollBar() {
  const ScrollBarState& state = m_layout.VScroll1();
  // The flag stays raised across all three setters, since setRange can clamp the current value and
  // emit valueChanged as well. A negative max becomes the range 0 to 0, and a page step below 1
  // becomes 1.
  m_showingScrollBar = true;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(state.max, 0));
  bar->setPageStep(std::max(state.largeChange, 1));
  bar->setValue(state.value);
  m_showingScrollBar = false;
}

void GridView::setScrollValue(int value) { m_scroll.setValue(value); }

void GridView::dragScrollValue(int value) { m_scroll.Scroll(value); }

// Returns whatever the scroll model's KeyDown returns; keyPressEvent does not use it.
int GridView::keyDown(int keyCode) { return m_scroll.KeyDown(keyCode); }

// Right to left: the day panels hang from the viewport's right edge.
double GridView::originX() const {
  // The sheet's x origin in twips puts the last day panel's right edge on the viewport's: an
  // 800-pixel viewport is 12000 twips, so a 9000-twip panel puts the origin at 3000 twips, 200
  // pixels in. A viewport narrower than the panel clamps to 0, and the panel then runs past the
  // right edge.
  return std::max(0.0,
                  viewport()->width() * static_cast<double>(kTwipsPerPixel) - kLastDayPanelWidth);
}

QRect GridView::toViewport(const SheetRect& rect) const {
  // Empty stays empty, so callers can test for an unshown part. Only x is shifted; the layout's
  // tops are used as they stand.
  if (rect.isEmpty()) return {};
  const double x = originX() + rect.left;
  const int l = pixelsOf(x);
  const int t = pixelsOf(rect.top);
  // Width and height are differences of floored edges, not floored sizes, so rectangles that meet
  // in twips meet in pixels too: left 20 and width 20 twips span pixels 1 to 2, one pixel wide.
  return QRect(l, t, pixelsOf(x + rect.width) - l, pixelsOf(rect.bottom()) - t);
}

QRect GridView::cellRect(CellIndex index) const {
  if (!m_layout.cellShown(index)) return {};
  // The shown part, not the whole box, because a later period's cell covers part of this one.
  return toViewport(cellShownParts(m_layout, index).box);
}

QRect GridView::cellTextRect(CellIndex index) const {
  if (!m_layout.cellShown(index)) return {};
  const QRect box = toViewport(cellBoxRect(m_layout, index));
  // textRoomIn works relative to the box, so its result is moved by the box's top left into
  // viewport coordinates.
  return textRoomIn(box).translated(box.topLeft());
}

QRect GridView::teacherLabelRect(CellIndex index) const {
  if (!m_layout.cellShown(index)) return {};
  return toViewport(cellShownParts(m_layout, index).label);
}

std::optional<CellIndex> GridView::cellAt(QPoint viewportPoint) const {
  // Walks every cell in index order; if two shown parts hold the point, the first index wins.
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex index(i);
    if (!m_layout.cellShown(index)) continue;
    if (cellRect(index).contains(viewportPoint) || teacherLabelRect(index).contains(viewportPoint))
      return index;
  }
  return std::nullopt;
}

std::optional<GridView::GradeHeaderPlace> GridView::gradeHeaderAt(QPoint viewportPoint) const {
  for (int panel = 0; panel < kSectionPanelCount; ++panel) {
    if (!m_layout.sectionPanel(panel).shown) continue;
    for (int c = 0; c < kColumnCount; ++c) {
      const GradeColumn column(c);
      // A column is skipped when its band panel is hidden; each section panel owns kBandCount band
      // panels, and the column's band is c / kGradeRowsPerBand.
      if (!m_layout.bandPanel(kBandCount * panel + c / kGradeRowsPerBand).shown) continue;
      if (gradeHeaderRect(panel, column).contains(viewportPoint))
        return GradeHeaderPlace{panel, column};
    }
  }
  return std::nullopt;
}

QRect GridView::gradeHeaderRect(int sectionPanel, GradeColumn column) const {
  return toViewport(grid::gradeHeaderRect(m_layout, sectionPanel, column));
}

GridView::Spot GridView::spotAt(QPoint viewportPoint) const {
  // Most specific first: a cell or grade header wins over the day panel holding it, and a day
  // caption over the rest of its panel.
  if (cellAt(viewportPoint)) return Spot::Cell;
  if (gradeHeaderAt(viewportPoint)) return Spot::GradeHeader;
  for (int day = 0; day < kDayCount; ++day) {
    if (toViewport(dayCaptionRect(m_layout, day)).contains(viewportPoint)) return Spot::DayHeader;
  }
  for (int day = 0; day < kDayCount; ++day) {
    if (toViewport(dayPanelRect(m_layout, day)).contains(viewportPoint)) return Spot::DayPanel;
  }
  return Spot::None;
}

void GridView::ensureCellVisible(CellIndex index) {
  const int value = m_layout.VScroll1().value;
  // Where the cell would stand with the sheet at the top.
  const double sheetTop = cellShownParts(m_layout, index).box.top + scrolledTwips(value);
  const double middle = viewport()->height() * static_cast<double>(kTwipsPerPixel) / 2;
  // Aims the cell's top at the viewport's middle: a cell at 900 twips with 3000 scrolled stands at
  // 3900 on the sheet; a 400-pixel viewport is 6000 twips, half of it 3000, so the sheet offset
  // asked for is 900, which valueShowing turns into a scroll value.
  m_scroll.setValue(m_scroll.valueShowing(sheetTop - middle));
}

// Positions come from the layout, not from dx and dy, so nothing is shifted and the whole viewport
// is repainted.
void GridView::scrollContentsBy(int, int) { viewport()->update(); }

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<CellIndex> cell = cellAt(help->pos());
  const QString text = cell ? fontTextToQString(m_grid.cell(*cell).tooltip) : QString();
  // With no cell or an empty tooltip, any shown tip is hidden and the event is ignored but still
  // counted as handled.
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // The tip's area is whichever of the box part or the label holds the point, so Qt hides the tip
  // once the mouse leaves that part.
  const QRect area =
      cellRect(*cell).contains(help->pos()) ? cellRect(*cell) : teacherLabelRect(*cell);
  QToolTip::showText(help->globalPos(), text, viewport(), area);
  return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
  int keyCode = 0;
  switch (event->key()) {
    case Qt::Key_Down:
      keyCode = kKeyDown;
      break;
    case Qt::Key_Up:
      keyCode = kKeyUp;
      break;
    case Qt::Key_PageDown:
      keyCode = kKeyPageDown;
      break;
    case Qt::Key_PageUp:
      keyCode = kKeyPageUp;
      break;
    default:
      // Every key other than the four arrow and page keys goes to the base class's handling.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  keyDown(keyCode);
  event->accept();
}

void GridView::wheelEvent(QWheelEvent* event) {
  // Only whole notches count: a delta under 120, as from fine touchpad steps, gives 0 and is
  // dropped, not gathered. Rolling toward the user gives a negative delta, so two notches down add
  // 24 to the value. The event is accepted even then, so it does not pass to the parent.
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) setScrollValue(m_layout.VScroll1().value - notches * kWheelUnits);
  event->accept();
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  // Only the dirty rectangle is filled; the day panels then paint over their parts of it.
  painter.fillRect(dirty, toQColor(kViewportBackColor));
  painter.setLayoutDirection(Qt::RightToLeft);
  for (int day = 0; day < kDayCount; ++day) paintDay(painter, day, event->region());
}

void GridView::paintDay(QPainter& painter, int day, const QRegion& region) const {
  // Clips use the region's bounding rectangle, so the space between separate dirty parts may be
  // repainted too; the finer tests use the region itself.
  const QRect dirty = region.boundingRect();
  const QRect dayRect = toViewport(dayPanelRect(m_layout, day));
  if (!dayRect.intersects(dirty)) return;
  // Clipped to the day, so the whole panel rectangle can be filled without painting outside the
  // dirty part.
  painter.setClipRect(dayRect & dirty);
  painter.fillRect(dayRect, toQColor(kDayPanelBackColor));
  const QRect caption = toViewport(dayCaptionRect(m_layout, day));
  painter.fillRect(caption, toQColor(kDayHeaderBackColor));
  // The caption's texts may reach a little beyond it.
  if (region.intersects(caption.adjusted(-kTextReach, -kTextReach, kTextReach, kTextReach))) {
    painter.setPen(toQColor(kDayHeaderTextColor));
    painter.setFont(m_headingFont);
    if (m_dayLabels == nullptr) {
      painter.drawText(caption, Qt::AlignCenter,
                       fontTextToQString(kDayHeaderCaptions[static_cast<std::size_t>(day)]));
    } else {
      // Lab is numbered from 1, so day 0 reads Lab(1).
      painter.drawText(caption, Qt::AlignCenter, fontTextToQString(m_dayLabels->Lab(day + 1)));
      // The day's school hours at the header's far end, read left to right.
      const QRect hours = caption.adjusted(pixelsOf(kDayHoursInset), 0, 0, 0);
      // The hours are laid out left to right and the direction is set back afterwards, since all
      // later drawing relies on right to left.
      painter.setLayoutDirection(Qt::LeftToRight);
      painter.drawText(
          hours, Qt::AlignLeft | Qt::AlignVCenter,
          toQString(shownStart(dayPanelHours(*m_dayLabels, *m_shape, day), hours.width())));
      painter.setLayoutDirection(Qt::RightToLeft);
    }
  }
  for (int s = 0; s < kSectionCount; ++s) {
    // Each day owns kSectionCount section panels in a row, so day 2's section 1 is panel 2 ×
    // kSectionCount + 1.
    const int panel = kSectionCount * day + s;
    if (!m_layout.sectionPanel(panel).shown) continue;
    paintSection(painter, panel, dayRect & dirty, region);
  }
  // setClipRect replaces the clip rather than narrowing it, so each level works out its own
  // intersection; clipping is turned off before the next day.
  painter.setClipping(false);
}

// Draws a box from its stamp, unless nothing it would draw is in the region.
void GridView::paintBox(QPainter& painter, const QRect& box, const TextBoxLook& look,
                        std::u16string_view text, const QRegion& region) const {
  // The extent is the stamp's drawn area relative to the box's top left and may reach past the
  // box; a stamp wholly outside the region is not drawn.
  if (!region.intersects(m_stamps->extent(painter, look, text).translated(box.topLeft()))) return;
  m_stamps->draw(painter, box.topLeft(), look, text);
}

void GridView::paintSection(QPainter& painter, int panel, const QRect& dayPixels,
                            const QRegion& region) const {
  const QRect sectionPixels = toViewport(sectionPanelClip(m_layout, panel));
  // Worked out here because setClipRect would replace the day's clip rather than narrow it.
  const QRect clip = dayPixels & sectionPixels;
  if (clip.isEmpty()) return;
  painter.setClipRect(clip);
  painter.fillRect(sectionPixels, toQColor(kSectionPanelBackColor));
  painter.setPen(toQColor(kGridLineColor));
  // The outline is shrunk by one so its right and bottom lines fall inside the section's
  // rectangle.
  painter.drawRect(sectionPixels.adjusted(0, 0, -1, -1));

  const QRect sectionCaption = toViewport(sectionCaptionRect(m_layout, panel));
  if (region.intersects(
          sectionCaption.adjusted(-kTextReach, -kTextReach, kTextReach, kTextReach))) {
    painter.setPen(Qt::black);
    painter.setFont(m_sectionFont);
    painter.drawText(
        sectionCaption, Qt::AlignCenter,
        fontTextToQString(kSectionHeaderCaptions[static_cast<std::size_t>(panel % kSectionCount)]));
  }
  const double headingPoints = m_headingFont.pointSizeF();
  // The period headers' text room is the whole header, from its top left.
  for (int k = 0; k < kPeriodCount; ++k) {
    const QRect header = toViewport(periodHeaderRect(m_layout, panel, k));
    paintBox(painter, header,
             {header.size(), toQColor(PeriodHeaderBackColor), std::nullopt,
              toQColor(PeriodHeaderTextColor), &m_headingFont, headingPoints, Qt::AlignCenter,
              QRect(QPoint(0, 0), header.size())},
             kPeriodHeaderCaptions[static_cast<std::size_t>(k)], region);
  }
  const QRect classes = toViewport(classesHeaderRect(m_layout, panel));
  paintBox(painter, classes,
           {classes.size(), toQColor(HeaderColor), std::nullopt, Qt::black, &m_headingFont,
            headingPoints, Qt::AlignCenter, QRect(QPoint(0, 0), classes.size())},
           kClassesHeaderCaption, region);

  for (int b = 0; b < kBandCount; ++b) {
    if (!m_layout.bandPanel(kBandCount * panel + b).shown) continue;
    // The band's clip is the section's clip narrowed to the band.
    paintBand(painter, panel, b, clip & toViewport(bandPanelClip(m_layout, panel, b)), region);
  }
}

void GridView::paintBand(QPainter& painter, int panel, int band, const QRect& clip,
                         const QRegion& region) const {
  // A band outside the region is skipped before any cell is looked up.
  if (clip.isEmpty() || !region.intersects(clip)) return;
  painter.setClipRect(clip);
  // Each cell's text is cut to what one period pitch could show, the part that stays visible under
  // its period's header.
  const int shownWidth = pixelsOf(kPeriodPitch);
  for (int row = 0; row < kGradeRowsPerBand; ++row) {
    // The inverse of gradeHeaderAt's c / kGradeRowsPerBand: band 1's row 0 is column
    // kGradeRowsPerBand.
    const GradeColumn column(kGradeRowsPerBand * band + row);
    const GradeHeader& header = m_layout.gradeHeader(panel, column);
    const QRect headerRect = gradeHeaderRect(panel, column);
    // Grade header captions are drawn at half their font points and wrap across lines.
    paintBox(painter, headerRect,
             {headerRect.size(), toQColor(header.backColor), toQColor(kGridLineColor),
              toQColor(header.foreColor), &m_headingFont, header.fontPoints * 0.5,
              Qt::AlignCenter | Qt::TextWordWrap, QRect(QPoint(0, 0), headerRect.size())},
             header.caption, region);

    // Periods run upward so each later period's box is drawn over the one before; reversing the
    // loop would show the wrong parts of overlapping cells.
    for (int period = 0; period < kPeriodCount; ++period) {
      // The section panel's number splits back into the day, panel / kSectionCount, and the
      // section, panel % kSectionCount.
      const CellIndex index(panel / kSectionCount, period, panel % kSectionCount, column);
      const GridCell& cell = m_grid.cell(index);
      const QRect box = toViewport(cellBoxRect(m_layout, index));
      const QRect label = toViewport(grid::teacherLabelRect(m_layout, index));
      // Both rooms are relative to their own box, as the text rooms of the headers are.
      const QRect boxText = textRoomIn(box);
      const QRect labelText = textRoomIn(label);
      constexpr int kCellTextFlags = static_cast<int>(kCellTextAlignment);
      paintBox(
          painter, box,
          {box.size(), toQColor(cell.textBoxColor), toQColor(kGridLineColor),
           lessonTextColor(index), &m_cellFont, m_cellFont.pointSizeF(), kCellTextFlags, boxText},
          shownStart(cell.lessonText, shownWidth), region);
      paintBox(painter, label,
               {label.size(), toQColor(cell.labelColor), std::nullopt, Qt::black, &m_cellFont,
                m_cellFont.pointSizeF(), kCellTextFlags, labelText},
               shownStart(cell.teacherCaption, shownWidth), region);
    }
  }
}

}  // namespace kelvane::mainwindow::ui
