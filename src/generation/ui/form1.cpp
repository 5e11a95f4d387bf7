/*
 * Builds the daily-limit dialog: a frameless, modal, fixed-size window whose every box is placed
 * in twips and turned into pixels. The constructor adds a draggable title, a painted icon, six
 * coloured labels made by `label`, and a close button that accepts the dialog. `showEvent` centres
 * the window on the primary screen. `QtForm1Port::showForm1` builds the dialog on the stack, beeps
 * and blocks in `exec` until the button closes it.
 */
#include "generation/ui/form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <optional>

#include "common/twips.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

namespace kelvane::generation::ui {
namespace {

struct Place {
  int left, top, width, height;
};

constexpr int kWidth = 3705;
constexpr int kHeight = 3690;
constexpr std::uint32_t kBackColor = 0x968E83;
constexpr std::uint32_t kPanelColor = 0x4E453A;
constexpr std::uint32_t kStripColor = 0xA7E4FC;
constexpr std::uint32_t kCountColor = 0xE3;
constexpr std::u16string_view kTitle = u"ههلهى ماموستا";
constexpr std::u16string_view kExplanation =
    u"ببوره ناتوانم ههلَهكانت بوَ لابهم چونكه \nيهك لهماموستاكان بابهتى زياترت بوَ \nداناوه له رِوَژيَك "
    u"دا .";
constexpr std::u16string_view kTeacherLead = u"  ماموستا :  ";
constexpr std::u16string_view kClose = u"داخستن";
constexpr double kSmallestPoints = 6.0;

// Every place in this file is in twips; this converts one coordinate or size to device pixels for
// Qt's geometry calls.
int pixels(int twips) { return twipsToPixels(twips); }

// `Image2`: a day's page of a calendar with more lessons than it has room for
// running over its edge in red.
QPixmap limitIcon(int size) {
  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // The icon is drawn on a 24-unit grid scaled to `size`, so it keeps its shape at any pixel size:
  // at size 48 a unit is 2 px and the page spans x 4..38, y 6..44.
  const double unit = size / 24.0;
  const QRectF page(2 * unit, 3 * unit, 17 * unit, 19 * unit);
  painter.setPen(QPen(QColor(60, 60, 60), unit));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(page, 2 * unit, 2 * unit);
  painter.fillRect(QRectF(page.left(), page.top(), page.width(), 4 * unit),
                   QColor(0x3A, 0x45, 0x4E));
  // Four lesson lines that fill the page, and a fifth that has no room.
  painter.setPen(QPen(QColor(0x4E, 0x8F, 0x36), 1.5 * unit, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 4; ++k) {
    // The lines sit at 10.5, 14, 17.5 and 21 units, all above the page's bottom edge at 22.
    const double y = page.top() + (7.5 + 3.5 * k) * unit;
    painter.drawLine(QPointF(page.left() + 3 * unit, y), QPointF(page.right() - 3 * unit, y));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xE3, 0, 0));
  // The badge centred at (18, 18) with radius 5.5 overlaps the page's lower-right corner and still
  // ends inside the 24-unit square, at 23.5.
  painter.drawEllipse(QPointF(18 * unit, 18 * unit), 5.5 * unit, 5.5 * unit);
  painter.setPen(QPen(Qt::white, 2 * unit, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(18 * unit, 15 * unit), QPointF(18 * unit, 18.5 * unit));
  painter.drawPoint(QPointF(18 * unit, 21 * unit));
  return icon;
}

// `parent` owns the new label and must be non-null, because its font is read. The geometry is set
// before the font loop, because the loop measures against `contentsRect()`.
QLabel* label(QWidget* parent, const char* name, Place place, std::u16string_view text,
              std::optional<std::uint32_t> back, std::uint32_t fore) {
  auto* result = new QLabel(parent);
  result->setObjectName(QString::fromLatin1(name));
  result->setTextFormat(Qt::PlainText);
  result->setWordWrap(true);
  result->setAlignment(Qt::AlignCenter);
  result->setLayoutDirection(Qt::RightToLeft);
  result->setGeometry(pixels(place.left), pixels(place.top), pixels(place.width),
                      pixels(place.height));
  result->setText(fontTextToQString(text));
  QPalette palette = result->palette();
  // Without a back colour the label is not filled, and the parent's background shows through.
  if (back) {
    result->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, toQColor(*back));
  }
  palette.setColor(QPalette::WindowText, toQColor(fore));
  result->setPalette(palette);
  // A fallback font may be wider than the window's own: the text gets
  // smaller until it fits its box.
  QFont font = parent->font();
  // The font shrinks in 0.25-point steps while the wrapped text is taller than the box and the
  // size is above 6 points. From 8.25 that is at most nine steps, and text still too tall at 6
  // points is kept at 6.
  while (font.pointSizeF() > kSmallestPoints &&
         QFontMetrics(font)
                 .boundingRect(result->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter,
                               result->text())
                 .height() > result->contentsRect().height()) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  result->setFont(font);
  return result;
}

// The title label moves the window when dragged.
class DragLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // `windowHandle()` is null until the native window exists. A left press then hands the move to
    // the window system, standing in for the absent frame's title bar.
    if (event->button() == Qt::LeftButton && window()->windowHandle()) {
      window()->windowHandle()->startSystemMove();
    }
  }
};

}  // namespace

