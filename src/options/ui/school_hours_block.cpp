/*
 * Lays out the school-hours block in twips turned into pixels and ties each caption cell and
 * spinner to the SchoolHoursEditor. A cell click calls T_Click with its row and column, and a
 * spinner step calls VScroll_Change with its row, group and step value. Each cell's text comes
 * from the row in SchoolOptions, and its background shows whether the editor marks it as a spinner
 * target. Option changes and the editor's targetsChanged both redraw through showRow, one row or
 * all of them. Each spinner keeps a timer that repeats the held arrow's step.
 */
#include "options/ui/school_hours_block.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <functional>

#include "common/twips.h"
#include "options/school_hours_editor.h"
#include "platform/qt_text.h"

namespace kelvane::options::ui {
namespace {

// Twips, inside the block.
constexpr int kHeadingHeight = 285;
// Row r starts at kFirstRowTop + kRowPitch * r, and a row is 285 high against a pitch of 375,
// leaving a 90-twip gap: row 2 spans 1035 to 1320.
constexpr int kFirstRowTop = 285;
constexpr int kRowPitch = 375;
constexpr int kRowHeight = 285;
constexpr int kDayCaptionLeft = 2535;
constexpr int kFromWordLeft = 2340;
constexpr int kToWordLeft = 1095;
constexpr int kWordWidth = 195;
constexpr int kSpinnerWidth = 165;
// Cells 0 to 2 sit beside the from spinner and cells 3 to 5 beside the to spinner. Cell 0 ends at
// 1830 + 315 = 2145, just left of the from spinner at 2160, and cell 3 ends at 900, just left of
// the to spinner at 915.
constexpr std::array<int, 2> kSpinnerLefts = {2160, 915};
constexpr std::array<int, kSchoolHoursFieldCount> kCellLefts = {1830, 1560, 1290, 585, 315, 45};
constexpr std::array<int, kSchoolHoursFieldCount> kCellWidths = {315, 255, 255, 315, 255, 255};
constexpr int kCellPoints = 8;

// 0x00BBGGRR.
QColor toQColor(grid::Color color) {
  // Red comes from the low byte, green from the next and blue from the third, so 0x0000FF gives
  // pure red.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QRect pixels(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
}

// A label that turns a left-button release inside it into onClick; a release after dragging off
// the label is ignored.
class CellLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick) {
      onClick();
    }
  }
};

QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

const QColor kArrowBack(0x50, 0x50, 0x50);
const QColor kArrowPressed(0x80, 0x80, 0x80);
// A held arrow waits this long before its first repeat, then repeats at the
// second pace: a scroll bar's arrows.
constexpr int kRepeatDelayMs = 500;
constexpr int kRepeatPaceMs = 50;

}  // namespace

// The timer first fires after the delay and then switches itself to the pace. A hold therefore
// steps at press time, then at 500 ms, then at 550, 600 and so on until release.
SpinnerArrows::SpinnerArrows(QWidget* parent) : QWidget(parent), m_repeat(new QTimer(this)) {
  setCursor(Qt::PointingHandCursor);
  connect(m_repeat, &QTimer::timeout, this, [this] {
    m_repeat->setInterval(kRepeatPaceMs);
    if (m_pressed != kSpinnerRest && onStep) onStep(m_pressed);
  });
}

// Each half of the widget is one arrow, the upper pointing up and the lower down, with its
// background lightened while it is held.
void SpinnerArrows::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = width();
  const double half = height() / 2.0;
  for (const bool upper : {true, false}) {
    const QRectF box(0, upper ? 0 : half, w, half);
    const bool pressed = m_pressed == (upper ? kSpinnerStepBack : kSpinnerStepForward);
    // The upper box loses half a pixel at the bottom, leaving a seam between the two arrows.
    painter.fillRect(box.adjusted(0, 0, 0, upper ? -0.5 : 0), pressed ? kArrowPressed : kArrowBack);
    // Each triangle is inset a fifth of the width from the sides: for a 10-pixel width its base
    // runs from x 2 to 8.
    const double inset = w * 0.2;
    const double top = box.top() + half * 0.25;
    const double bottom = box.bottom() - half * 0.25;
    QPolygonF arrow;
    if (upper) {
      arrow << QPointF(inset, bottom) << QPointF(w - inset, bottom) << QPointF(w / 2, top);
    } else {
      arrow << QPointF(inset, top) << QPointF(w - inset, top) << QPointF(w / 2, bottom);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
  }
}

void SpinnerArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A press above the middle is StepBack, and one at or below it is StepForward. That constant is
  // also the value passed to onStep.
  m_pressed = event->position().y() < height() / 2.0 ? kSpinnerStepBack : kSpinnerStepForward;
  update();
  // start resets the interval to the delay, which the previous hold's timeouts left at the pace.
  m_repeat->start(kRepeatDelayMs);
  if (onStep) onStep(m_pressed);
}

// Any button's release, not only the left's, stops the repeat and rests the arrows.
void SpinnerArrows::mouseReleaseEvent(QMouseEvent*) {
  m_repeat->stop();
  m_pressed = kSpinnerRest;
  update();
}

