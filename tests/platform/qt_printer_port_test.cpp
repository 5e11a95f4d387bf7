#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "platform/qt_page_device.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_text.h"

using namespace kelvane;

namespace {

constexpr int kSheetWidth = 11904;
constexpr int kSheetHeight = 16836;
constexpr int kCorner = 600;
constexpr int kDotsPerInch = 30;  // a twip corner of 600 is 12.5 dots

// A port whose current printer is the PDF printer, writing to file.
std::unique_ptr<QtPrinterPort> pdfPort(const QString& file) {
  auto port = std::make_unique<QtPrinterPort>(
      [file](std::u16string_view) { return std::optional(toPath(file)); });
  port->setCurrentPrinter(static_cast<int>(port->printerNames().size()) - 1);
  return port;
}

// Accepts the page set-up the port shows after setting its margins, in the
// set-up's own unit (millimetres, as the port offers it).
void setMarginsInTheSetUp(double top, double left) {
  QTimer::singleShot(0, [top, left] {
    auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    for (QDoubleSpinBox* box : dialog->findChildren<QDoubleSpinBox*>()) {
      if (box->objectName() == u"topMargin"_qs) box->setValue(top);
      if (box->objectName() == u"leftMargin"_qs) box->setValue(left);
    }
    dialog->accept();
  });
}

// The sheet's two corners and a text, drawn through the port's next document
// and rendered in grey at kDotsPerInch.
QImage drawnPage(QtPrinterPort& port, const QString& file) {
  std::unique_ptr<printing::PageDevice> device = port.openDocument(u"x");
  if (!device) return {};
  device->box(0, 0, kCorner, kCorner, 0);
  device->box(kSheetWidth - kCorner, kSheetHeight - kCorner, kSheetWidth, kSheetHeight, 0);
  device->setFontSize(20);
  device->text(5000, 8000, u"كوردى");
  if (!device->endDocument()) return {};
  const QString prefix = file + u"-page"_qs;
  QProcess::execute(u"pdftoppm"_qs, {u"-r"_qs, QString::number(kDotsPerInch), u"-gray"_qs,
                                     u"-singlefile"_qs, file, prefix});
  return QImage(prefix + u".pgm"_qs);
}

bool dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

}  // namespace

class QtPrinterPortTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable(u"pdftoppm"_qs).isEmpty()) {
      QFAIL("pdftoppm (poppler-utils) is needed");
    }
  }

  // The set-up's margins stay with the printer for its next documents, and
  // every document is still drawn from the sheet's corner, as without them.
  void marginsOfThePageSetUpMoveNothing() {
    QTemporaryDir folder;
    const QString plainFile = folder.filePath(u"plain.pdf"_qs);
    const QImage plain = drawnPage(*pdfPort(plainFile), plainFile);
    QVERIFY(!plain.isNull());
    QVERIFY(dark(plain, 1, 1));
    QVERIFY(dark(plain, plain.width() - 2, plain.height() - 2));

    const QString setUpFile = folder.filePath(u"set-up.pdf"_qs);
    const std::unique_ptr<QtPrinterPort> port = pdfPort(setUpFile);
    setMarginsInTheSetUp(12.5, 20);
    port->showSetup();
    for (int document = 0; document < 2; ++document) {
      const QImage setUp = drawnPage(*port, setUpFile);
      QVERIFY(setUp == plain);

      std::unique_ptr<printing::PageDevice> device = port->openDocument(u"x");
      QVERIFY(device != nullptr);
      const QPrinter& printer = static_cast<QtPageDevice&>(*device).printer();
      const QMarginsF kept = printer.pageLayout().margins(QPageLayout::Millimeter);
      QCOMPARE(kept.top(), 12.5);
      QCOMPARE(kept.left(), 20.0);
      QCOMPARE(printer.pageRect(QPrinter::DevicePixel), printer.paperRect(QPrinter::DevicePixel));
      QVERIFY(device->endDocument().ok());
    }
  }
};

QTEST_MAIN(QtPrinterPortTest)
#include "qt_printer_port_test.moc"