Form1::Form1(const Form1Texts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form1"));
  setModal(true);
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(pixels(kWidth), pixels(kHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kBackColor));
  setPalette(palette);
  QFont font = this->font();
  font.setFamilies({QStringLiteral("Tahoma-Movra"), QStringLiteral("Noto Sans Arabic UI"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(8.25);
  setFont(font);

  auto* title = new DragLabel(this);
  title->setObjectName(QStringLiteral("Label9"));
  title->setTextFormat(Qt::PlainText);
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(pixels(120), pixels(60), pixels(3495), pixels(255));
  title->setText(fontTextToQString(kTitle));
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("Image2"));
  icon->setTextFormat(Qt::PlainText);
  icon->setGeometry(pixels(120), pixels(420), pixels(360), pixels(360));
  icon->setPixmap(limitIcon(pixels(360)));
  label(this, "Label1", {360, 840, 3015, 735}, kExplanation, kPanelColor, 0xFFFFFF);
  label(this, "Label2", {360, 1560, 3015, 495}, texts.Label2, kPanelColor, 0xFFFFFF);
  // Label3 is the strip under Label4 and Label5, and it is created first so those later siblings
  // draw over it.
  label(this, "Label3", {360, 2160, 3015, 315}, u"", kStripColor, 0);
  label(this, "Label4", {2370, 2190, 975, 255}, kTeacherLead, kPanelColor, 0xFFFFFF);
  label(this, "Label5", {390, 2190, 1965, 255}, texts.Label5, 0xFFFFFF, 0);
  label(this, "Label10", {360, 2520, 3015, 495}, texts.Label10, kCountColor, 0xFFFFFF);
  auto* close = new QPushButton(fontTextToQString(kClose), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(pixels(1200), pixels(3120), pixels(1215), pixels(375));
  // `accept` ends the `exec` loop in `showForm1`.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void Form1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // This runs after the base show, so the fixed size is in place, and it centres the dialog on the
  // whole primary screen rather than on the owner. On a 1920x1080 screen the centre is (959, 539),
  // so a 200x200 dialog with rect centre (99, 99) moves to (860, 440).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
  }
}

void QtForm1Port::showForm1(const Form1Texts& texts) {
  // The dialog lives on the stack with the active window as parent, so it is destroyed when `exec`
  // returns.
  Form1 form(texts, QApplication::activeWindow());
  QApplication::beep();
  form.exec();
}

}  // namespace kelvane::generation::ui
