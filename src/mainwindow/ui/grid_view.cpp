#include "mainwindow/ui/grid_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "common/font_text.h"
#include "common/scheduler.h"
#include "common/twips.h"
#include "common/virtual_clock.h"
#include "grid/grid_captions.h"
#include "grid/grid_layout.h"
#include "grid/grid_scroll.h"
#include "grid/timetable_grid.h"
#include "platform/qt_drawing.h"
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

// Inside a day panel: the day's caption above its section panels.
constexpr double kDayCaptionTop = 15;
constexpr double kDayCaptionHeight = 330;
// Inside a section panel.
constexpr double kCaptionLeft = 15, kCaptionTop = 15, kCaptionWidth = 6135, kCaptionHeight = 255;
constexpr double kPeriodHeaderFirstLeft = 4695, kHeaderRowTop = 285, kPeriodHeaderWidth = 795,
                 kHeaderRowHeight = 255;
constexpr double kClassesLeft = 5505, kClassesWidth = 645;

constexpr int kWheelUnits = 12;

QString shown(std::u16string_view text) { return toQString(FontTextToUnicode(text)); }

int pixelsOf(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel)); }

double dayPanelWidth(int day) { return day == kDayCount - 1 ? kLastDayPanelWidth : kDayPanelWidth; }

// A view with a layout of its own offers no register window.
class NoClassBoxes final : public RegisterClassBoxes {
 public:
  void setClassBoxVisible(ClassSlot, bool) override {}
  void setClassBoxTicked(ClassSlot, bool) override {}
};

}  // namespace

// The layout a view without a program keeps for itself: its scroll model's
// deferred placing never runs, since every scroll places the days at once.
struct GridView::OwnLayout {
  VirtualClock clock;
  Scheduler scheduler{clock};
  GridLayout layout;
  GridScroll scroll{layout, scheduler, [] { return 1; }};

  OwnLayout() {
    NoClassBoxes boxes;
    layout.LayOutSectionPanels(kSectionCount, boxes);
    layout.applyBandTable(ClassGroup(1));
    layout.setSectionRows(3);
    layout.applyScrollTable(1);
    scroll.PlaceDayPanels();
  }
};

// Where one cell stands, in twips from the content's origin.
struct GridView::CellPlace {
  QRectF box;    // the shown part of the text box
  QRectF label;  // the shown part of the teacher label
};

GridView::GridView(const TimetableGrid& grid, const GridLayout& layout, GridScroll& scroll,
                   QWidget* parent)
    : QAbstractScrollArea(parent),
      m_grid(grid),
      m_layout(&layout),
      m_scroll(&scroll),
      m_headingFont(fontWithFallbacks(toQString(kHeadingFontName), 7.0)),
      m_cellFont(fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 7.0)),
      m_sectionFont(
          fontWithFallbacks(toQString(kSectionHeaderFontName), kSectionHeaderFontPoints * 0.8)) {
  connectModels();
}

GridView::GridView(const TimetableGrid& grid, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_grid(grid),
      m_own(std::make_unique<OwnLayout>()),
      m_layout(&m_own->layout),
      m_scroll(&m_own->scroll),
      m_headingFont(fontWithFallbacks(toQString(kHeadingFontName), 7.0)),
      m_cellFont(fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 7.0)),
      m_sectionFont(
          fontWithFallbacks(toQString(kSectionHeaderFontName), kSectionHeaderFontPoints * 0.8)) {
  connectModels();
}

GridView::~GridView() = default;

void GridView::connectModels() {
  setObjectName(QStringLiteral("GridView"));
  setLayoutDirection(Qt::RightToLeft);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = verticalScrollBar();
  bar->setSingleStep(1);
  connect(bar, &QScrollBar::sliderMoved, this, [this](int value) { dragScrollValue(value); });
  connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
    if (!m_showingScrollBar) setScrollValue(value);
  });
  m_gridConnection = m_grid.changed().connect([this](const GridChange& change) {
    viewport()->update(cellRect(change.cell).adjusted(-1, -1, 1, 1));
    viewport()->update(teacherLabelRect(change.cell).adjusted(-1, -1, 1, 1));
  });
  m_layoutConnection = m_layout->changed().connect([this](GridLayoutChange change) {
    if (change == GridLayoutChange::ScrollBar) showScrollBar();
    if (change != GridLayoutChange::PrintPicks) viewport()->update();
  });
  showScrollBar();
}

void GridView::showScrollBar() {
  const ScrollBarState& state = m_layout->VScroll1();
  m_showingScrollBar = true;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(state.max, 0));
  bar->setPageStep(std::max(state.largeChange, 1));
  bar->setValue(state.value);
  m_showingScrollBar = false;
}

void GridView::setScrollValue(int value) { m_scroll->setValue(value); }

void GridView::dragScrollValue(int value) { m_scroll->Scroll(value); }

int GridView::keyDown(int keyCode) { return m_scroll->KeyDown(keyCode); }

// Right to left: the day panels hang from the viewport's right edge.
double GridView::originX() const {
  return std::max(0.0,
                  viewport()->width() * static_cast<double>(kTwipsPerPixel) - kLastDayPanelWidth);
}

