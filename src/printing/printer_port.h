#pragma once
#include "printing/fwd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::printing {

// The system's printers and its current printer. Printers are named by their
// index in printerNames(), the order the system lists them in.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;

  virtual std::vector<std::u16string> printerNames() const = 0;
  // None when the system has no printer.
  virtual std::optional<int> currentPrinter() const = 0;
  virtual void setCurrentPrinter(int index) = 0;
  // The system's set-up dialog for the current printer.
  virtual void showSetup() = 0;

  // A new print document on the current printer, spooled under the job
  // name; nullptr when the user called it off (no file chosen for a PDF).
  // Failures to print are reported by the document's endDocument().
  virtual std::unique_ptr<PageDevice> openDocument(std::u16string_view jobName) = 0;
};

}  // namespace kelvane::printing
