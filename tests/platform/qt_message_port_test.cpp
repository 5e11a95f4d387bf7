#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/qt_message_port.h"
#include "platform/qt_text.h"
#include "platform/visual_order.h"

using namespace kelvane;
using kelvane::testing::drawnRuns;
using kelvane::testing::outOfLeftToRightOrder;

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

// WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark window as the program draws them: the register window by a style
// sheet, the main window by its palette.
std::unique_ptr<QWidget> darkWindow(bool styleSheet) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName(u"Dark"_qs);
  if (styleSheet) {
    window->setStyleSheet(
        u"QWidget#Dark { background: #33302B; }"
        "QWidget#Dark QLabel, QWidget#Dark QCheckBox { color: white; }"
        "QPushButton { background: #33302B; color: white; border: 2px outset #C0C0C0; }"
        "QPushButton:hover { color: #FFC080; }"_qs);
  } else {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x33, 0x30, 0x2B));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x33, 0x30, 0x2B));
    palette.setColor(QPalette::ButtonText, Qt::white);
    window->setPalette(palette);
  }
  window->resize(400, 300);
  window->show();
  QApplication::setActiveWindow(window.get());
  return window;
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
    const int pressed = showAndAct(
        request(style), [](ClassicMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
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
      const int pressed = showAndAct(
          request(style), [i](ClassicMessageBox& box) { box.orderedButtons().at(i)->click(); });
      QCOMPARE(pressed, ids.at(i));
    }
  }

  // Both kinds of box, under a locale Qt has no translation for (C, Kurdish) and under
  // Arabic, whose translation Qt ships and installs at a change of language.
  void everyBoxCaptionsItsButtonsInKurdish_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("arabic");
    for (const bool arabic : {false, true}) {
      const char* language = arabic ? "arabic" : "no translation";
      QTest::addRow("unicode, %s", language) << int(MessageBoxKind::Unicode) << arabic;
      QTest::addRow("kurdish, %s", language) << int(MessageBoxKind::Kurdish) << arabic;
    }
  }

  void everyBoxCaptionsItsButtonsInKurdish() {
    QFETCH(int, kind);
    QFETCH(bool, arabic);
    QTranslator translator;
    if (arabic) {
      QVERIFY(translator.load(QLocale(QLocale::Arabic), u"qtbase"_qs, u"_"_qs,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    const QStringList yes{u"بهڵێ"_qs}, no{u"نهخێر"_qs}, ok{u"تهواو"_qs}, cancel{u"وازهێنان"_qs};
    const QStringList retry{u"Thử lại"_qs}, abort{u"Bỏ ngang"_qs}, ignore{u"Bỏ qua"_qs};
    const QList<std::pair<uint, QStringList>> styles{
        {0u, ok},
        {1u, ok + cancel},
        {2u, abort + retry + ignore},
        {3u, yes + no + cancel},
        {uint(MessageStyleBase + 36), yes + no},
        {5u, retry + cancel},
    };
    for (const auto& [style, expected] : styles) {
      QStringList shown;
      showAndAct(request(style, static_cast<MessageBoxKind>(kind)), [&](ClassicMessageBox& box) {
        // The language changes while the box is open.
        if (arabic) QCoreApplication::installTranslator(&translator);
        // The application hears of it first, then passes it to every window.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        shown = captions(box);
        QCoreApplication::removeTranslator(&translator);
      });
      QCOMPARE(shown, expected);
    }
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
    // The title's stored spelling "لَ" shows as the letter ڵ.
    QCOMPARE(title, u"ههڵه"_qs);
    QVERIFY(rightAligned & Qt::AlignRight);
    QVERIFY(leftAligned & Qt::AlignLeft);
  }

  // The program's texts and the names in them are stored in the letter-shape fonts'
  // spelling; the box shows their real letters. Latin letters, alone or beside the
  // Kurdish, and characters no spelling uses come through as they stand.
  void theBodyShowsTheRealLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name") << u"ئايه دهتهويَت وانهى ( رِوَژهه\u200Cلَات ) رِهشكهيهوه"_qs
                            << u"ئايه دهتهوێت وانهى ( ڕۆژهه\u200Cڵات ) ڕهشكهيهوه"_qs;
    QTest::newRow("latin") << u"Run-time Error '52':\r\n\r\nFile not Found"_qs
                           << u"Run-time Error '52':\r\n\r\nFile not Found"_qs;
    QTest::newRow("latin beside kurdish")
        << u"Display قهبارهى فوَنتى\r\n - Control Panel <= Start - بـرِوَ بوَ سهر"_qs
        << u"Display قهبارهى فۆنتى\r\n - Control Panel <= Start - بـڕۆ بۆ سهر"_qs;
    QTest::newRow("refused characters")
        << u"ئهم پيتانه ناتوانريَن بنووسريَن: € ĉ ک"_qs << u"ئهم پيتانه ناتوانرێن بنووسرێن: € ĉ ک"_qs;
  }

  void theBodyShowsTheRealLetters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    for (const MessageBoxKind kind : {MessageBoxKind::Unicode, MessageBoxKind::Kurdish}) {
      MessageBoxRequest r = request(MessageStyleBase, kind);
      r.text = text.toStdU16String();
      QCOMPARE(ClassicMessageBox(r).text(), shown);
    }
  }

  // A file's path shows exactly as it stands, its ث a ث, on a line of its own after the
  // text, and reads left to right as the box draws it: its folders from the left, a Kurdish
  // name in its own order, its ending at the right end. Laid out right to left, its leading
  // "/" stood at the far right.
  void aFilesPathShowsExactlyAndReadsLeftToRight_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("pieces");  // from left to right
    QTest::newRow("kurdish folder") << u"/srv/ثابت/school.KUQ"_qs
                                    << QStringList{u"srv"_qs, u"ثابت"_qs, u"school"_qs, u"KUQ"_qs};
    QTest::newRow("kurdish name") << u"/home/user/قوتابخانەی ڕۆشنبیری ئاڵا نوێ.KUQ"_qs
                                  << QStringList{u"user"_qs, u"ئاڵا"_qs, u"."_qs, u"KUQ"_qs};
    QTest::newRow("kurdish folders")
        << u"/ثابت/قوتابخانەی نوێ/ئاڵا.KUQ"_qs
        << QStringList{u"ثابت"_qs, u"قوتابخانەی"_qs, u"ئاڵا"_qs, u"."_qs, u"KUQ"_qs};
  }

  void aFilesPathShowsExactlyAndReadsLeftToRight() {
    QFETCH(QString, path);
    QFETCH(QStringList, pieces);
    MessageBoxRequest r = request(MessageStyleBase);
    r.text = u"ببووره ئهم مهلهفه تيَكچووه";
    r.path = path.toStdU16String();
    ClassicMessageBox box(r);
    const QStringList lines = box.text().split(u"\r\n"_qs);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.front(), u"ببووره ئهم مهلهفه تێكچووه"_qs);
    QCOMPARE(lines.back(), isolatedPath(path));
    auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_qs);
    QVERIFY(label);
    const QString order = outOfLeftToRightOrder(drawnRuns(*label), pieces);
    QVERIFY2(order.isEmpty(), qPrintable(order));
  }

  void boxesKeepReadableColoursOverADarkWindow_data() {
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<int>("kind");
    QTest::newRow("style sheet, unicode") << true << int(MessageBoxKind::Unicode);
    QTest::newRow("style sheet, kurdish") << true << int(MessageBoxKind::Kurdish);
    QTest::newRow("palette, unicode") << false << int(MessageBoxKind::Unicode);
  }

  void boxesKeepReadableColoursOverADarkWindow() {
    QFETCH(bool, styleSheet);
    QFETCH(int, kind);
    const std::unique_ptr<QWidget> window = darkWindow(styleSheet);
    QWidget* parent = nullptr;
    QColor back, text;
    QList<std::pair<QColor, QColor>> buttons;
    showAndAct(
        request(MessageStyleBase + 3, static_cast<MessageBoxKind>(kind)),
        [&](ClassicMessageBox& box) {
          parent = box.parentWidget();
          back = box.palette().color(QPalette::Window);
          text =
              box.findChild<QLabel*>(u"qt_msgbox_label"_qs)->palette().color(QPalette::WindowText);
          for (QPushButton* button : box.orderedButtons()) {
            buttons.append({button->palette().color(QPalette::Button),
                            button->palette().color(QPalette::ButtonText)});
          }
        });
    // The box opened over the dark window, yet draws in colours of its own:
    // dark text on a light background, as the system draws its boxes.
    QCOMPARE(parent, window.get());
    QVERIFY2(contrast(back, text) >= 4.5, qPrintable(back.name() + u" / "_qs + text.name()));
    QVERIFY(back.lightness() > text.lightness());
    QCOMPARE(buttons.size(), 3);
    for (const auto& [button, buttonText] : buttons) {
      QVERIFY2(contrast(button, buttonText) >= 4.5,
               qPrintable(button.name() + u" / "_qs + buttonText.name()));
    }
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