QRect GridView::toViewport(double left, double top, double width, double height) const {
  const double x = originX() + left;
  const int l = pixelsOf(x);
  const int t = pixelsOf(top);
  return QRect(l, t, pixelsOf(x + width) - l, pixelsOf(top + height) - t);
}

GridView::CellPlace GridView::placeOf(CellIndex index) const {
  const int day = index.day();
  const int panelIndex = kSectionCount * day + index.section();
  const int column = index.column().value();
  const int band = column / kGradeRowsPerBand;
  const int row = column % kGradeRowsPerBand;
  const int period = index.period();
  const SectionPanel& section = m_layout->sectionPanel(panelIndex);
  const BandPanel& bandPanel = m_layout->bandPanel(kBandCount * panelIndex + band);

  const double dayTop = m_layout->dayPanelTop(day);
  const double dayCut =
      m_layout->DayPanelHeight() > 0 ? m_layout->DayPanelHeight() : kDayPanelHeight;
  const QRectF dayClip(0, dayTop, dayPanelWidth(day), dayCut);
  const QRectF sectionRect(section.left, dayTop + section.top, kSectionPanelWidth, section.height);
  const QRectF bandRect(section.left, sectionRect.top() + bandPanel.top, kBandPanelWidth,
                        kBandPanelHeight);
  const QRectF clip = dayClip & sectionRect & bandRect;

  // The next period's box covers all but the part under this period's header.
  double left = bandRect.left() + kFirstPeriodLeft - kPeriodPitch * period;
  double width = kCellBoxWidth;
  if (period + 1 < kPeriodCount) {
    left += kCellBoxWidth - kPeriodPitch;
    width = kPeriodPitch;
  }
  const double top = bandRect.top() + kGradeRowPitch * row;
  CellPlace place;
  place.box = QRectF(left, top, width, kCellBoxHeight) & clip;
  place.label = QRectF(left, top + kTeacherLabelDrop, width, kTeacherLabelHeight) & clip;
  return place;
}

QRect GridView::cellRect(CellIndex index) const {
  if (!m_layout->cellShown(index)) return {};
  const QRectF box = placeOf(index).box;
  return toViewport(box.left(), box.top(), box.width(), box.height());
}

QRect GridView::teacherLabelRect(CellIndex index) const {
  if (!m_layout->cellShown(index)) return {};
  const QRectF label = placeOf(index).label;
  return toViewport(label.left(), label.top(), label.width(), label.height());
}

std::optional<CellIndex> GridView::cellAt(QPoint viewportPoint) const {
  for (int i = 0; i < kCellCount; ++i) {
    const CellIndex index(i);
    if (!m_layout->cellShown(index)) continue;
    if (cellRect(index).contains(viewportPoint) || teacherLabelRect(index).contains(viewportPoint))
      return index;
  }
  return std::nullopt;
}

void GridView::ensureCellVisible(CellIndex index) {
  const int value = m_layout->VScroll1().value;
  // Where the cell would stand with the sheet at the top.
  const double sheetTop = placeOf(index).box.top() + scrolledTwips(value);
  const double middle = viewport()->height() * static_cast<double>(kTwipsPerPixel) / 2;
  m_scroll->setValue(m_scroll->valueShowing(sheetTop - middle));
}

void GridView::scrollContentsBy(int, int) { viewport()->update(); }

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
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  keyDown(keyCode);
  event->accept();
}

void GridView::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) setScrollValue(m_layout->VScroll1().value - notches * kWheelUnits);
  event->accept();
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, toQColor(kViewportBackColor));
  painter.setLayoutDirection(Qt::RightToLeft);
  for (int day = 0; day < kDayCount; ++day) paintDay(painter, day, dirty);
}

void GridView::paintDay(QPainter& painter, int day, const QRect& dirty) const {
  const double top = m_layout->dayPanelTop(day);
  const double cut = m_layout->DayPanelHeight() > 0 ? m_layout->DayPanelHeight() : kDayPanelHeight;
  const QRectF dayClip(0, top, dayPanelWidth(day), cut);
  const QRect dayRect =
      toViewport(dayClip.left(), dayClip.top(), dayClip.width(), dayClip.height());
  if (!dayRect.intersects(dirty)) return;
  painter.setClipRect(dayRect & dirty);
  painter.fillRect(dayRect, toQColor(kDayPanelBackColor));
  const QRect caption = toViewport(0, top + kDayCaptionTop, dayClip.width(), kDayCaptionHeight);
  painter.fillRect(caption, toQColor(kDayHeaderBackColor));
  painter.setPen(toQColor(kDayHeaderTextColor));
  painter.setFont(m_headingFont);
  painter.drawText(caption, Qt::AlignCenter,
                   shown(kDayHeaderCaptions[static_cast<std::size_t>(day)]));
  for (int s = 0; s < kSectionCount; ++s) {
    const int panel = kSectionCount * day + s;
    if (!m_layout->sectionPanel(panel).shown) continue;
    painter.setClipRect(dayRect & dirty);
    paintSection(painter, panel, dayClip);
  }
  painter.setClipping(false);
}

