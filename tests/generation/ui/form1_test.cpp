/*
 * Builds Form1 from the texts form1TextsFor makes for a teacher and checks the result: the
 * frameless right-to-left dialog's size, what its labels show, that every label is plain text, and
 * that its close button accepts and hides it.
 */
#include "generation/ui/form1.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/font_text.h"
#include "generation/class_day_rearrangement.h"
#include "platform/qt_text.h"

using namespace kelvane;
using namespace kelvane::generation;

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void showsTheTeacherAndTheRealCountRightToLeft() {
    const Form1Texts texts = form1TextsFor({u"كارزان", 9}, 6, u"دوو شهممه");
    ui::Form1 form(texts);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
    // 3705 and 3690 divided by 15 with integer division: 247 by 246 pixels.
    QCOMPARE(form.size(), QSize(3705 / 15, 3690 / 15));
    // Yields an empty string when no label has that name, so a missing label fails the comparison
    // below instead of crashing on a null pointer.
    const auto text = [&](const char* name) {
      auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
      return label ? label->text() : QString();
    };
    QCOMPARE(text("Label5"), QStringLiteral(u" كارزان "));
    QVERIFY(text("Label10").contains(QStringLiteral(" 9 ")));
    QVERIFY(text("Label10").contains(QStringLiteral(u"دوو شهممه")));
    QVERIFY(text("Label2").contains(QStringLiteral(" 6 ")));
    for (QLabel* label : form.findChildren<QLabel*>()) {
      QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    auto* close = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
