#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "printing/printer_port.h"

class QPrinter;
class QWidget;

namespace kelvane {

// The item the printer list offers for writing a PDF file, as desktop systems
// list a print-to-PDF printer beside the real ones.
inline constexpr std::u16string_view kPdfPrinterName = u"Print to PDF";

// The system's printers through CUPS (QPrinterInfo), followed by the PDF
// printer. A document on the PDF printer asks for its file first. The set-up
// is the system's page set-up dialog for the current printer; what is set
// there (paper source, margins) is kept for that
// printer's next documents while the program runs, on an A4 portrait page.
class QtPrinterPort final : public printing::PrinterPort {
 public:
  // Asks where to write the PDF of the named job; nullopt when the user
  // calls it off.
  using PdfFileChooser =
      std::function<std::optional<std::filesystem::path>(std::u16string_view jobName)>;

  // The set-up dialog is shown over dialogParent, or over the active window
  // when it is null.
  explicit QtPrinterPort(PdfFileChooser choosePdfFile, QWidget* dialogParent = nullptr);
  ~QtPrinterPort() override;
  QtPrinterPort(const QtPrinterPort&) = delete;
  QtPrinterPort& operator=(const QtPrinterPort&) = delete;

  std::vector<std::u16string> printerNames() const override;
  std::optional<int> currentPrinter() const override { return m_current; }
  void setCurrentPrinter(int index) override;
  void showSetup() override;
  std::unique_ptr<printing::PageDevice> openDocument(std::u16string_view jobName) override;

 private:
  bool currentIsPdf() const;
  void pointAtCurrent(QPrinter& printer) const;

  PdfFileChooser m_choosePdfFile;
  QWidget* m_dialogParent;
  std::vector<std::u16string> m_names;
  std::optional<int> m_current;
  std::unique_ptr<QPrinter> m_setup;  // the page set-up of m_setupPrinterName
  std::u16string m_setupPrinterName;
};

}  // namespace kelvane
