#include "platform/qt_page_device.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "common/text_files.h"
#include "platform/qt_drawing.h"
#include "platform/qt_glyph_letters.h"
#include "platform/qt_pdf_text_layer.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// The pages leave room for texts smaller and narrower than the fonts that
// stand in for the program's own letter-shape fonts draw at the same size,
// with the baseline 0.9 of the size below the top of a text. The stand-ins
// are drawn to that measure, so that texts keep to their columns and boxes.
constexpr double kSizeScale = 0.85;
constexpr int kTextStretch = 90;
constexpr double kBaselineDrop = 0.9;

// A PDF file written to its end: it begins with the header, ends with the end-of-file mark,
// and the cross-reference table stands where the trailer says. A file cut short or with a
// part missing (a full disk, a size limit) fails one of these.
bool isWholePdf(const std::string& bytes) {
  constexpr std::string_view kHeader = "%PDF-";
  constexpr std::string_view kEnd = "%%EOF";
  constexpr std::string_view kStartXref = "startxref";
  constexpr std::string_view kXref = "xref";
  if (!std::string_view(bytes).starts_with(kHeader)) return false;
  const std::size_t lastText = bytes.find_last_not_of(" \r\n");
  if (lastText == std::string::npos || lastText + 1 < kEnd.size() ||
      bytes.compare(lastText + 1 - kEnd.size(), kEnd.size(), kEnd) != 0) {
    return false;
  }
  const std::size_t startXref = bytes.rfind(kStartXref);
  if (startXref == std::string::npos) return false;
  const std::size_t number = bytes.find_first_not_of(" \r\n", startXref + kStartXref.size());
  if (number == std::string::npos) return false;
  std::size_t offset = 0;
  const char* first = bytes.data() + number;
  const auto [end, error] = std::from_chars(first, bytes.data() + bytes.size(), offset);
  return error == std::errc() && end != first && offset < startXref &&
         bytes.compare(offset, kXref.size(), kXref) == 0;
}

// Why the printer could not write its file, as far as the file system tells: its answer to one
// more block written past the file's end (no space left, the user's share used up, a file size
// limit); 0 when it takes that block. Asked only of a file that has failed, and is thrown away.
int growthFailure(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return errno;
  const off_t block = file.st_blksize > 0 ? file.st_blksize : 4096;
  const std::vector<char> zeros(static_cast<std::size_t>(block));
  const off_t end = (file.st_size + block - 1) / block * block;
  return ::pwrite(fd, zeros.data(), zeros.size(), end) < 0 ? errno : 0;
}

// The ink profile of letters given by their outlines, in twips. The letters
// fill the outlines, so where they reach in a strip their outlines reach.
printing::InkProfile inkProfileOf(const QList<QPolygonF>& outlines) {
  constexpr double kStrip = printing::kInkStripWidth;
  QRectF bounds;
  for (const QPolygonF& outline : outlines) bounds |= outline.boundingRect();
  if (bounds.isEmpty()) return {};
  const int left = static_cast<int>(std::floor(bounds.left() / kStrip)) * printing::kInkStripWidth;
  const auto count = static_cast<std::size_t>(std::ceil((bounds.right() - left) / kStrip));
  std::vector<double> tops(count, std::numeric_limits<double>::infinity());
  std::vector<double> bottoms(count, -std::numeric_limits<double>::infinity());
  const auto reach = [&](std::size_t strip, double y) {
    tops[strip] = std::min(tops[strip], y);
    bottoms[strip] = std::max(bottoms[strip], y);
  };
  const auto stripOf = [&](double x) {
    return std::min(static_cast<std::size_t>((x - left) / kStrip), count - 1);
  };
  for (const QPolygonF& outline : outlines) {
    for (qsizetype i = 0; i < outline.size(); ++i) {
      QPointF a = outline[i];
      QPointF b = outline[(i + 1) % outline.size()];
      if (a.x() > b.x()) std::swap(a, b);
      for (std::size_t strip = stripOf(a.x()); strip <= stripOf(b.x()); ++strip) {
        if (a.x() == b.x()) {
          reach(strip, a.y());
          reach(strip, b.y());
          continue;
        }
        // The edge's ends inside the strip.
        for (const double x : {std::max(a.x(), left + kStrip * static_cast<double>(strip)),
                               std::min(b.x(), left + kStrip * static_cast<double>(strip + 1))}) {
          reach(strip, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        }
      }
    }
  }
  printing::InkProfile profile{left, std::vector<printing::TextInk>(count)};
  for (std::size_t strip = 0; strip < count; ++strip) {
    if (tops[strip] > bottoms[strip]) continue;
    const int top = static_cast<int>(std::floor(tops[strip]));
    profile.strips[strip] = {top, std::max(top + 1, static_cast<int>(std::ceil(bottoms[strip])))};
  }
  return profile;
}

}  // namespace

