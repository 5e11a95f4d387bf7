#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "platform/qt_file_dialog_port.h"
#include "platform/qt_text.h"

using namespace kelvane;

namespace {

FileDialogRequest request(FileDialogKind kind, std::u16string fileName = u"") {
  return {kind, u"*.KUQ فايل|*.KUQ", std::move(fileName), u"كردنهوه"};
}

}  // namespace

class QtFileDialogPortTest : public QObject {
  Q_OBJECT

 private slots:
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