SchoolHoursBlock::SchoolHoursBlock(SchoolHoursEditor& editor, const SchoolOptions& options,
                                   QWidget* parent)
    : QWidget(parent), m_editor(editor), m_options(options) {
  setObjectName(QStringLiteral("SchoolHours"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  build();
  // The rows are drawn once here, before the connections exist, so the first picture does not wait
  // for a change.
  for (int row = 0; row < kSchoolHoursRowCount; ++row) showRow(row);
  // A school-hours change redraws only the row in change.index, Everything redraws all rows, and
  // other aspects are ignored.
  m_optionsConnection = options.changed().connect([this](const SchoolOptionsChange& change) {
    if (change.aspect == OptionAspect::SchoolHours) {
      showRow(change.index);
    } else if (change.aspect == OptionAspect::Everything) {
      for (int row = 0; row < kSchoolHoursRowCount; ++row) showRow(row);
    }
  });
  // The editor names a row whose spinner targets moved; redrawing it recolours that row's cells.
  m_targetsConnection = editor.targetsChanged().connect([this](int row) { showRow(row); });
}

// row and cell must lie within kSchoolHoursRowCount and kSchoolHoursFieldCount, because
// std::array's operator[] does not check them.
QLabel* SchoolHoursBlock::cell(int row, int cell) const {
  return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
}

SpinnerArrows* SchoolHoursBlock::spinner(int row, bool toGroup) const {
  return m_spinners[static_cast<std::size_t>(row)][toGroup ? 1 : 0];
}

void SchoolHoursBlock::build() {
  // The day caption spans from kDayCaptionLeft to this right edge, 3795 - 2535 = 1260 twips.
  const int blockWidth = 3795;
  QLabel* heading = plainLabel(fontTextToQString(kSchoolHoursHeading), this);
  heading->setObjectName(QStringLiteral("HoursHeading"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet(QStringLiteral("background: #404040; color: white;"));
  heading->setGeometry(pixels(0, 0, blockWidth, kHeadingHeight));

  for (int row = 0; row < kSchoolHoursRowCount; ++row) {
    const int top = kFirstRowTop + kRowPitch * row;
    QLabel* day =
        plainLabel(fontTextToQString(kSchoolHoursDayCaptions[static_cast<std::size_t>(row)]), this);
    // AlignAbsolute keeps the caption on the right even in a right-to-left layout, where plain
    // AlignRight would flip to the left.
    day->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    day->setGeometry(pixels(kDayCaptionLeft, top, blockWidth - kDayCaptionLeft, kRowHeight));
    QLabel* from = plainLabel(fontTextToQString(kFromWord), this);
    from->setAlignment(Qt::AlignCenter);
    from->setGeometry(pixels(kFromWordLeft, top, kWordWidth, kRowHeight));
    QLabel* to = plainLabel(fontTextToQString(kToWord), this);
    to->setAlignment(Qt::AlignCenter);
    to->setGeometry(pixels(kToWordLeft, top, kWordWidth, kRowHeight));

    for (int c = 0; c < kSchoolHoursFieldCount; ++c) {
      auto* label = new CellLabel(this);
      // The cell in column 4 of row 2 is named T4_2.
      label->setObjectName(QStringLiteral("T%1_%2").arg(c).arg(row));
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);
      QFont font = label->font();
      font.setPointSize(kCellPoints);
      label->setFont(font);
      label->setCursor(Qt::PointingHandCursor);
      label->setGeometry(pixels(kCellLefts[static_cast<std::size_t>(c)], top,
                                kCellWidths[static_cast<std::size_t>(c)], kRowHeight));
      // row and c are captured by value, so each cell reports its own position.
      label->onClick = [this, row, c] { m_editor.T_Click(row, c); };
      m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = label;
    }
    for (int g = 0; g < 2; ++g) {
      auto* spinner = new SpinnerArrows(this);
      // The from spinner is VScroll1_<row> and the to spinner VScroll2_<row>, matching
      // spinner(row, toGroup).
      spinner->setObjectName(QStringLiteral("VScroll%1_%2").arg(g + 1).arg(row));
      spinner->setGeometry(
          pixels(kSpinnerLefts[static_cast<std::size_t>(g)], top, kSpinnerWidth, kRowHeight));
      const HoursGroup group = g == 0 ? HoursGroup::From : HoursGroup::To;
      spinner->onStep = [this, row, group](int value) {
        m_editor.VScroll_Change(row, group, value);
      };
      m_spinners[static_cast<std::size_t>(row)][static_cast<std::size_t>(g)] = spinner;
    }
  }
}

void SchoolHoursBlock::showRow(int row) {
  const SchoolHoursRow& captions = m_options.schoolHoursRow(row);
  for (int c = 0; c < kSchoolHoursFieldCount; ++c) {
    QLabel* label = cell(row, c);
    label->setText(toQString(captions[static_cast<std::size_t>(c)]));
    // A marked target gets kSpinnerTargetColor and every other cell white, both with black text.
    // The style sheet overrides the block's palette for the cell.
    const QColor back =
        m_editor.isSpinnerTarget(row, c) ? toQColor(kSpinnerTargetColor) : QColor(Qt::white);
    label->setStyleSheet(QStringLiteral("background: %1; color: black;").arg(back.name()));
  }
}

}  // namespace kelvane::options::ui
