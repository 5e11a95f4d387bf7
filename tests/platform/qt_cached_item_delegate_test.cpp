#include <QImage>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

#include "platform/qt_cached_item_delegate.h"

using namespace kelvane;

class QtCachedItemDelegateTest : public QObject {
  Q_OBJECT

 private:
  static QImage drawn(QListView& view) {
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    view.viewport()->render(&image);
    return image;
  }

 private slots:
  // Whatever changes, the list drawn from pictures shows what the standard
  // delegate draws: a selection moved, a text changed, the back colour, the
  // focus, the current item unselected, the width.
  void theListShowsWhatTheStandardDelegateDraws() {
    // A right-to-left list like the program's, with one text too long for it.
    QStringListModel model{{u"ئازاد  كوردى  12"_qs, u"بيركارى"_qs,
                            u"ئازاد كوردى بيركارى ئازاد كوردى بيركارى ئازاد كوردى بيركارى"_qs,
                            u"12 3"_qs, QString()}};
    QListView view;
    view.setLayoutDirection(Qt::RightToLeft);
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(220, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QStyledItemDelegate standard;
    CachedItemDelegate cached;

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as shown", [] {}},
        {"first selected", [&] { view.setCurrentIndex(model.index(0, 0)); }},
        {"selection moved", [&] { view.setCurrentIndex(model.index(2, 0)); }},
        {"text changed", [&] { model.setData(model.index(0, 0), u"ئازاد  كوردى  11"_qs); }},
        {"back colour",
         [&] {
           QPalette palette = view.palette();
           palette.setColor(QPalette::Base, QColor(0xF7, 0xFF, 0xD7));
           view.setPalette(palette);
         }},
        {"focus", [&] { view.setFocus(); }},
        {"selection cleared, the current item kept",
         [&] { view.selectionModel()->clearSelection(); }},
        {"narrower", [&] { view.resize(150, 120); }},
    };
    for (const auto& [name, change] : changes) {
      change();
      view.setItemDelegate(&standard);
      const QImage expected = drawn(view);
      view.setItemDelegate(&cached);
      QVERIFY2(drawn(view) == expected, name);
      // Drawn again from the pictures kept.
      QVERIFY2(drawn(view) == expected, name);
    }
  }
};

QTEST_MAIN(QtCachedItemDelegateTest)
#include "qt_cached_item_delegate_test.moc"
