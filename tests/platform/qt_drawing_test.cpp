/*
 * Checks that setFittedText gives a label only the slice of a long text it could show, at a font
 * smaller than the one asked for, and a short text whole at that font. Each data row sets an
 * alignment and wrapping, which decide how many characters are kept and where the slice is taken
 * from.
 */
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "platform/qt_drawing.h"

using namespace kelvane;

namespace {

// Appends whole copies until the length is reached, then cuts the last copy short: a 4-character
// text asked for 10 gives three copies, cut from 12 to 10.
QString repeatedTo(const QString& text, qsizetype length) {
  QString joined;
  joined.reserve(length);
  while (joined.size() < length) joined += text;
  joined.truncate(length);
  return joined;
}

}  // namespace

class QtDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void aLabelHoldsOnlyWhatItCanShow_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("middle");  // otherwise the start
    QTest::addRow("centred") << static_cast<int>(Qt::AlignCenter) << false << true;
    QTest::addRow("centred, wrapped") << static_cast<int>(Qt::AlignCenter) << true << true;
    QTest::addRow("centred across, from the top, wrapped")
        << static_cast<int>(Qt::AlignHCenter | Qt::AlignTop) << true << false;
    QTest::addRow("at the right") << static_cast<int>(Qt::AlignRight | Qt::AlignVCenter) << false
                                  << false;
  }

  // A label of 100 x 22 pixels given a text of 1 MiB: it keeps the part it
  // could show at any size, at the smallest size, and a short text whole.
  void aLabelHoldsOnlyWhatItCanShow() {
    QFETCH(int, alignment);
    QFETCH(bool, wrapped);
    QFETCH(bool, middle);
    QLabel label;
    label.setAlignment(static_cast<Qt::Alignment>(alignment));
    label.setWordWrap(wrapped);
    label.resize(100, 22);
    const QSize room = label.contentsRect().size();
    const QFont design = fontWithFallbacks(u"Noto Sans Arabic UI"_qs, 10);
    const QString text = repeatedTo(u"قوتابخانەی ڕۆشنبیری ئاڵا نوێ 0123456789 "_qs, 1 << 20);

    setFittedText(label, design, text);
    // A wrapped label may fill its whole height, so its width is multiplied by the height; an
    // unwrapped one counts a single row.
    const qsizetype most = kCharactersPerPixel * room.width() * (wrapped ? room.height() : 1);
    QCOMPARE(label.text().size(), most);
    // Middle rows expect the centre slice, starting halfway through what is left over; the other
    // rows expect the first characters.
    QCOMPARE(label.text(), text.mid(middle ? (text.size() - most) / 2 : 0, most));
    QVERIFY(label.font().pointSizeF() < design.pointSizeF());

    // The same label is reused, so the design size must come back after the shrunk one.
    setFittedText(label, design, u"ئاڵا"_qs);
    QCOMPARE(label.text(), u"ئاڵا"_qs);
    QCOMPARE(label.font().pointSizeF(), design.pointSizeF());
  }
};

QTEST_MAIN(QtDrawingTest)
#include "qt_drawing_test.moc"
