/*
 * Checks that a vertical scroll bar given `paintScrollBarInBands` renders pixel for pixel like an
 * untouched twin, and that the call leaves a bar's own style in place. Each data row sets a size
 * and enabled state, and both bars are walked through the same values. Both bars share one style
 * object, so only the banding differs.
 */
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "platform/qt_scroll_bar_bands.h"

using namespace kelvane;

class QtScrollBarBandsTest : public QObject {
  Q_OBJECT

 private:
  static QImage drawn(QScrollBar& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    // Both images start magenta, so any pixel one bar leaves unpainted and the other paints still
    // shows up as a mismatch.
    image.fill(Qt::magenta);
    bar.render(&image);
    return image;
  }

 private slots:
  // Banded or whole, the bar shows the same pixels at every position, tall
  // or short, enabled or not.
  void theBandsDrawTheSamePixelsAsOnePass_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    // The short heights (40, 129) squeeze the bar, so its parts cannot simply scale down with the
    // tall cases.
    for (const QSize size : {QSize(17, 623), QSize(25, 1000), QSize(17, 40), QSize(17, 129)}) {
      for (const bool enabled : {true, false}) {
        QTest::addRow("%dx%d%s", size.width(), size.height(), enabled ? "" : " disabled")
            << size << enabled;
      }
    }
  }
  void theBandsDrawTheSamePixelsAsOnePass() {
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    const std::unique_ptr<QStyle> style(QStyleFactory::create(u"Fusion"_qs));
    QScrollBar whole(Qt::Vertical);
    QScrollBar banded(Qt::Vertical);
    whole.setStyle(style.get());
    banded.setStyle(style.get());
    // Only `banded` gets the call; `whole` stays the reference that paints in one pass.
    paintScrollBarInBands(banded);
    for (QScrollBar* bar : {&whole, &banded}) {
      bar->resize(size);
      bar->setRange(0, 700);
      bar->setPageStep(90);
      bar->setEnabled(enabled);
    }
    // Range 0..700 with page step 90: the values cover both ends, one step in from each end, and
    // the middle.
    for (const int value : {0, 1, 33, 350, 699, 700}) {
      whole.setValue(value);
      banded.setValue(value);
      QCOMPARE(drawn(banded), drawn(whole));
    }
  }

  void aBarOfAnotherStyleKeepsItsStyle() {
    const std::unique_ptr<QStyle> style(QStyleFactory::create(u"Windows"_qs));
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(style.get());
    paintScrollBarInBands(bar);
    // Same pointer, not just an equal style: the call must not swap in another style object.
    QCOMPARE(bar.style(), style.get());
  }
};

QTEST_MAIN(QtScrollBarBandsTest)
#include "qt_scroll_bar_bands_test.moc"
