/*
 * Builds the main window's header. Its background is in the night colour, an animation panel is
 * stretched over the whole widget, and a stack of the caption over a row of six date labels stands
 * beside the day's picture. The labels are filled from HeaderDates at construction and again
 * whenever its changed signal fires: a Texts change rewrites all six texts, and any other change
 * recolours only the two day numbers. The animation is not in the layout; resizeEvent gives it the
 * full rectangle. Because it is created first, it lies beneath the later siblings.
 */
#include "mainwindow/ui/header_dates_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mainwindow/header_dates.h"
#include "mainwindow/ui/day_picture_view.h"
#include "mainwindow/ui/header_animation.h"
#include "mainwindow/ui/label_colors.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

// The background the header's animation plays on.
const QColor kHeaderBackColor(4, 72, 92);
constexpr double kDatePoints = 10.0;

}  // namespace

HeaderDatesView::HeaderDatesView(const HeaderDates& dates, const QString& caption, QWidget* parent)
    : QWidget(parent), m_dates(dates) {
  setObjectName(QStringLiteral("HeaderDates"));
  setLayoutDirection(Qt::RightToLeft);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kHeaderBackColor);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  // Without autofill the palette's Window colour would not be painted behind the children.
  setAutoFillBackground(true);
  // The animation plays over the whole header, under the dates.
  m_flash1 = new HeaderAnimation(kHeaderBackColor, this);

  // The dates, and at their left the day's picture.
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 1, 4, 1);
  outer->setSpacing(4);
  auto* layout = new QVBoxLayout;
  layout->setSpacing(0);
  outer->addLayout(layout, 1);
  m_picture8 = new DayPictureView(dates, this);
  outer->addWidget(m_picture8, 0, Qt::AlignVCenter);
  m_label4 = plainLabel(QStringLiteral("Label4"), this);
  m_label4->setText(caption);
  m_label4->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_label4);

  // Right to left: the day first, then the month and the year.
  auto* dateRow = new QHBoxLayout;
  dateRow->setSpacing(6);
  // The labels go in this order into a right-to-left row: La1, La2 and La3 from the right, a
  // stretch, then La5, La4 and La6. Each label is still stored at index n − 1, so La(n) finds it
  // whatever its place.
  constexpr int kOrder[] = {1, 2, 3, 5, 4, 6};
  dateRow->addStretch();
  for (const int n : kOrder) {
    QLabel* label = plainLabel(QStringLiteral("La%1").arg(n), this);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(kDatePoints);
    font.setBold(true);
    label->setFont(font);
    m_la[static_cast<std::size_t>(n - 1)] = label;
    dateRow->addWidget(label);
    // This stretch, with the ones at both ends, sets the two dates apart and centres them.
    if (n == 3) dateRow->addStretch();
  }
  dateRow->addStretch();
  layout->addLayout(dateRow);

  // A Texts change rewrites only the texts; any other kind only the colours.
  m_connection = dates.changed().connect([this](HeaderDatesChange change) {
    if (change == HeaderDatesChange::Texts) {
      showTexts();
    } else {
      showColors();
    }
  });
  // Both are shown once here, so the header is filled before any change arrives.
  showTexts();
  showColors();
}

void HeaderDatesView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The animation is outside the layout, so it is sized by hand to cover the whole header.
  m_flash1->setGeometry(rect());
}

void HeaderDatesView::showTexts() {
  for (int n = 1; n <= 6; ++n) {
    La(n)->setText(fontTextToQString(m_dates.La()[static_cast<std::size_t>(n - 1)]));
  }
}

void HeaderDatesView::showColors() {
  setForeColor(*La(1), m_dates.La1ForeColor());
  setForeColor(*La(5), m_dates.La5ForeColor());
}

}  // namespace kelvane::mainwindow::ui
