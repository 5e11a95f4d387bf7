#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/recording_page_device.h"
#include "printing/printer_port.h"

namespace kelvane::testing {

// Printers by name; every document it opens is a RecordingPageDevice that the
// test can read after the job (the port keeps it alive).
class FakePrinterPort final : public printing::PrinterPort {
 public:
  std::vector<std::u16string> printerNames() const override { return names; }
  std::optional<int> currentPrinter() const override { return current; }
  void setCurrentPrinter(int index) override { current = index; }
  void showSetup() override { ++setupShown; }

  std::unique_ptr<printing::PageDevice> openDocument(std::u16string_view jobName) override {
    jobNames.emplace_back(jobName);
    if (callOff) return nullptr;
    documents.push_back(std::make_unique<RecordingPageDevice>());
    documents.back()->failure = failure;
    documents.back()->file = file;
    return std::make_unique<ForwardingDevice>(*documents.back());
  }

  RecordingPageDevice& lastDocument() { return *documents.back(); }

  std::vector<std::u16string> names;
  std::optional<int> current;
  int setupShown = 0;
  bool callOff = false;          // the next documents are called off (no PDF file chosen)
  std::optional<Error> failure;  // the next documents fail to print with this
  std::filesystem::path file;    // the next documents are written to this PDF file
  std::vector<std::u16string> jobNames;
  std::vector<std::unique_ptr<RecordingPageDevice>> documents;

 private:
  // Hands every primitive to a recording device the port keeps.
  class ForwardingDevice final : public printing::PageDevice {
   public:
    explicit ForwardingDevice(RecordingPageDevice& target) : m_target(target) {}
    void setFontName(std::u16string_view name) override { m_target.setFontName(name); }
    void setFontSize(double points) override { m_target.setFontSize(points); }
    void setBold(bool bold) override { m_target.setBold(bold); }
    void setTextColor(printing::Color color) override { m_target.setTextColor(color); }
    void setOpaqueText(bool opaque) override { m_target.setOpaqueText(opaque); }
    void box(int x1, int y1, int x2, int y2, printing::Color color) override {
      m_target.box(x1, y1, x2, y2, color);
    }
    void text(int x, int y, std::u16string_view text) override { m_target.text(x, y, text); }
    int textWidth(std::u16string_view text) override { return m_target.textWidth(text); }
    printing::InkProfile inkProfile(std::u16string_view text) override {
      return m_target.inkProfile(text);
    }
    void newPage() override { m_target.newPage(); }
    Status endDocument() override { return m_target.endDocument(); }
    std::filesystem::path outputFile() const override { return m_target.outputFile(); }

   private:
    RecordingPageDevice& m_target;
  };
};

}  // namespace kelvane::testing