void GridView::paintSection(QPainter& painter, int panel, const QRectF& dayClip) const {
  const SectionPanel& section = m_layout->sectionPanel(panel);
  const double left = section.left;
  const double top = dayClip.top() + section.top;
  const QRectF sectionRect = QRectF(left, top, kSectionPanelWidth, section.height) & dayClip;
  const QRect sectionPixels =
      toViewport(sectionRect.left(), sectionRect.top(), sectionRect.width(), sectionRect.height());
  const QRect outer = painter.clipBoundingRect().toAlignedRect();
  painter.setClipRect(outer & sectionPixels);
  painter.fillRect(sectionPixels, toQColor(kSectionPanelBackColor));
  painter.setPen(toQColor(kGridLineColor));
  painter.drawRect(sectionPixels.adjusted(0, 0, -1, -1));

  const QRect caption =
      toViewport(left + kCaptionLeft, top + kCaptionTop, kCaptionWidth, kCaptionHeight);
  painter.setPen(Qt::black);
  painter.setFont(m_sectionFont);
  painter.drawText(caption, Qt::AlignCenter,
                   shown(kSectionHeaderCaptions[static_cast<std::size_t>(panel % kSectionCount)]));
  painter.setFont(m_headingFont);
  for (int k = 0; k < kPeriodCount; ++k) {
    const QRect header = toViewport(left + kPeriodHeaderFirstLeft - kPeriodPitch * k,
                                    top + kHeaderRowTop, kPeriodHeaderWidth, kHeaderRowHeight);
    painter.fillRect(header, toQColor(PeriodHeaderBackColor));
    painter.setPen(toQColor(PeriodHeaderTextColor));
    painter.drawText(header, Qt::AlignCenter,
                     shown(kPeriodHeaderCaptions[static_cast<std::size_t>(k)]));
  }
  const QRect classes =
      toViewport(left + kClassesLeft, top + kHeaderRowTop, kClassesWidth, kHeaderRowHeight);
  painter.fillRect(classes, toQColor(HeaderColor));
  painter.setPen(Qt::black);
  painter.drawText(classes, Qt::AlignCenter, shown(kClassesHeaderCaption));

  for (int b = 0; b < kBandCount; ++b) {
    const BandPanel& band = m_layout->bandPanel(kBandCount * panel + b);
    if (!band.shown) continue;
    const double bandTop = top + band.top;
    const QRectF bandRect = QRectF(left, bandTop, kBandPanelWidth, kBandPanelHeight) & sectionRect;
    painter.setClipRect(
        outer & sectionPixels &
        toViewport(bandRect.left(), bandRect.top(), bandRect.width(), bandRect.height()));
    for (int row = 0; row < kGradeRowsPerBand; ++row) {
      const GradeColumn column(kGradeRowsPerBand * b + row);
      const GradeHeader& header = m_layout->gradeHeader(panel, column);
      const QRect headerRect = toViewport(left + kGradeHeaderLeft, bandTop + kGradeRowPitch * row,
                                          kGradeHeaderWidth, kGradeHeaderHeight);
      painter.fillRect(headerRect, toQColor(header.backColor));
      painter.setPen(toQColor(kGridLineColor));
      painter.drawRect(headerRect.adjusted(0, 0, -1, -1));
      QFont font = m_headingFont;
      font.setPointSizeF(header.fontPoints * 0.5);
      painter.setFont(font);
      painter.setPen(toQColor(header.foreColor));
      painter.drawText(headerRect, Qt::AlignCenter | Qt::TextWordWrap, shown(header.caption));

      painter.setFont(m_cellFont);
      for (int period = 0; period < kPeriodCount; ++period) {
        const CellIndex index(panel / kSectionCount, period, panel % kSectionCount, column);
        const GridCell& cell = m_grid.cell(index);
        const double boxLeft = left + kFirstPeriodLeft - kPeriodPitch * period;
        const double boxTop = bandTop + kGradeRowPitch * row;
        const QRect box = toViewport(boxLeft, boxTop, kCellBoxWidth, kCellBoxHeight);
        const QRect label =
            toViewport(boxLeft, boxTop + kTeacherLabelDrop, kCellBoxWidth, kTeacherLabelHeight);
        // Text goes to the right end, the part this period's header stands over.
        const QRect shownPart(box.right() - pixelsOf(kPeriodPitch) + 1, box.top(),
                              pixelsOf(kPeriodPitch), box.height());
        painter.fillRect(box, toQColor(cell.textBoxColor));
        painter.setPen(toQColor(kGridLineColor));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(shownPart.adjusted(2, 0, -2, 0),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                         shown(cell.lessonText));
        painter.fillRect(label, toQColor(cell.labelColor));
        painter.drawText(QRect(label.right() - pixelsOf(kPeriodPitch) + 1, label.top(),
                               pixelsOf(kPeriodPitch), label.height())
                             .adjusted(2, 0, -2, 0),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                         shown(cell.teacherCaption));
      }
    }
  }
}

}  // namespace kelvane::mainwindow::ui
