#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "platform/qt_message_port.h"

using namespace kelvane;

namespace {

MessageBoxRequest request(std::uint32_t style, MessageBoxKind kind = MessageBoxKind::Unicode) {
  MessageBoxRequest r;
  r.kind = kind;
  r.text = u"<b>ناو</b>";
  r.title = u"ههلَه";
  r.style = style;
  return r;
}

// Runs `act` on the box once it is shown, then closes it by its first button if
// `act` left it open, so that a broken rule fails the test instead of hanging.
int showAndAct(const MessageBoxRequest& r, const std::function<void(ClassicMessageBox&)>& act) {
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<ClassicMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    act(*box);
    QCoreApplication::processEvents();
    if (box->isVisible()) box->orderedButtons().front()->click();
  });
  QtMessagePort port;
  return port.show(r);
}

QStringList captions(const ClassicMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* button : box.orderedButtons()) texts << button->text();
  return texts;
}

}  // namespace

class QtMessagePortTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeFollowsTheBoxKind_data() {
    QTest::addColumn<uint>("style");
    QTest::addColumn<int>("expected");
    // Boxes that cannot be escaped end by the test's click on the first button.
    QTest::newRow("ok") << 0u << message_result::kOk;
    QTest::newRow("ok cancel") << 1u << message_result::kCancel;
    QTest::newRow("abort retry ignore") << 2u << message_result::kAbort;
    QTest::newRow("yes no cancel") << 3u << message_result::kCancel;
    QTest::newRow("yes no") << uint(MessageStyleBase + 36) << message_result::kYes;
    QTest::newRow("retry cancel") << 5u << message_result::kCancel;
  }

  void escapeFollowsTheBoxKind() {
    QFETCH(uint, style);
    QFETCH(int, expected);
    const int pressed = showAndAct(request(style), [](ClassicMessageBox& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    QCOMPARE(pressed, expected);
  }

  void closeBoxFollowsTheBoxKind_data() { escapeFollowsTheBoxKind_data(); }

  void closeBoxFollowsTheBoxKind() {
    QFETCH(uint, style);
    QFETCH(int, expected);
    const int pressed = showAndAct(request(style), [](ClassicMessageBox& box) { box.close(); });
    QCOMPARE(pressed, expected);
  }

  void everyButtonReturnsItsId_data() {
    QTest::addColumn<uint>("style");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("ok") << 0u << QList<int>{1};
    QTest::newRow("ok cancel") << 1u << QList<int>{1, 2};
    QTest::newRow("abort retry ignore") << 2u << QList<int>{3, 4, 5};
    QTest::newRow("yes no cancel") << 3u << QList<int>{6, 7, 2};
    QTest::newRow("yes no") << 4u << QList<int>{6, 7};
    QTest::newRow("retry cancel") << 5u << QList<int>{4, 2};
  }

  void everyButtonReturnsItsId() {
    QFETCH(uint, style);
    QFETCH(QList<int>, ids);
    for (int i = 0; i < ids.size(); ++i) {
      const int pressed = showAndAct(request(style), [i](ClassicMessageBox& box) {
        box.orderedButtons().at(i)->click();
      });
      QCOMPARE(pressed, ids.at(i));
    }
  }

  void kurdishBoxCaptionsItsButtons() {
    QStringList yesNoCancel, retryCancel, abortRetryIgnore;
    showAndAct(request(3, MessageBoxKind::Kurdish),
               [&](ClassicMessageBox& box) { yesNoCancel = captions(box); });
    showAndAct(request(5, MessageBoxKind::Kurdish),
               [&](ClassicMessageBox& box) { retryCancel = captions(box); });
    showAndAct(request(2, MessageBoxKind::Kurdish),
               [&](ClassicMessageBox& box) { abortRetryIgnore = captions(box); });
    QCOMPARE(yesNoCancel, (QStringList{u"بهڵێ"_qs, u"نهخێر"_qs, u"وازهێنان"_qs}));
    QCOMPARE(retryCancel, (QStringList{u"Thử lại"_qs, u"وازهێنان"_qs}));
    QCOMPARE(abortRetryIgnore, (QStringList{u"Bỏ ngang"_qs, u"Thử lại"_qs, u"Bỏ qua"_qs}));

    QStringList ok;
    showAndAct(request(0, MessageBoxKind::Kurdish),
               [&](ClassicMessageBox& box) { ok = captions(box); });
    QCOMPARE(ok, QStringList{u"تهواو"_qs});
  }

  void textIsPlainRightToLeftAndAlignedByStyle() {
    Qt::TextFormat format = Qt::RichText;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::Alignment rightAligned, leftAligned;
    QString title;
    showAndAct(request(MessageStyleBase + 48), [&](ClassicMessageBox& box) {
      format = box.textFormat();
      direction = box.layoutDirection();
      title = box.windowTitle();
      rightAligned = box.findChild<QLabel*>(u"qt_msgbox_label"_qs)->alignment();
    });
    showAndAct(request(48), [&](ClassicMessageBox& box) {
      leftAligned = box.findChild<QLabel*>(u"qt_msgbox_label"_qs)->alignment();
    });
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(direction, Qt::RightToLeft);
    QCOMPARE(title, u"ههلَه"_qs);
    QVERIFY(rightAligned & Qt::AlignRight);
    QVERIFY(leftAligned & Qt::AlignLeft);
  }

  void iconFollowsTheStyle_data() {
    QTest::addColumn<uint>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("none") << 0u << int(QMessageBox::NoIcon);
    QTest::newRow("stop") << 16u << int(QMessageBox::Critical);
    QTest::newRow("question") << 32u << int(QMessageBox::Question);
    QTest::newRow("exclamation") << 48u << int(QMessageBox::Warning);
    QTest::newRow("information") << 64u << int(QMessageBox::Information);
  }

  void iconFollowsTheStyle() {
    QFETCH(uint, style);
    QFETCH(int, icon);
    int shown = -1;
    showAndAct(request(style | MessageStyleBase),
               [&](ClassicMessageBox& box) { shown = box.icon(); });
    QCOMPARE(shown, icon);
  }
};

QTEST_MAIN(QtMessagePortTest)
#include "qt_message_port_test.moc"
