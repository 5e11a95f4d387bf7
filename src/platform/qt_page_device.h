#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/text_files.h"
#include "platform/qt_pdf_text_layer.h"
#include "printing/page_device.h"

class QPrinter;
class QFontMetricsF;
class QTextLayout;

namespace kelvane {

// A print document on a QPrinter: twips are mapped to the printer's device
// pixels from the paper's top-left corner, texts are drawn with the Kurdish
// letters of FontTextToUnicode and shaped and ordered by Qt as left-to-right
// paragraphs, as the program's printers always laid them out: the Kurdish
// runs read right to left, a number or bracket that opens a text stands at
// its left. The font family falls back as on screen. Painting starts at the
// first primitive, so a document with nothing drawn prints nothing.
class QtPageDevice final : public printing::PageDevice {
 public:
  // The printer must be set up for A4 portrait on the full page.
  explicit QtPageDevice(std::unique_ptr<QPrinter> printer);
  // A PDF file, written as every file of the program is: the printer (set to
  // PDF) writes a TemporaryFile for pdfFile, nameless where the file system
  // allows, which replaces pdfFile only once the document is complete and
  // whole. On any failure the temporary file is removed and pdfFile is left
  // as it was; a failure of the file system carries its error number. The
  // PDF's text gives every glyph the letters it was drawn for, so that texts
  // are found and copied with every Kurdish letter.
  QtPageDevice(std::unique_ptr<QPrinter> printer, std::filesystem::path pdfFile);
  ~QtPageDevice() override;
  QtPageDevice(const QtPageDevice&) = delete;
  QtPageDevice& operator=(const QtPageDevice&) = delete;

  void setFontName(std::u16string_view name) override;
  void setFontSize(double points) override;
  void setBold(bool bold) override;
  void setTextColor(printing::Color color) override;
  void setOpaqueText(bool opaque) override;
  void box(int x1, int y1, int x2, int y2, printing::Color color) override;
  void text(int x, int y, std::u16string_view text) override;
  int textWidth(std::u16string_view text) override;
  printing::InkProfile inkProfile(std::u16string_view text) override;
  void newPage() override;
  Status endDocument() override;
  std::filesystem::path outputFile() const override { return m_pdfFile; }

  const QPrinter& printer() const { return *m_printer; }

 private:
  bool painting();
  void fontChanged();
  const QFontMetricsF& metrics();
  double toDevice(int twips) const { return twips * m_pixelsPerTwip; }
  // A failure of the printer; for a PDF, the file system's own when it
  // refuses the file more bytes (no space left, a file size limit).
  Error printerFailure(const std::string& what) const;
  double baselineBelowTop() const;
  // The text laid out as text() draws it: one left-to-right line, in the printer's pixels.
  std::unique_ptr<QTextLayout> laidOut(const QString& text) const;
  printing::InkProfile measuredInkProfile(std::u16string_view text) const;
  void finishPdfFile();

  std::unique_ptr<QPrinter> m_printer;
  QPainter m_painter;
  double m_pixelsPerTwip = 1;
  QString m_family;
  double m_points = 10;
  bool m_bold = false;
  QFont m_font;
  std::unique_ptr<QFontMetricsF> m_metrics;
  // The ink profiles measured in this family, by size, bold and text: the
  // tables measure the same names at the same sizes over and over.
  std::map<std::tuple<double, bool, std::u16string>, printing::InkProfile> m_inkProfiles;
  QColor m_textColor = Qt::black;
  bool m_opaque = false;
  bool m_begun = false;
  bool m_ended = false;
  std::optional<Error> m_failure;
  std::filesystem::path m_pdfFile;
  std::optional<TemporaryFile> m_temporary;  // until it replaces m_pdfFile
  // For a PDF file: every glyph run drawn, in order, with the letters of its glyphs, and
  // those of the runs of each text drawn in this family, by size, bold and text.
  std::vector<LetteredRun> m_drawnRuns;
  std::map<std::tuple<double, bool, std::u16string>, std::vector<LetteredRun>> m_letters;
};

}  // namespace kelvane
