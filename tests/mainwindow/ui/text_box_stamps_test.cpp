/*
 * Checks that TextBoxStamps draws a text box (fill, optional frame and text) with the same pixels
 * as painting it directly with a QPainter. Each data row gives the text, box size, alignment
 * flags, text rectangle and whether there is a frame. The test paints one picture directly and
 * another twice through one TextBoxStamps object, resetting the picture between the two draws, so
 * the compared pixels come from the second draw after the first has run. A second test checks
 * extent(): the box itself when the text stays inside, and wider when the text rectangle reaches
 * past the box.
 */
#include "mainwindow/ui/text_box_stamps.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <string>

#include "common/font_text.h"
#include "platform/qt_drawing.h"
#include "platform/qt_text.h"

using namespace kelvane;
using namespace kelvane::mainwindow::ui;

namespace {

// AlignAbsolute keeps AlignRight meaning the right edge even though every painter here uses a
// right-to-left layout direction.
constexpr int kCellFlags = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;

// Both pictures start from the same opaque fill, so a comparison sees only what the box drawing
// changed. At 160x60 a box placed at (60, 10) has room on both sides, so a text rectangle starting
// at x -30 still lands inside the picture at x 30.
QImage blankPicture() {
  QImage picture(160, 60, QImage::Format_ARGB32_Premultiplied);
  picture.fill(QColor(0xB8, 0xA8, 0x90));
  return picture;
}

// Reference drawing that the stamped result must match pixel for pixel.
void drawDirectly(QPainter& painter, QPoint topLeft, const TextBoxLook& look,
                  const std::u16string& text) {
  const QRect box(topLeft, look.size);
  painter.fillRect(box, look.back);
  if (look.frame) {
    painter.setPen(*look.frame);
    // Shrinking by one pixel keeps the outline inside the box, because drawRect reaches one pixel
    // past the rectangle's right and bottom edges: a 57-wide box at x 60 is framed from 60 to 116.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  // The look points at a shared font, so a copy takes the point size.
  QFont font = *look.font;
  font.setPointSizeF(look.points);
  painter.setFont(font);
  painter.setPen(look.pen);
  // textRect is relative to the box: (22, 0, 33, 15) at (60, 10) becomes (82, 10, 33, 15).
  painter.drawText(look.textRect.translated(topLeft), look.flags,
                   toQString(FontTextToUnicode(text)));
}

}  // namespace

// Lets QTest data columns and QFETCH hold std::u16string.
Q_DECLARE_METATYPE(std::u16string)

class TextBoxStampsTest : public QObject {
  Q_OBJECT

 private slots:
  void stampedBoxesLookAsIfDrawnDirectly_data() {
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("textRect");
    QTest::addColumn<bool>("framed");
    QTest::newRow("lesson") << std::u16string(u"كوردى") << QSize(57, 15) << kCellFlags
                            << QRect(22, 0, 33, 15) << true;
    QTest::newRow("teacher") << std::u16string(u"ئازاد محمد") << QSize(57, 13) << kCellFlags
                             << QRect(22, 0, 33, 13) << false;
    QTest::newRow("blocked") << std::u16string(u"#####") << QSize(57, 15) << kCellFlags
                             << QRect(22, 0, 33, 15) << true;
    // No text, so only the fill and frame are drawn.
    QTest::newRow("empty") << std::u16string() << QSize(57, 15) << kCellFlags
                           << QRect(22, 0, 33, 15) << true;
    // Longer than its text's rectangle, which clips it.
    QTest::newRow("overflowing") << std::u16string(u"زمانى ئينگليزى و بيركارى و كوردى")
                                 << QSize(40, 15) << kCellFlags << QRect(5, 0, 33, 15) << true;
    // Its rectangle reaches beyond the box: drawn afresh every time.
    QTest::newRow("text beyond the box")
        << std::u16string(u"زمانى ئينگليزى و بيركارى") << QSize(20, 15) << kCellFlags
        << QRect(-30, 0, 48, 15) << true;
    // Qt flags combine into a QFlags value, so the result is cast to int to fit the column's type.
    QTest::newRow("wrapped header")
        << std::u16string(u"پوَلى يهكهم") << QSize(30, 28)
        << static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap) << QRect(0, 0, 30, 28) << true;
  }

  void stampedBoxesLookAsIfDrawnDirectly() {
    QFETCH(std::u16string, text);
    QFETCH(QSize, size);
    QFETCH(int, flags);
    QFETCH(QRect, textRect);
    QFETCH(bool, framed);
    const QFont font = fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 7.0);
    // The look holds a pointer to font, so font must outlive every use of look in this test.
    const TextBoxLook look{size,
                           QColor(0x9C, 0xF8, 0xF5),
                           framed ? std::optional<QColor>(QColor(0x80, 0x80, 0x80)) : std::nullopt,
                           Qt::black,
                           &font,
                           7.0,
                           flags,
                           textRect};
    QImage direct = blankPicture();
    QImage stamped = blankPicture();
    {
      QPainter painter(&direct);
      // Both paths use the same layout direction, or the right-to-left text could be laid out
      // differently.
      painter.setLayoutDirection(Qt::RightToLeft);
      drawDirectly(painter, QPoint(60, 10), look, text);
    }
    TextBoxStamps stamps;
    // The first box makes the picture, the second is drawn from it.
    for (QImage* picture : {&stamped, &stamped}) {
      *picture = blankPicture();
      QPainter painter(picture);
      painter.setLayoutDirection(Qt::RightToLeft);
      // The picture is blank again before each draw, so only the second draw, made from the stored
      // picture, is compared.
      stamps.draw(painter, QPoint(60, 10), look, text);
    }
    QCOMPARE(stamped, direct);
  }

  // What a box may change: the box, and where the ink of a text whose
  // rectangle reaches beyond the box goes.
  void extentCoversTheInk() {
    const QFont font = fontWithFallbacks(QStringLiteral("Noto Sans Arabic UI"), 7.0);
    TextBoxStamps stamps;
    QImage picture = blankPicture();
    QPainter painter(&picture);
    painter.setLayoutDirection(Qt::RightToLeft);
    TextBoxLook look{QSize(57, 15), Qt::white, std::nullopt, Qt::black,
                     &font,         7.0,       kCellFlags,   QRect(22, 0, 33, 15)};
    // The text rectangle lies inside the box, so the extent is just the box at the origin, even
    // though the text is longer than its rectangle.
    QCOMPARE(stamps.extent(painter, look, u"زمانى ئينگليزى و بيركارى"), QRect(0, 0, 57, 15));
    look.size = QSize(20, 15);
    look.textRect = QRect(-30, 0, 48, 15);
    const QRect extent = stamps.extent(painter, look, u"زمانى ئينگليزى و بيركارى");
    QVERIFY(extent.left() < 0);
    QVERIFY(extent.contains(QRect(0, 0, 20, 15)));
  }
};

QTEST_MAIN(TextBoxStampsTest)
#include "text_box_stamps_test.moc"