QtPageDevice::QtPageDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)),
      m_pixelsPerTwip(m_printer->resolution() / kTwipsPerInch),
      m_family(QStringLiteral("Noto Sans Arabic UI")) {
  fontChanged();
}

QtPageDevice::QtPageDevice(std::unique_ptr<QPrinter> printer, std::filesystem::path pdfFile)
    : QtPageDevice(std::move(printer)) {
  m_pdfFile = std::move(pdfFile);
  Result<TemporaryFile> temporary = createTemporaryFor(m_pdfFile);
  if (!temporary) {
    m_failure = temporary.error();
    return;
  }
  m_temporary.emplace(std::move(temporary).value());
  m_printer->setOutputFileName(pathToQString(m_temporary->writablePath()));
}

QtPageDevice::~QtPageDevice() {
  if (m_painter.isActive()) m_painter.end();
}

Error QtPageDevice::printerFailure(const std::string& what) const {
  const int cause = m_temporary ? growthFailure(m_temporary->descriptor()) : 0;
  if (cause == 0) return Error{what};
  return Error{
      "the PDF file " + m_pdfFile.string() + " could not be written: " + std::strerror(cause),
      cause};
}

void QtPageDevice::finishPdfFile() {
  const Result<std::string> written = readFileBytes(m_temporary->writablePath());
  if (!written || !isWholePdf(written.value())) {
    m_failure = printerFailure("the PDF file " + m_pdfFile.string() + " was not written whole");
    return;
  }
  // Qt's writer leaves the letters of many shaped glyphs out of the PDF's text: each font's
  // letter map is rebuilt from the runs drawn, unless the file is not as that writer lays it
  // out. A rebuilt file that is not whole is not written.
  const std::optional<std::string> lettered = withGlyphLetters(written.value(), m_drawnRuns);
  m_drawnRuns.clear();
  m_letters.clear();
  if (lettered && isWholePdf(*lettered)) {
    if (Status rewritten = m_temporary->rewrite(*lettered); !rewritten) {
      m_failure = rewritten.error();
      return;
    }
  }
  const Status replaced = replaceByTemporary(std::move(*m_temporary));
  m_temporary.reset();
  if (!replaced) m_failure = replaced.error();
}

