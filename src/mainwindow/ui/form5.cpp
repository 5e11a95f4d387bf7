/*
 * Shows the about box as a frameless modal dialog: a picture painted in code, with a version label
 * and an address label laid over it. The dialog follows its `AboutBox` through the box's change
 * signal, moving to its place, recolouring the address and closing once the box is no longer
 * shown. Mouse moves and presses on the picture, the address and the dialog itself are reported to
 * the box; a left release on the address opens it with the desktop services. Every way of closing
 * runs through `done`, which reports a picture press to a box still shown.
 */
#include "mainwindow/ui/form5.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "common/twips.h"
#include "mainwindow/about_box.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/ui/pixel_rect.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::mainwindow::ui {
namespace {

constexpr double kTitlePoints = 30.0;
constexpr double kTextPoints = 10.0;
const QColor kPictureTop(18, 38, 64);
const QColor kPictureBottom(2, 6, 12);
const QColor kGridLines(70, 110, 150);
const QColor kTitleColor(240, 214, 120);

}  // namespace

QPixmap Form5::aboutPicture() {
  // The picture is as large as the form's size in twips, converted to pixels.
  const QSize size(twipsToPixels(kForm5Width), twipsToPixels(kForm5Height));
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, kPictureTop);
  sky.setColorAt(1, kPictureBottom);
  painter.fillRect(picture.rect(), sky);

  // A small timetable: a grid of periods with a few lessons in place.
  const QRect table(size.width() / 2 - 150, 120, 300, 120);
  const int columns = 7;
  const int rows = 4;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Each column starts at column × 300 / 7 px and each row at row × 120 / 4 px; the cell is 4
      // px narrower and shorter, leaving gaps: 42 − 4 = 38 px wide, 30 − 4 = 26 px high.
      const QRect cell(table.left() + column * table.width() / columns,
                       table.top() + row * table.height() / rows, table.width() / columns - 4,
                       table.height() / rows - 4);
      // A cell stays empty where row × 3 + column × 5 is a multiple of 4: row 0 column 0 (0), row
      // 0 column 4 (20), row 1 column 1 (8).
      const bool lesson = (row * 3 + column * 5) % 4 != 0;
      painter.fillRect(cell, lesson ? QColor(156, 248, 245, 170) : QColor(255, 255, 255, 40));
      painter.setPen(kGridLines);
      painter.drawRect(cell);
    }
  }

  QFont title;
  // The first of these families the system has is used.
  title.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  title.setPointSizeF(kTitlePoints);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(kTitleColor);
  painter.drawText(QRect(0, 30, size.width(), 70), Qt::AlignCenter, QStringLiteral("Kelvane"));
  return picture;
}

Form5::Form5(AboutBox& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_box(box) {
  setObjectName(QStringLiteral("Form5"));
  setModal(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  // Without the background filled, the black window colour in the palette would not be painted.
  setAutoFillBackground(true);
  setMouseTracking(true);

  const QPixmap picture = aboutPicture();
  m_image1 = new QLabel(this);
  m_image1->setObjectName(QStringLiteral("Image1"));
  m_image1->setPixmap(picture);
  m_image1->setGeometry(QRect(QPoint(0, 0), picture.size()));
  m_image1->setCursor(Qt::PointingHandCursor);
  m_image1->setMouseTracking(true);
  // The filter reports moves and presses over the picture to the box.
  m_image1->installEventFilter(this);

  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(kTextPoints);

  m_label2 = new QLabel(toQString(kForm5Version), this);
  m_label2->setObjectName(QStringLiteral("Label2"));
  m_label2->setTextFormat(Qt::PlainText);
  m_label2->setFont(font);
  QPalette versionPalette = m_label2->palette();
  versionPalette.setColor(QPalette::WindowText, Qt::white);
  m_label2->setPalette(versionPalette);
  // The label is sized to its text first, so the move can set it 16 px from the picture's right
  // edge and 60 px above its bottom.
  m_label2->adjustSize();
  m_label2->move(picture.width() - m_label2->width() - 16, picture.height() - 60);

  m_label1 = new QLabel(toQString(kWebPageAddress), this);
  m_label1->setObjectName(QStringLiteral("Label1"));
  m_label1->setTextFormat(Qt::PlainText);
  m_label1->setFont(font);
  m_label1->setCursor(Qt::PointingHandCursor);
  m_label1->setMouseTracking(true);
  m_label1->adjustSize();
  // Centred across the picture, 34 px above its bottom.
  m_label1->move((picture.width() - m_label1->width()) / 2, picture.height() - 34);
  m_label1->installEventFilter(this);

  m_connection = box.changed().connect([this](AboutBoxChange change) {
    switch (change) {
      case AboutBoxChange::Shown:
        // `accept` runs `done`, which reports no press here, since the box already says it is
        // hidden.
        if (!m_box.shown()) accept();
        break;
      case AboutBoxChange::Place:
        showPlace();
        break;
      case AboutBoxChange::AddressColor:
        showAddressColor();
        break;
    }
  });
  // The signal reports only later changes, so the place and the address colour are shown once
  // here.
  showPlace();
  showAddressColor();
}

void Form5::showPlace() {
  const QRect place = toPixels(m_box.place());
  setGeometry(place);
}

void Form5::showAddressColor() {
  QPalette palette = m_label1->palette();
  palette.setColor(QPalette::WindowText, toQColor(m_box.Label1ForeColor()));
  m_label1->setPalette(palette);
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_label1) {
    if (event->type() == QEvent::MouseMove) m_box.Label1MouseMove();
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // A left release opens the address in the desktop's default handler.
      QDesktopServices::openUrl(QUrl(toQString(kWebPageAddress)));
    }
    // Pressing or moving over the address is not doing so over the picture,
    // which would put the address back in its own colour.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
  }
  if (watched == m_image1) {
    if (event->type() == QEvent::MouseMove) m_box.Image1MouseMove();
    // The press is not taken here; it goes on to the label.
    if (event->type() == QEvent::MouseButtonPress) m_box.Image1MouseDown();
  }
  return QDialog::eventFilter(watched, event);
}

void Form5::done(int result) {
  // Escape or any other close, while the box still says it is shown, is reported as a press on the
  // picture, as a click there would be.
  if (m_box.shown()) m_box.Image1MouseDown();
  QDialog::done(result);
}

void Form5::mousePressEvent(QMouseEvent* event) {
  // The picture covers the whole box.
  if (event->button() == Qt::LeftButton) m_box.Image1MouseDown();
}

void Form5::mouseMoveEvent(QMouseEvent* event) {
  // Taken, so the move goes no further than the dialog.
  event->accept();
  m_box.Image1MouseMove();
}

}  // namespace kelvane::mainwindow::ui
