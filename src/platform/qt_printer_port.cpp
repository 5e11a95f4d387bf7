#include "platform/qt_printer_port.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/qt_page_device.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

// A4 portrait on the whole sheet: the layouts place everything from the
// paper's corner.
void setUpPage(QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

std::vector<std::u16string> systemPrinters() {
  std::vector<std::u16string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(toU16(name));
  return names;
}

}  // namespace

QtPrinterPort::QtPrinterPort(PdfFileChooser choosePdfFile, QWidget* dialogParent)
    : m_choosePdfFile(std::move(choosePdfFile)), m_dialogParent(dialogParent) {
  m_names = printerNames();
  const std::u16string defaultName = toU16(QPrinterInfo::defaultPrinterName());
  const auto found = std::find(m_names.begin(), m_names.end(), defaultName);
  m_current =
      static_cast<int>(found != m_names.end() && !defaultName.empty() ? found - m_names.begin()
                                                                      : m_names.size() - 1);
}

std::vector<std::u16string> QtPrinterPort::printerNames() const {
  std::vector<std::u16string> names = systemPrinters();
  names.emplace_back(kPdfPrinterName);
  return names;
}

void QtPrinterPort::setCurrentPrinter(int index) {
  m_names = printerNames();
  if (index >= 0 && index < static_cast<int>(m_names.size())) m_current = index;
}

bool QtPrinterPort::currentIsPdf() const {
  return !m_current || m_names[static_cast<std::size_t>(*m_current)] == kPdfPrinterName;
}

void QtPrinterPort::showSetup() {
  QPrinter printer(QPrinter::HighResolution);
  if (currentIsPdf()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setPrinterName(toQString(m_names[static_cast<std::size_t>(*m_current)]));
  }
  QPrintDialog dialog(&printer, m_dialogParent ? m_dialogParent : QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog may have chosen another printer.
  m_names = printerNames();
  const std::u16string chosen = printer.outputFormat() == QPrinter::PdfFormat
                                    ? std::u16string(kPdfPrinterName)
                                    : toU16(printer.printerName());
  const auto found = std::find(m_names.begin(), m_names.end(), chosen);
  if (found != m_names.end()) m_current = static_cast<int>(found - m_names.begin());
}

std::unique_ptr<printing::PageDevice> QtPrinterPort::openDocument(std::u16string_view jobName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  std::optional<std::filesystem::path> file;
  if (currentIsPdf()) {
    file = m_choosePdfFile ? m_choosePdfFile(jobName) : std::nullopt;
    if (!file) return nullptr;
    printer->setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer->setPrinterName(toQString(m_names[static_cast<std::size_t>(*m_current)]));
  }
  printer->setDocName(toQString(jobName));
  setUpPage(*printer);
  if (file) return std::make_unique<QtPageDevice>(std::move(printer), *file);
  return std::make_unique<QtPageDevice>(std::move(printer));
}

}  // namespace kelvane