bool QtPageDevice::painting() {
  if (m_failure) return false;
  if (m_begun) return true;
  m_begun = true;
  if (!m_painter.begin(m_printer.get())) {
    m_failure = printerFailure("the printer could not start the document");
    return false;
  }
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  m_painter.setLayoutDirection(Qt::LeftToRight);
  m_painter.setBackground(Qt::white);
  m_painter.setBackgroundMode(m_opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  m_painter.setFont(m_font);
  m_painter.setPen(m_textColor);
  return true;
}

void QtPageDevice::fontChanged() {
  m_font = fontWithFallbacks(m_family, m_points * kSizeScale);
  m_font.setBold(m_bold);
  m_font.setStretch(kTextStretch);
  m_metrics = std::make_unique<QFontMetricsF>(m_font, m_printer.get());
  if (m_begun && !m_failure) m_painter.setFont(m_font);
}

const QFontMetricsF& QtPageDevice::metrics() { return *m_metrics; }

void QtPageDevice::setFontName(std::u16string_view name) {
  const QString family = toQString(name);
  if (family == m_family) return;
  m_family = family;
  m_inkProfiles.clear();
  m_letters.clear();
  fontChanged();
}

void QtPageDevice::setFontSize(double points) {
  if (points == m_points || points <= 0) return;
  m_points = points;
  fontChanged();
}

void QtPageDevice::setBold(bool bold) {
  if (bold == m_bold) return;
  m_bold = bold;
  fontChanged();
}

void QtPageDevice::setTextColor(printing::Color color) {
  m_textColor = toQColor(color);
  if (m_begun && !m_failure) m_painter.setPen(m_textColor);
}

void QtPageDevice::setOpaqueText(bool opaque) {
  m_opaque = opaque;
  if (m_begun && !m_failure) {
    m_painter.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  }
}

void QtPageDevice::box(int x1, int y1, int x2, int y2, printing::Color color) {
  if (!painting()) return;
  const double left = toDevice(std::min(x1, x2));
  const double top = toDevice(std::min(y1, y2));
  const double right = toDevice(std::max(x1, x2));
  const double bottom = toDevice(std::max(y1, y2));
  m_painter.fillRect(QRectF(left, top, right - left, bottom - top), toQColor(color));
}

// (x, y) is the top-left corner of a text; Qt draws from the baseline.
double QtPageDevice::baselineBelowTop() const {
  return m_pixelsPerTwip * kTwipsPerPoint * m_font.pointSizeF() * kBaselineDrop;
}

std::unique_ptr<QTextLayout> QtPageDevice::laidOut(const QString& text) const {
  auto layout = std::make_unique<QTextLayout>(text, m_font, m_printer.get());
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout->setTextOption(option);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

// Drawn run by run as QPainter::drawText draws a text: item by item (a stretch of one
// direction), each on its background when texts are opaque. A PDF learns which letters each
// glyph stands for.
void QtPageDevice::text(int x, int y, std::u16string_view text) {
  if (text.empty() || !painting()) return;
  const QString shown = fontTextToQString(text);
  const std::unique_ptr<QTextLayout> layout = laidOut(shown);
  const QTextLine line = layout->lineAt(0);
  const QPointF lineTop(toDevice(x), toDevice(y) + baselineBelowTop() - line.ascent());
  const QList<QGlyphRun> runs = line.glyphRuns();
  const std::vector<LetteredRun>* lettered = nullptr;
  if (m_temporary) {
    auto [known, added] = m_letters.try_emplace({m_points, m_bold, std::u16string(text)});
    if (added) known->second = letteredRuns(shown, line, runs);
    lettered = &known->second;
  }
  for (qsizetype first = 0; first < runs.size();) {
    // An item drawn in several fonts gives a run for each, all as wide as the item.
    QRectF item = runs[first].boundingRect();
    qsizetype end = first + 1;
    for (; end < runs.size(); ++end) {
      const QRectF next = runs[end].boundingRect();
      if (next.left() != item.left() || next.width() != item.width()) break;
      item |= next;
    }
    if (m_opaque) m_painter.fillRect(item.translated(lineTop), m_painter.background());
    for (; first < end; ++first) {
      if (runs[first].glyphIndexes().isEmpty()) continue;
      m_painter.drawGlyphRun(lineTop, runs[first]);
      if (lettered) m_drawnRuns.push_back((*lettered)[static_cast<std::size_t>(first)]);
    }
  }
}

int QtPageDevice::textWidth(std::u16string_view text) {
  if (text.empty()) return 0;
  return static_cast<int>(
      std::lround(metrics().horizontalAdvance(fontTextToQString(text)) / m_pixelsPerTwip));
}

printing::InkProfile QtPageDevice::inkProfile(std::u16string_view text) {
  if (text.empty()) return {};
  auto [known, added] = m_inkProfiles.try_emplace({m_points, m_bold, std::u16string(text)});
  if (added) known->second = measuredInkProfile(text);
  return known->second;
}

printing::InkProfile QtPageDevice::measuredInkProfile(std::u16string_view text) const {
  const std::unique_ptr<QTextLayout> layout = laidOut(fontTextToQString(text));
  const QTextLine line = layout->lineAt(0);
  // The outlines of the letters in twips right of the text's x and below its top.
  const QTransform toTwips = QTransform::fromTranslate(0, baselineBelowTop() - line.ascent()) *
                             QTransform::fromScale(1 / m_pixelsPerTwip, 1 / m_pixelsPerTwip);
  QList<QPolygonF> outlines;
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      QPainterPath outline = font.pathForGlyph(glyphs[i]);
      outline.translate(positions[i]);
      outlines += outline.toSubpathPolygons(toTwips);
    }
  }
  return inkProfileOf(outlines);
}

void QtPageDevice::newPage() {
  if (!painting()) return;
  if (!m_printer->newPage()) m_failure = printerFailure("the printer could not start a new page");
}

Status QtPageDevice::endDocument() {
  if (m_begun && !m_ended && !m_failure) {
    m_ended = true;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error) {
      m_failure = printerFailure("the printer could not finish the document");
    } else if (m_temporary) {
      finishPdfFile();
    }
  }
  // Nothing drawn, or a failure: no file is left.
  m_temporary.reset();
  if (m_failure) return *m_failure;
  return success();
}

}  // namespace kelvane
