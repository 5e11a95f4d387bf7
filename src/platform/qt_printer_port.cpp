#include "platform/qt_printer_port.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/qt_page_device.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

// A4 portrait on the whole sheet: the layouts place everything from the
// paper's corner. The margins only travel with the printer's set-up, so the
// set-up shows them again; they never move or clip what is drawn. A layout
// replaces the full-page mode with its own, so it carries that mode itself,
// which also lets margins below the printer's least ones stand.
void setUpPage(QPrinter& printer, const QMarginsF& margins, QPageLayout::Unit unit) {
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, unit);
  layout.setMode(QPageLayout::FullPageMode);
  printer.setPageLayout(layout);
  printer.setFullPage(true);  // also when the printer refused the layout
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

QtPrinterPort::~QtPrinterPort() = default;

void QtPrinterPort::pointAtCurrent(QPrinter& printer) const {
  if (currentIsPdf()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer.setPrinterName(toQString(m_names[static_cast<std::size_t>(*m_current)]));
  }
}

void QtPrinterPort::showSetup() {
  // The set-up of another printer does not carry over.
  const std::u16string current =
      m_current ? m_names[static_cast<std::size_t>(*m_current)] : std::u16string();
  if (!m_setup || m_setupPrinterName != current) {
    m_setup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pointAtCurrent(*m_setup);
    setUpPage(*m_setup, {}, QPageLayout::Millimeter);
    m_setupPrinterName = current;
  }
  // Accepted, the dialog writes what was set into the printer; cancelled, it
  // leaves it as it was.
  QPageSetupDialog dialog(m_setup.get(),
                          m_dialogParent ? m_dialogParent : QApplication::activeWindow());
  dialog.exec();
}

std::unique_ptr<printing::PageDevice> QtPrinterPort::openDocument(std::u16string_view jobName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  std::optional<std::filesystem::path> file;
  if (currentIsPdf()) {
    file = m_choosePdfFile ? m_choosePdfFile(jobName) : std::nullopt;
    if (!file) return nullptr;
    printer->setOutputFormat(QPrinter::PdfFormat);
  } else {
    pointAtCurrent(*printer);
  }
  printer->setDocName(titleToQString(jobName));
  const bool setUp =
      m_setup && m_current && m_setupPrinterName == m_names[static_cast<std::size_t>(*m_current)];
  if (setUp) {
    // What the page set-up chose for this printer, on the layouts' page.
    printer->setPaperSource(m_setup->paperSource());
    const QPageLayout kept = m_setup->pageLayout();
    setUpPage(*printer, kept.margins(), kept.units());
  } else {
    setUpPage(*printer, {}, QPageLayout::Millimeter);
  }
  if (file) return std::make_unique<QtPageDevice>(std::move(printer), *file);
  return std::make_unique<QtPageDevice>(std::move(printer));
}

}  // namespace kelvane
