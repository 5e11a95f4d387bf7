#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "platform/qt_file_dialog_port.h"
#include "platform/qt_text.h"
#include "platform/visual_order.h"

using namespace kelvane;
using kelvane::testing::drawnRunHolding;
using kelvane::testing::drawnRuns;
using kelvane::testing::outOfLeftToRightOrder;
using kelvane::testing::standsLeftOf;

namespace {

FileDialogRequest request(FileDialogKind kind, std::u16string fileName = u"") {
  return {kind, u"*.KUQ فايل|*.KUQ", std::move(fileName), u"كردنهوه"};
}

// The picture of a widget as the program draws it (right to left) and as a left-to-right
// program would: alike when the widget lays out and draws its texts left to right itself.
bool drawnAsLeftToRight(QWidget* widget) {
  const QImage inProgram = widget->grab().toImage();
  QApplication::setLayoutDirection(Qt::LeftToRight);
  const QImage leftToRight = widget->grab().toImage();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  return inProgram == leftToRight;
}

// Dialog buttons with icons, as the desktops' themes give them (the offscreen
// platform gives none).
class IconButtonsStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

class QtFileDialogPortTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setLayoutDirection(Qt::RightToLeft); }

  // The "Look in" box and its list show the folder's path left to right: the
  // right-to-left dialog put its leading "/" at the far end.
  void thePathReadsLeftToRight() {
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Open), nullptr);
    dialog->setDirectory(temporary.path());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    QVERIFY(lookIn);
    QCOMPARE(lookIn->currentText(), temporary.path());
    QVERIFY(drawnAsLeftToRight(lookIn));
    lookIn->showPopup();
    QVERIFY(lookIn->view()->isVisible());
    QVERIFY(drawnAsLeftToRight(lookIn->view()));
    lookIn->hidePopup();
  }

  // Where the dialog draws them, a folder's path and a file's name read left to right as a
  // file manager shows them: the "Look in" box's folders one after another from the left,
  // also two Kurdish ones, and in the name field and the lists a Kurdish name in its own
  // order with its ending at its right end.
  void kurdishNamesReadLeftToRightWhereTheDialogDrawsThem() {
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.path() + u"/ثابت/قوتابخانەی نوێ"_qs;
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + u"/ئاڵا نوێ.KUQ"_qs);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Save, u"قوتابخانەی ڕۆشنبیری ئاڵا نوێ.KUQ"), nullptr);
    dialog->setDirectory(folder);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    QVERIFY(lookIn);
    QString order = outOfLeftToRightOrder(drawnRuns(*lookIn), {u"ثابت"_qs, u"قوتابخانەی"_qs});
    QVERIFY2(order.isEmpty(), qPrintable(order));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    order = outOfLeftToRightOrder(drawnRuns(*name), {u"ڕۆشنبیری"_qs, u"."_qs, u"KUQ"_qs});
    QVERIFY2(order.isEmpty(), qPrintable(order));

    struct Shown {
      QFileDialog::ViewMode mode;
      const char* view;
    };
    for (const Shown shown :
         {Shown{QFileDialog::Detail, "treeView"}, Shown{QFileDialog::List, "listView"}}) {
      dialog->setViewMode(shown.mode);
      auto* view = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(shown.view));
      QVERIFY(view && view->isVisible());
      QTRY_VERIFY(drawnRunHolding(drawnRuns(*view->viewport()), u"ئاڵا"_qs));
      order = outOfLeftToRightOrder(drawnRuns(*view->viewport()), {u"ئاڵا"_qs, u"."_qs, u"KUQ"_qs});
      QVERIFY2(order.isEmpty(), qPrintable(order));
    }
  }

  // The file list's other texts each read in their own direction: a date or a size written
  // in Latin letters left to right, an Arabic date right to left.
  void theListsTextsReadInTheirOwnDirection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");
    QTest::addColumn<bool>("leftToRight");
    QTest::newRow("date") << u"14 Dec 2026 12:50:38"_qs << u"14"_qs << u"Dec"_qs << true;
    QTest::newRow("size") << u"1.12 KiB"_qs << u"1.12"_qs << u"KiB"_qs << true;
    QTest::newRow("arabic size") << u"٦١٫٥٧ KiB"_qs << u"٦١"_qs << u"KiB"_qs << true;
    QTest::newRow("arabic date") << u"١٤\u200F/١٢\u200F/٢٠٢٦ ٧:٤٦ ص"_qs << u"١٤"_qs << u"٢٠٢٦"_qs
                                 << false;
  }

  void theListsTextsReadInTheirOwnDirection() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, later);
    QFETCH(bool, leftToRight);
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Open), nullptr);
    for (const char* name : {"listView", "treeView"}) {
      auto* view = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name));
      QVERIFY(view);
      QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
      auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
      QVERIFY(delegate);
      // What the view draws for an item with this text.
      const QString shown = delegate->displayText(text, QLocale());
      const qsizetype firstAt = shown.indexOf(first);
      const qsizetype laterAt = shown.indexOf(later);
      QVERIFY(firstAt >= 0 && laterAt > firstAt);
      QCOMPARE(standsLeftOf(shown, firstAt, laterAt, view->font()), leftToRight);
    }
  }

  // Under Qt's Arabic the buttons' captions stand clear of their borders: beside
  // its icon, "ألغِ" touched the Cancel button's left border.
  void theButtonsCaptionsStandClearOfTheirBorders() {
    QTranslator arabic;
    QVERIFY(arabic.load(QLocale(QLocale::Arabic), u"qtbase"_qs, u"_"_qs,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&arabic);
    const QString programStyle = QApplication::style()->name();
    QApplication::setStyle(new IconButtonsStyle(programStyle));
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Save, u"نموونه"), nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    // Qt's own dialog keeps Qt's translation.
    QVERIFY(box->button(QDialogButtonBox::Cancel)->text() != u"Cancel"_qs);
    for (QAbstractButton* button : box->buttons()) {
      const QImage picture = button->grab().toImage();
      // The frame is two pixels wide; the three columns inside it on each side
      // hold no stroke of the caption.
      for (const int x : {2, 3, 4, picture.width() - 5, picture.width() - 4, picture.width() - 3}) {
        for (int y = 3; y < picture.height() - 3; ++y) {
          QVERIFY2(picture.pixelColor(x, y).lightness() > 150,
                   qPrintable(button->text() + QStringLiteral(" at %1, %2").arg(x).arg(y)));
        }
      }
    }
    QCoreApplication::removeTranslator(&arabic);
    QApplication::setStyle(programStyle);
  }

  void filtersTakeQtsForm() {
    // The description's left-to-right words are set apart from its Arabic.
    QCOMPARE(qtFileFilter(u"*.KUQ فايل|*.KUQ"),
             QStringLiteral("\u2066*.KUQ\u2069 فايل (*.KUQ *.kuq)"));
    QCOMPARE(qtFileFilter(u"A|*.a;*.B|C|*.c"),
             QStringLiteral("\u2066A\u2069 (*.a *.B *.b);;\u2066C\u2069 (*.c)"));
  }

  void aSaveDialogProposesTheNameAndNeverAsksItself() {
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Save, u"نموونه"), nullptr);
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("KUQ"));
    QCOMPARE(dialog->nameFilters(),
             QStringList{QStringLiteral("\u2066*.KUQ\u2069 فايل (*.KUQ *.kuq)")});
    QVERIFY(dialog->testOption(QFileDialog::HideNameFilterDetails));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("كردنهوه"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("نموونه"));
  }

  void anOpenDialogTakesOnlyAnExistingFile() {
    const std::unique_ptr<QFileDialog> dialog =
        makeFileDialog(request(FileDialogKind::Open), nullptr);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
  }

  void theChosenPathComesBackAndCancelGivesNothing() {
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.path();
    for (const bool accept : {true, false}) {
      QTimer::singleShot(0, [accept, folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (!accept) return dialog->reject();
        dialog->setDirectory(folder);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("قوتابخانه"));
        QTest::keyClick(name, Qt::Key_Return);
      });
      QtFileDialogPort port;
      const std::optional<std::filesystem::path> chosen =
          port.show(request(FileDialogKind::Save, u"x"));
      if (accept) {
        QVERIFY(chosen.has_value());
        QCOMPARE(pathToQString(*chosen), folder + QStringLiteral("/قوتابخانه.KUQ"));
      } else {
        QVERIFY(!chosen.has_value());
      }
    }
  }
};

QTEST_MAIN(QtFileDialogPortTest)
#include "qt_file_dialog_port_test.moc"
