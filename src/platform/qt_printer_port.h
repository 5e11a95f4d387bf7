#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/printer_port.h"

class QWidget;

namespace kelvane {

// The item the printer list offers for writing a PDF file, as desktop systems
// list a print-to-PDF printer beside the real ones.
inline constexpr std::u16string_view kPdfPrinterName = u"Print to PDF";

// The system's printers through CUPS (QPrinterInfo), followed by the PDF
// printer. A document on the PDF printer asks for its file first.
class QtPrinterPort final : public printing::PrinterPort {
 public:
  // Asks where to write the PDF of the named job; nullopt when the user
  // calls it off.
  using PdfFileChooser =
      std::function<std::optional<std::filesystem::path>(std::u16string_view jobName)>;

  // The set-up dialog is shown over dialogParent, or over the active window
  // when it is null.
  explicit QtPrinterPort(PdfFileChooser choosePdfFile, QWidget* dialogParent = nullptr);

  std::vector<std::u16string> printerNames() const override;
  std::optional<int> currentPrinter() const override { return m_current; }
  void setCurrentPrinter(int index) override;
  void showSetup() override;
  std::unique_ptr<printing::PageDevice> openDocument(std::u16string_view jobName) override;

 private:
  bool currentIsPdf() const;

  PdfFileChooser m_choosePdfFile;
  QWidget* m_dialogParent;
  std::vector<std::u16string> m_names;
  std::optional<int> m_current;
};

}  // namespace kelvane
