#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>

#include "common/file_size_limit.h"
#include "fakes/child_process.h"
#include "fakes/recording_page_device.h"
#include "platform/qt_page_device.h"
#include "platform/qt_printer_port.h"
#include "platform/qt_text.h"
#include "printing/class_tables.h"
#include "printing/day_tables.h"
#include "printing/fitted_text.h"
#include "printing/print_sections.h"
#include "printing/sample_school.h"
#include "printing/teacher_list_pages.h"

using namespace kelvane;

namespace {

// The pages written go to the test's own home folder, where they stay for
// looking at after the run.
QString outputFolder() {
  const QString folder = QDir::homePath() + u"/pages"_qs;
  QDir().mkpath(folder);
  return folder;
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFacts {
  int pages = 0;
  QString pageSize;
};

PdfFacts pdfFacts(const QString& file) {
  const QString info = run(u"pdfinfo"_qs, {file});
  PdfFacts facts;
  const QRegularExpressionMatch pages =
      QRegularExpression(u"^Pages:\\s+(\\d+)"_qs, QRegularExpression::MultilineOption).match(info);
  if (pages.hasMatch()) facts.pages = pages.captured(1).toInt();
  const QRegularExpressionMatch size =
      QRegularExpression(u"^Page size:\\s+(.*)$"_qs, QRegularExpression::MultilineOption)
          .match(info);
  if (size.hasMatch()) facts.pageSize = size.captured(1).trimmed();
  return facts;
}

// The share of dark pixels of every page, rendered small and grey.
QList<double> inkPerPage(const QString& file, int pages) {
  const QString prefix = file + u"-ink"_qs;
  run(u"pdftoppm"_qs, {u"-r"_qs, u"20"_qs, u"-gray"_qs, file, prefix});
  QList<double> ink;
  const int digits = QString::number(pages).size();
  for (int page = 1; page <= pages; ++page) {
    const QImage image(prefix + u"-"_qs + QString::number(page).rightJustified(digits, u'0') +
                       u".pgm"_qs);
    if (image.isNull()) {
      ink.append(-1);
      continue;
    }
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 160) ++dark;
      }
    }
    ink.append(static_cast<double>(dark) / (image.width() * image.height()));
  }
  return ink;
}

void writeText(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pdfText(const QString& file) { return run(u"pdftotext"_qs, {file, u"-"_qs}); }

// The words of a text made of Arabic letters alone.
QStringList arabicWords(const QString& text) {
  QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  words.removeIf([](const QString& word) {
    return !std::all_of(word.begin(), word.end(),
                        [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Arabic; });
  });
  return words;
}

// Writes the school's pages of one job into a PDF through the printer port's
// PDF printer: the page count the layout predicts, or the failure reported.
// beforeTheEnd runs once everything is drawn, before the document ends.
Result<int> printToPdf(const printing::PrintSnapshot& school, printing::PrintJobKind job,
                       const QString& file, const std::function<void()>& beforeTheEnd = {}) {
  QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
  port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
  std::unique_ptr<printing::PageDevice> device = port.openDocument(u"ئازادى.PDF");
  if (!device) return Error{"no document"};
  printing::PrintSections(*device, school, job, {true, true});
  if (beforeTheEnd) beforeTheEnd();
  if (Status ended = device->endDocument(); !ended) return ended.error();

  testing::RecordingPageDevice recorded;
  printing::PrintSections(recorded, school, job, {true, true});
  return recorded.pageCount();
}

// In a child process: the system's error number of a failed PDF, or
// kPrinted when the PDF was written.
constexpr int kPrinted = 200;
int printedOrWhyNot(const Result<int>& printed) {
  return printed ? kPrinted : printed.error().systemError;
}

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool skippedForWantOfPrivateMounts(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == testing::kNoPrivateMounts;
}

// Where the body of a text's letters stands, in twips: its measured width,
// and from a little below its top to a little below its baseline (the
// device draws the baseline 0.9 of the size, less its scale, below the top).
// Tall letters and dots may reach a little further.
struct Ink {
  int left, top, right, bottom;
};

Ink inkOf(const testing::PageOperation& text) {
  return {text.x1, text.y1 + static_cast<int>(4 * text.fontSize), text.x1 + text.width,
          text.y1 + static_cast<int>(19 * text.fontSize)};
}

bool overlaps(const Ink& ink, const testing::PageOperation& box) {
  return ink.left < std::max(box.x1, box.x2) && ink.right > std::min(box.x1, box.x2) &&
         ink.top < std::max(box.y1, box.y2) && ink.bottom > std::min(box.y1, box.y2);
}

bool covers(const testing::PageOperation& box, const Ink& ink) {
  return std::min(box.x1, box.x2) <= ink.left && ink.right <= std::max(box.x1, box.x2) &&
         std::min(box.y1, box.y2) <= ink.top && ink.bottom <= std::max(box.y1, box.y2);
}

bool holds(const testing::PageOperation& box, int x, int y) {
  return std::min(box.x1, box.x2) <= x && x <= std::max(box.x1, box.x2) &&
         std::min(box.y1, box.y2) <= y && y <= std::max(box.y1, box.y2);
}

// Every text that leaves the box it stands in (the last box drawn before it
// under its middle: its cell, column or band), crosses a box drawn on that
// one (a rule, the next cell), or is partly covered by a box drawn after it;
// a later box may blank a text whole.
QStringList textsOutOfPlace(const testing::RecordingPageDevice& device) {
  using Kind = testing::PageOperation::Kind;
  const std::vector<testing::PageOperation>& ops = device.operations();
  QStringList found;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const testing::PageOperation& text = ops[i];
    if (text.kind != Kind::Text || text.width == 0) continue;
    const Ink ink = inkOf(text);
    std::size_t first = 0;
    std::optional<std::size_t> home;
    for (std::size_t j = 0; j < i; ++j) {
      if (ops[j].page != text.page || ops[j].kind != Kind::Box) continue;
      if (holds(ops[j], (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2)) home = j;
    }
    if (home) first = *home + 1;
    const auto report = [&](const char* what, const testing::PageOperation& box) {
      found << u"page %1: \"%2\" at %3,%4 (%5 wide at %6 pt) %7 %8..%9"_qs.arg(text.page + 1)
                   .arg(toQString(text.text))
                   .arg(text.x1)
                   .arg(text.y1)
                   .arg(text.width)
                   .arg(text.fontSize)
                   .arg(QString::fromLatin1(what))
                   .arg(std::min(box.x1, box.x2))
                   .arg(std::max(box.x1, box.x2));
    };
    if (home && (ink.left < std::min(ops[*home].x1, ops[*home].x2) ||
                 ink.right > std::max(ops[*home].x1, ops[*home].x2))) {
      report("runs out of its box", ops[*home]);
    }
    for (std::size_t j = first; j < ops.size(); ++j) {
      const testing::PageOperation& box = ops[j];
      if (box.page != text.page || box.kind != Kind::Box || !overlaps(ink, box)) continue;
      if (j > i && covers(box, ink)) continue;
      report(j < i ? "crosses the box" : "is partly covered by the box", box);
    }
  }
  return found;
}

// The 54-class school with its own names, long names ("long"), 10- to
// 13-letter names ("10to13"), such names with tall and deep letters ("tall")
// or some of them ("someTall").
printing::PrintSnapshot schoolNamed(const QString& names, int classGroup = 1) {
  if (names == u"long"_qs) return testing::longNamesSchool(classGroup);
  if (names == u"10to13"_qs) return testing::tenToThirteenLetterSchool();
  if (names == u"tall"_qs) return testing::tallLetterSchool();
  if (names == u"someTall"_qs) return testing::someTallLetterSchool();
  return testing::fiftyFourClassSchool();
}

// A device that measures with the fonts the pages are printed in (it draws
// nothing itself) and records what the layouts draw.
struct MeasuredRecording {
  MeasuredRecording() : measurer(pdfPrinter()) { recorded.measureWith(&measurer); }
  static std::unique_ptr<QPrinter> pdfPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(outputFolder() + u"/measure.pdf"_qs);
    return printer;
  }
  QtPageDevice measurer;
  testing::RecordingPageDevice recorded;
};

// How the lesson cells of the tables fare: the texts cut with "…", and of
// those the ones that keep nothing of the teacher (nothing after the
// separator between subject and teacher, or no separator at all).
struct CutCells {
  int cut = 0;
  int teacherLost = 0;
};

CutCells cutCells(const testing::RecordingPageDevice& recorded, std::u16string_view separator) {
  constexpr std::u16string_view kEllipsis = u"…";
  CutCells found;
  for (const testing::PageOperation& text : recorded.texts()) {
    std::u16string_view kept = text.text;
    if (!kept.ends_with(kEllipsis)) continue;
    ++found.cut;
    kept.remove_suffix(kEllipsis.size());
    const std::size_t at = kept.find(separator);
    if (at == std::u16string_view::npos || at + separator.size() >= kept.size()) {
      ++found.teacherLost;
    }
  }
  return found;
}

// Letters of a name: its characters less blanks and marks.
int letterCount(std::u16string_view name) {
  return static_cast<int>(std::count_if(name.begin(), name.end(), [](char16_t c) {
    return c != u' ' && !(c >= u'\u064B' && c <= u'\u065F');
  }));
}

// Where the letters of a drawn text stand on the page, as the fonts the
// pages are printed in draw them: their profile from the text's x and y.
struct DrawnInk {
  int x = 0;
  int y = 0;
  printing::InkProfile profile;

  int left() const { return x + profile.left; }
  int right() const {
    return left() + static_cast<int>(profile.strips.size()) * printing::kInkStripWidth;
  }
  int top() const { return y + profile.extent().top; }
  int bottom() const { return y + profile.extent().bottom; }
};

DrawnInk drawnInk(printing::PageDevice& measurer, const testing::PageOperation& text) {
  measurer.setBold(text.bold);
  measurer.setFontSize(text.fontSize);
  return {text.x1, text.y1, measurer.inkProfile(text.text)};
}

// Strips of two texts less than `gap` apart across that stand less than
// `gap` apart down, the first text's above the second's.
int stripsTooClose(const DrawnInk& above, const DrawnInk& below, int gap) {
  constexpr int kStrip = printing::kInkStripWidth;
  int found = 0;
  for (std::size_t i = 0; i < above.profile.strips.size(); ++i) {
    const printing::TextInk& a = above.profile.strips[i];
    if (a.empty()) continue;
    const int ax = above.left() + static_cast<int>(i) * kStrip;
    for (std::size_t j = 0; j < below.profile.strips.size(); ++j) {
      const printing::TextInk& b = below.profile.strips[j];
      const int bx = below.left() + static_cast<int>(j) * kStrip;
      if (b.empty() || std::abs(ax - bx) >= kStrip + gap) continue;
      if (below.y + b.top - (above.y + a.bottom) < gap) ++found;
    }
  }
  return found;
}

// The lesson texts of the tables (those standing in a white cell or a light
// red marker) whose letters leave that box or come within kCellInkMargin of
// its top or bottom, and the two lines of a cell whose letters come within
// kLineInkGap of each other.
QStringList lessonLettersOutOfPlace(const testing::RecordingPageDevice& recorded,
                                    printing::PageDevice& measurer) {
  using Kind = testing::PageOperation::Kind;
  const std::vector<testing::PageOperation>& ops = recorded.operations();
  QStringList found;
  std::optional<std::size_t> lastHome;
  DrawnInk lastInk;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const testing::PageOperation& text = ops[i];
    if (text.kind != Kind::Text || text.width == 0) continue;
    const DrawnInk ink = drawnInk(measurer, text);
    std::optional<std::size_t> home;
    for (std::size_t j = 0; j < i; ++j) {
      if (ops[j].page == text.page && ops[j].kind == Kind::Box &&
          holds(ops[j], text.x1 + text.width / 2, (ink.top() + ink.bottom()) / 2)) {
        home = j;
      }
    }
    if (!home ||
        (ops[*home].color != printing::kWhite && ops[*home].color != printing::kLightRed)) {
      continue;
    }
    const testing::PageOperation& box = ops[*home];
    constexpr int margin = printing::kCellInkMargin;
    const QString where =
        u"page %1: \"%2\" at %3,%4 (%5 pt), letters %6..%7 x %8..%9 in %10..%11 x %12..%13"_qs
            .arg(text.page + 1)
            .arg(toQString(text.text))
            .arg(text.x1)
            .arg(text.y1)
            .arg(text.fontSize)
            .arg(ink.left())
            .arg(ink.right())
            .arg(ink.top())
            .arg(ink.bottom())
            .arg(std::min(box.x1, box.x2))
            .arg(std::max(box.x1, box.x2))
            .arg(std::min(box.y1, box.y2))
            .arg(std::max(box.y1, box.y2));
    if (ink.left() < std::min(box.x1, box.x2) || ink.right() > std::max(box.x1, box.x2) ||
        ink.top() < std::min(box.y1, box.y2) + margin ||
        ink.bottom() > std::max(box.y1, box.y2) - margin) {
      found << where;
    }
    if (lastHome == home && stripsTooClose(lastInk, ink, printing::kLineInkGap) > 0) {
      found << where + u" meets the line above"_qs;
    }
    lastHome = home;
    lastInk = ink;
  }
  return found;
}

}  // namespace

class QtPageDeviceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable(u"pdfinfo"_qs).isEmpty() ||
        QStandardPaths::findExecutable(u"pdftoppm"_qs).isEmpty() ||
        QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty()) {
      QFAIL("pdfinfo, pdftoppm and pdftotext (poppler-utils) are needed");
    }
  }

  void fiftyFourClassSchool_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("classGroup");
    // Teacher list 2 pages (72 lines), the tables, one page of errors.
    const int dayTables = static_cast<int>(printing::PrintJobKind::DayTables);
    const int classTables = static_cast<int>(printing::PrintJobKind::ClassTables);
    QTest::newRow("DayTables") << dayTables << 2 + 6 + 1 << u"own"_qs << 1;
    QTest::newRow("ClassTables") << classTables << 2 + 7 + 1 << u"own"_qs << 1;
    QTest::newRow("DayTablesLongNames") << dayTables << 2 + 6 + 1 << u"long"_qs << 1;
    QTest::newRow("ClassTablesLongNames") << classTables << 2 + 7 + 1 << u"long"_qs << 1;
    QTest::newRow("DayTablesGroup9LongNames") << dayTables << 2 + 6 + 1 << u"long"_qs << 9;
    QTest::newRow("DayTables10To13Letters") << dayTables << 2 + 6 + 1 << u"10to13"_qs << 1;
    QTest::newRow("ClassTables10To13Letters") << classTables << 2 + 7 + 1 << u"10to13"_qs << 1;
    QTest::newRow("DayTablesTallLetters") << dayTables << 2 + 6 + 1 << u"tall"_qs << 1;
    QTest::newRow("ClassTablesTallLetters") << classTables << 2 + 7 + 1 << u"tall"_qs << 1;
    QTest::newRow("DayTablesSomeTallLetters") << dayTables << 2 + 6 + 1 << u"someTall"_qs << 1;
    QTest::newRow("ClassTablesSomeTallLetters") << classTables << 2 + 7 + 1 << u"someTall"_qs << 1;
  }

  void fiftyFourClassSchool() {
    QFETCH(int, job);
    QFETCH(int, pages);
    QFETCH(QString, names);
    QFETCH(int, classGroup);
    const QString file =
        outputFolder() + u"/"_qs + QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_qs;
    QFile::remove(file);
    const printing::PrintSnapshot school = schoolNamed(names, classGroup);
    const Result<int> printed = printToPdf(school, static_cast<printing::PrintJobKind>(job), file);
    QVERIFY(printed);
    const int predicted = printed.value();
    QCOMPARE(predicted, pages);

    const PdfFacts facts = pdfFacts(file);
    QCOMPARE(facts.pages, predicted);
    QVERIFY2(facts.pageSize.contains(u"(A4)"_qs), qPrintable(facts.pageSize));
    QVERIFY2(facts.pageSize.startsWith(u"595"_qs), qPrintable(facts.pageSize));  // portrait
    const QList<double> ink = inkPerPage(file, facts.pages);
    for (int page = 0; page < ink.size(); ++page) {
      QVERIFY2(ink[page] > 0.005, qPrintable(u"page %1 is blank"_qs.arg(page + 1)));
    }
    // One page of each section at a readable size, for looking at.
    run(u"pdftoppm"_qs, {u"-r"_qs, u"110"_qs, u"-png"_qs, file, file + u"-page"_qs});
  }

  void everyWordPrintedIsInThePdfsText_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("job");
    for (const int job : {static_cast<int>(printing::PrintJobKind::DayTables),
                          static_cast<int>(printing::PrintJobKind::ClassTables)}) {
      const char* jobName = job == 0 ? "DayTables" : "ClassTables";
      for (const char* names : {"own", "10to13"}) {
        QTest::addRow("%s, %s", names, jobName) << QString::fromLatin1(names) << job;
      }
    }
  }

  // The teacher list, the tables and the error pages: every word of Arabic
  // letters printed (ڵ, ێ and ڕ joined to their neighbours, لا) is found
  // in the PDF's text, so a teacher is found by name.
  void everyWordPrintedIsInThePdfsText() {
    QFETCH(QString, names);
    QFETCH(int, job);
    const QString file =
        outputFolder() + u"/words "_qs + QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_qs;
    const printing::PrintSnapshot school = schoolNamed(names);
    QVERIFY(printToPdf(school, static_cast<printing::PrintJobKind>(job), file));
    MeasuredRecording measured;
    measured.recorded.setFontName(school.mainWindow.fontName);
    printing::PrintSections(measured.recorded, school, static_cast<printing::PrintJobKind>(job),
                            {true, true});

    const QString extracted = pdfText(file);
    QStringList printed;
    QStringList missing;
    for (const testing::PageOperation& text : measured.recorded.texts()) {
      for (const QString& word : arabicWords(fontTextToQString(text.text))) {
        if (printed.contains(word)) continue;
        printed << word;
        if (!extracted.contains(word)) missing << word;
      }
    }
    QVERIFY(printed.size() > 40);
    QVERIFY2(missing.isEmpty(),
             qPrintable(u"%1 of %2 words not found: "_qs.arg(missing.size()).arg(printed.size()) +
                        missing.join(u' ')));
  }

  void shapedLettersAreInThePdfsText_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Noto Sans Arabic UI") << u"Noto Sans Arabic UI"_qs << false;
    QTest::newRow("Noto Sans Arabic UI, bold") << u"Noto Sans Arabic UI"_qs << true;
    QTest::newRow("DejaVu Sans") << u"DejaVu Sans"_qs << false;
    // A family with no bold of its own (its digits are drawn twice, the
    // second time apart from the text) and no Arabic letters.
    QTest::newRow("DejaVu Math TeX Gyre, bold") << u"DejaVu Math TeX Gyre"_qs << true;
  }

  // The joined forms of ڵ and ێ have no Unicode presentation forms; the
  // PDF's text has them as plain letters in any font, size and background.
  void shapedLettersAreInThePdfsText() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    const QString file = outputFolder() + u"/letters "_qs +
                         QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_qs;
    QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
    port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
    std::unique_ptr<printing::PageDevice> device = port.openDocument(u"x");
    device->setFontName(toU16(family));
    device->setBold(bold);
    // As stored: ڵ as "لَ", ێ as "يَ", ڕ as "رِ", ۆ as "وَ".
    const std::u16string_view texts[] = {u"ئالَان", u"هيَمن گولَالَه", u"گهلاويَژ رِهسولَ",
                                         u"كوَمهلَايهتى 12"};
    int y = 1000;
    for (const double points : {7.0, 12.0}) {
      for (const bool opaque : {false, true}) {
        device->setFontSize(points);
        device->setOpaqueText(opaque);
        for (const std::u16string_view text : texts) {
          device->text(1000, y, text);
          y += 400;
        }
      }
    }
    QVERIFY(device->endDocument().ok());

    const QString extracted = pdfText(file);
    QVERIFY2(extracted.count(u"ئاڵان"_qs) == 4, qPrintable(extracted));
    for (const std::u16string_view text : texts) {
      for (const QString& word : arabicWords(fontTextToQString(text))) {
        QVERIFY2(extracted.count(word) == 4, qPrintable(word + u" in\n"_qs + extracted));
      }
    }
  }

  void noTextLeavesItsPlace_data() {
    QTest::addColumn<int>("classGroup");
    QTest::addColumn<bool>("longNames");
    QTest::addColumn<int>("job");
    for (const int job : {static_cast<int>(printing::PrintJobKind::DayTables),
                          static_cast<int>(printing::PrintJobKind::ClassTables)}) {
      const char* jobName = job == 0 ? "DayTables" : "ClassTables";
      QTest::addRow("54 classes, %s", jobName) << 1 << false << job;
      QTest::addRow("54 classes with long names, %s", jobName) << 1 << true << job;
      QTest::addRow("group 9 with long names, %s", jobName) << 9 << true << job;
    }
  }

  // Measured with the fonts the pages are printed in.
  void noTextLeavesItsPlace() {
    QFETCH(int, classGroup);
    QFETCH(bool, longNames);
    QFETCH(int, job);
    const printing::PrintSnapshot school =
        longNames ? testing::longNamesSchool(classGroup) : testing::fiftyFourClassSchool();
    MeasuredRecording measured;
    testing::RecordingPageDevice& recorded = measured.recorded;
    recorded.setFontName(school.mainWindow.fontName);
    printing::PrintSections(recorded, school, static_cast<printing::PrintJobKind>(job),
                            {true, true});
    QVERIFY(recorded.texts().size() > 1000);
    const QStringList found = textsOutOfPlace(recorded);
    QVERIFY2(found.isEmpty(), qPrintable(u"%1 texts, the first:\n"_qs.arg(found.size()) +
                                         found.mid(0, 12).join(u"\n"_qs)));
  }

  void cellsWithLongNamesKeepTheirTeacher_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("mostCut");
    const int dayTables = static_cast<int>(printing::PrintJobKind::DayTables);
    const int classTables = static_cast<int>(printing::PrintJobKind::ClassTables);
    // A clash's light red marker is lower than its cell: in one of the four
    // of the class tables no lesson of tall letters stands whole. In the day
    // tables' markers, narrower than the cells, a lesson has the marker's
    // whole room.
    QTest::addRow("DayTables") << u"10to13"_qs << dayTables << 0;
    QTest::addRow("ClassTables") << u"10to13"_qs << classTables << 1;
    QTest::addRow("DayTablesTallLetters") << u"tall"_qs << dayTables << 0;
    QTest::addRow("ClassTablesTallLetters") << u"tall"_qs << classTables << 1;
    QTest::addRow("DayTablesSomeTallLetters") << u"someTall"_qs << dayTables << 0;
    // "وهرزشى جهستهيى / گولَالَه رهشيد", 13 and 12 letters, the tails of the
    // subject above the marks of the teacher's ڵ, stands whole at no size
    // down to the smallest in the class tables' cells (24 of them).
    QTest::addRow("ClassTablesSomeTallLetters") << u"someTall"_qs << classTables << 25;
  }

  // The 1944 lessons of a 54-class school whose subjects and teachers have
  // 10 to 13 letters, measured with the fonts the pages are printed in: a
  // lesson too wide for one line stands smaller, on two lines or one.
  void cellsWithLongNamesKeepTheirTeacher() {
    QFETCH(QString, names);
    QFETCH(int, job);
    QFETCH(int, mostCut);
    const printing::PrintSnapshot school = schoolNamed(names);
    for (const reg::AssignmentRow& row : school.rows) {
      QVERIFY(letterCount(row.subject) >= 10 && letterCount(row.subject) <= 13);
      QVERIFY(letterCount(row.teacher) >= 10 && letterCount(row.teacher) <= 13);
    }
    MeasuredRecording measured;
    measured.recorded.setFontName(school.mainWindow.fontName);
    const bool dayTables = job == static_cast<int>(printing::PrintJobKind::DayTables);
    if (dayTables) {
      printing::DayTables(measured.recorded, school);
    } else {
      printing::ClassTables(measured.recorded, school);
    }
    const CutCells cut = cutCells(measured.recorded, dayTables ? u"/" : u" / ");
    qInfo("%s: %d of 1944 lesson cells cut, %d of them keeping no teacher", QTest::currentDataTag(),
          cut.cut, cut.teacherLost);
    QCOMPARE(cut.teacherLost, 0);
    QVERIFY(cut.cut <= mostCut);
  }

  void lessonLettersKeepToTheirCells_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("job");
    for (const int job : {static_cast<int>(printing::PrintJobKind::DayTables),
                          static_cast<int>(printing::PrintJobKind::ClassTables)}) {
      const char* jobName = job == 0 ? "DayTables" : "ClassTables";
      for (const char* names : {"10to13", "tall", "someTall"}) {
        QTest::addRow("%s, %s", names, jobName) << QString::fromLatin1(names) << job;
      }
    }
  }

  // Measured with the fonts the pages are printed in: the letters of every
  // lesson stay inside its cell or marker, and those of its two lines never
  // meet.
  void lessonLettersKeepToTheirCells() {
    QFETCH(QString, names);
    QFETCH(int, job);
    const printing::PrintSnapshot school = schoolNamed(names);
    MeasuredRecording measured;
    measured.recorded.setFontName(school.mainWindow.fontName);
    if (job == static_cast<int>(printing::PrintJobKind::DayTables)) {
      printing::DayTables(measured.recorded, school);
    } else {
      printing::ClassTables(measured.recorded, school);
    }
    const QStringList found = lessonLettersOutOfPlace(measured.recorded, measured.measurer);
    QVERIFY2(found.isEmpty(), qPrintable(u"%1 texts, the first:\n"_qs.arg(found.size()) +
                                         found.mid(0, 12).join(u"\n"_qs)));
  }

  void theTeacherListCutsNoSubjectOrName_data() {
    QTest::addColumn<QString>("names");
    for (const char* names : {"long", "10to13", "someTall", "tall"}) {
      QTest::addRow("%s", names) << QString::fromLatin1(names);
    }
  }

  // Measured with the fonts the pages are printed in: every subject and
  // teacher of the schools of long names, up to 16 letters ("وهرزشى جهستهيى",
  // 13, among them), stands whole in the teacher list.
  void theTeacherListCutsNoSubjectOrName() {
    QFETCH(QString, names);
    const printing::PrintSnapshot school = schoolNamed(names);
    MeasuredRecording measured;
    measured.recorded.setFontName(school.mainWindow.fontName);
    printing::TeacherListPages(measured.recorded, school, printing::PrintJobKind::DayTables);
    QStringList cut;
    for (const testing::PageOperation& text : measured.recorded.texts()) {
      if (text.text.ends_with(u"…")) cut << toQString(text.text);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_qs)));
    for (const reg::AssignmentRow& row : school.rows) {
      for (const std::u16string& name : {row.subject, row.teacher}) {
        QVERIFY2(!measured.recorded.textsEqual(name).empty(), qPrintable(toQString(name)));
      }
    }
  }

  void teacherListAndErrorPagesStayOnTheSheet_data() {
    QTest::addColumn<double>("headingSize");
    for (const double size : {8.0, 14.0, 16.0, 26.0}) {
      QTest::addRow("heading at %g points", size) << size;
    }
  }

  // The teacher list of the school with long names under a long heading,
  // and its error pages with a clash of names at the register's length
  // limits, measured with the fonts the pages are printed in.
  void teacherListAndErrorPagesStayOnTheSheet() {
    QFETCH(double, headingSize);
    printing::PrintSnapshot school = testing::longNamesSchool(1);
    school.mainWindow.heading = {testing::longHeadingLine(), headingSize, true};
    testing::setCell(school, grid::CellIndex(1000), u"زانسته كوَمهلايهتيهكا",
                     u"عهبدولرهحمان موحهمهدئهمي", true);
    MeasuredRecording measured;
    testing::RecordingPageDevice& recorded = measured.recorded;
    recorded.setFontName(school.mainWindow.fontName);
    printing::PrintSections(recorded, school, printing::PrintJobKind::DayTables, {true, false});

    int headings = 0;
    int entries = 0;
    for (const testing::PageOperation& text : recorded.texts()) {
      const QString where = u"\"%1\" at %2,%3 on page %4"_qs.arg(toQString(text.text))
                                .arg(text.x1)
                                .arg(text.y1)
                                .arg(text.page + 1);
      QVERIFY2(text.x1 >= 0 && text.x1 + text.width <= printing::kPageWidth, qPrintable(where));
      if (text.y1 == 200) {
        // The heading, centred inside the frame.
        ++headings;
        QVERIFY2(text.x1 >= 130 && text.x1 + text.width <= 11444 - 30, qPrintable(where));
        QVERIFY2(qAbs(text.x1 + text.width / 2 - printing::kPageWidth / 2) <= 1, qPrintable(where));
        if (headingSize <= 8) QCOMPARE(text.fontSize, headingSize);
      }
      if (text.text == u"پشك") {
        // Right-aligned at 8400 and 7900, clear of the rules at 7940 and 7440.
        const int rule = text.x1 > 7940 ? 7950 : 7450;
        QVERIFY2(text.x1 >= rule + 30, qPrintable(where));
      }
      if (text.x1 == 1900) {
        ++entries;
        QVERIFY2(text.x1 + text.width <= 11444 - 30, qPrintable(where));
        QVERIFY2(!text.text.ends_with(u"…"), qPrintable(where));
      }
    }
    QCOMPARE(headings, 2);  // 72 lines: two pages of the list
    QCOMPARE(entries, 6);   // four clashes, then the lesson without a teacher twice
  }

  void theInkProfileIsWhereTheLettersArePrinted_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addRow("5.5 points") << 5.5 << false;
    QTest::addRow("8.5 points, bold") << 8.5 << true;
    QTest::addRow("20 points") << 20.0 << false;
  }

  // Printed and rendered at 288 dots an inch (5 twips a dot): every dark
  // dot of the letters lies inside the profile measured for them, and the
  // profile reaches no further than the letters do.
  void theInkProfileIsWhereTheLettersArePrinted() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    const QString file = outputFolder() + u"/ink-profile.pdf"_qs;
    QFile::remove(file);
    QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
    port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
    std::unique_ptr<printing::PageDevice> device = port.openDocument(u"ink.PDF");
    QVERIFY(device != nullptr);
    // Tall marks and letters, deep tails: ڵ ڕ گ ێ ۆ ی.
    const std::u16string text = u"گولَالَه رِهسولَ / رِوَشنبيرى گشتى";
    constexpr int kX = 1000;
    constexpr int kY = 1000;
    device->setFontName(grid::kHeadingFontName);
    device->setBold(bold);
    device->setFontSize(points);
    device->text(kX, kY, text);
    const printing::InkProfile profile = device->inkProfile(text);
    QVERIFY(device->endDocument().ok());
    QVERIFY(profile.strips.size() > 10);

    run(u"pdftoppm"_qs,
        {u"-r"_qs, u"288"_qs, u"-gray"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, file, file});
    const QImage page(file + u"-1.pgm"_qs);
    QVERIFY(!page.isNull());
    constexpr int kTwipsPerDot = 5;
    constexpr int kSlack = 2 * kTwipsPerDot;  // a dot's edges and the rounding of both
    const printing::TextInk extent = profile.extent();
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    int leftmost = std::numeric_limits<int>::max();
    int rightmost = std::numeric_limits<int>::min();
    int outside = 0;
    // Everything near the text, which stands alone on the page.
    for (int row = (kY - 600) / kTwipsPerDot; row < (kY + 1200) / kTwipsPerDot; ++row) {
      for (int column = (kX - 600) / kTwipsPerDot; column < page.width(); ++column) {
        if (qGray(page.pixel(column, row)) >= 128) continue;
        // The dot's middle, from the text's x and y.
        const int x = column * kTwipsPerDot + kTwipsPerDot / 2 - kX;
        const int y = row * kTwipsPerDot + kTwipsPerDot / 2 - kY;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        // The strips within the slack of the dot reach it.
        bool reached = false;
        for (int offset = -kSlack; offset <= kSlack && !reached; offset += 1) {
          const int strip = (x + offset - profile.left) / printing::kInkStripWidth;
          if (x + offset < profile.left || strip >= static_cast<int>(profile.strips.size())) {
            continue;
          }
          const printing::TextInk& ink = profile.strips[static_cast<std::size_t>(strip)];
          reached = !ink.empty() && ink.top - kSlack <= y && y <= ink.bottom + kSlack;
        }
        if (!reached) ++outside;
      }
    }
    QCOMPARE(outside, 0);
    QVERIFY2(qAbs(lowest - extent.top) <= kSlack,
             qPrintable(u"%1 %2"_qs.arg(lowest).arg(extent.top)));
    QVERIFY2(qAbs(highest - extent.bottom) <= kSlack,
             qPrintable(u"%1 %2"_qs.arg(highest).arg(extent.bottom)));
    QVERIFY2(qAbs(leftmost - profile.left) <= kSlack,
             qPrintable(u"%1 %2"_qs.arg(leftmost).arg(profile.left)));
    const int right =
        profile.left + static_cast<int>(profile.strips.size()) * printing::kInkStripWidth;
    QVERIFY2(qAbs(rightmost - right) <= kSlack, qPrintable(u"%1 %2"_qs.arg(rightmost).arg(right)));
  }

  void measuresInTheCurrentFont() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(outputFolder() + u"/measure.pdf"_qs);
    QtPageDevice device(std::move(printer));
    device.setFontName(u"!00 Qe-Lin K");
    device.setFontSize(10);
    const int small = device.textWidth(u"ژمارهى پـوَلهكان");
    device.setFontSize(20);
    const int large = device.textWidth(u"ژمارهى پـوَلهكان");
    QVERIFY(small > 300);
    QVERIFY(qAbs(large - 2 * small) <= small / 10);
    QCOMPARE(device.textWidth(u""), 0);
    // The letters' reach grows with the size too; a tail reaches below the
    // line an alef stands on.
    const printing::TextInk inkLarge = device.inkProfile(u"ژمارهى پـوَلهكان").extent();
    device.setFontSize(10);
    const printing::TextInk inkSmall = device.inkProfile(u"ژمارهى پـوَلهكان").extent();
    QVERIFY(inkSmall.top >= 0 && inkSmall.height() > 100);
    QVERIFY(qAbs(inkLarge.height() - 2 * inkSmall.height()) <= inkSmall.height() / 10);
    QVERIFY(device.inkProfile(u"ى").extent().bottom > device.inkProfile(u"ا").extent().bottom);
    QCOMPARE(device.inkProfile(u""), printing::InkProfile{});
    QVERIFY(device.endDocument().ok());
  }

  void aDocumentThatCannotBeWrittenReportsItsFailure() {
    QtPrinterPort port(
        [](std::u16string_view) { return std::optional(toPath(u"/no such folder/x.pdf"_qs)); });
    port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
    std::unique_ptr<printing::PageDevice> device = port.openDocument(u"x"_qs.toStdU16String());
    QVERIFY(device != nullptr);
    device->box(100, 100, 200, 200, 0);
    device->text(100, 100, u"كوردى");
    device->newPage();
    QVERIFY(!device->endDocument().ok());
  }

  void thePdfPrinterEndsTheListAndCanBeCalledOff() {
    QtPrinterPort port([](std::u16string_view) { return std::optional<std::filesystem::path>(); });
    const std::vector<std::u16string> names = port.printerNames();
    QVERIFY(!names.empty());
    QCOMPARE(toQString(names.back()), toQString(kPdfPrinterName));
    QVERIFY(port.currentPrinter().has_value());
    port.setCurrentPrinter(static_cast<int>(names.size()) - 1);
    QVERIFY(port.openDocument(u"x") == nullptr);
  }

  // The set-up button shows the page set-up, not a print dialog; what is
  // set there is kept for the next documents, on the layouts' A4 portrait.
  void theSetUpIsThePageSetUpAndIsKeptForTheNextDocuments() {
    const QString file = outputFolder() + u"/setup.pdf"_qs;
    QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
    port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
    QString shownKind;
    QTimer::singleShot(0, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      if (shown == nullptr) return;
      shownKind = QString::fromLatin1(shown->metaObject()->className());
      if (qobject_cast<QPageSetupDialog*>(shown) != nullptr) {
        const QList<QDoubleSpinBox*> margins = shown->findChildren<QDoubleSpinBox*>();
        for (QDoubleSpinBox* margin : margins) {
          if (margin->objectName().endsWith(u"Margin"_qs)) margin->setValue(margin->maximum() / 4);
        }
        static_cast<QDialog*>(shown)->accept();
      } else {
        shown->close();
      }
    });
    port.showSetup();
    QCOMPARE(shownKind, u"QPageSetupDialog"_qs);

    for (int document = 0; document < 2; ++document) {
      std::unique_ptr<printing::PageDevice> device = port.openDocument(u"x");
      QVERIFY(device != nullptr);
      const QPageLayout layout = static_cast<QtPageDevice&>(*device).printer().pageLayout();
      QCOMPARE(layout.pageSize().id(), QPageSize::A4);
      QCOMPARE(layout.orientation(), QPageLayout::Portrait);
      QVERIFY2(layout.margins().top() > 0, "the set-up's margins are kept");
      QVERIFY(device->endDocument().ok());
    }
  }

  // A file size limit in a child process that starts as the programs do,
  // which then prints a school: the writes past the limit fail, and so must
  // the document, saying why.
  void aPdfCutShortIsReportedAndLeavesNoFile_data() {
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("existing");
    for (const qint64 limit : {0, 8 * 1024, 20 * 1024}) {
      for (const bool existing : {false, true}) {
        QTest::addRow("%lld bytes%s", limit, existing ? ", over a file" : "") << limit << existing;
      }
    }
  }

  void aPdfCutShortIsReportedAndLeavesNoFile() {
    QFETCH(qint64, limit);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    if (existing) writeText(file, "kept");
    const printing::PrintSnapshot school = testing::fiftyFourClassSchool();

    const int status = testing::runInChild([&] {
      ::signal(SIGXFSZ, SIG_DFL);  // as a new process has it
      ignoreFileSizeLimitSignal();
      const struct rlimit fileSize = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;
      return printedOrWhyNot(printToPdf(school, printing::PrintJobKind::DayTables, file));
    });
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), EFBIG);  // the failure was reported, and why
    QCOMPARE(filesIn(folder.path()), existing ? QStringList{u"ئازادى.pdf"_qs} : QStringList{});
    if (existing) QCOMPARE(readText(file), QByteArray("kept"));
  }

  // A full file system: a small one mounted where only a child process sees
  // it. The child reports what it was told and whether any file is left.
  void aPdfOnAFullDiskSaysSoAndLeavesNoFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    constexpr int kFileLeft = 201;
    const int status = testing::runWithPrivateMounts(
        [&] { return testing::mountSmallFileSystem(toPath(folder.path()), 64 * 1024); },
        [&] {
          const int printed = printedOrWhyNot(
              printToPdf(testing::fiftyFourClassSchool(), printing::PrintJobKind::DayTables, file));
          return filesIn(folder.path()).isEmpty() ? printed : kFileLeft;
        });
    if (skippedForWantOfPrivateMounts(status)) QSKIP("no mounts of its own");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), ENOSPC);
  }

  // Renaming over a file needs only a writable folder; a read-only PDF is
  // kept all the same, and the reason is given (the mode decides, for root
  // too).
  void aReadOnlyPdfIsKeptAndSaysWhy() {
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    writeText(file, "kept");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    const Result<int> printed =
        printToPdf(testing::fiftyFourClassSchool(), printing::PrintJobKind::DayTables, file);
    QVERIFY(!printed);
    QCOMPARE(printed.error().systemError, EACCES);
    QCOMPARE(filesIn(folder.path()), QStringList{u"ئازادى.pdf"_qs});
    QCOMPARE(readText(file), QByteArray("kept"));
  }

  // A PDF is written without a name until it is whole: a job ended half way
  // leaves nothing, however it ends.
  void aPdfJobKilledHalfWayLeavesNothing_data() {
    QTest::addColumn<bool>("bySizeLimit");  // otherwise killed once all is drawn
    QTest::addColumn<bool>("existing");
    for (const bool bySizeLimit : {false, true}) {
      for (const bool existing : {false, true}) {
        QTest::addRow("%s%s", bySizeLimit ? "by the file size limit" : "after drawing",
                      existing ? ", over a file" : "")
            << bySizeLimit << existing;
      }
    }
  }

  void aPdfJobKilledHalfWayLeavesNothing() {
    QFETCH(bool, bySizeLimit);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    if (existing) writeText(file, "kept");
    const int status = testing::runInChild([&] {
      const struct rlimit noCore = {0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (bySizeLimit) {
        ::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit fileSize = {20 * 1024, 20 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
      }
      const auto kill = [] { ::raise(SIGKILL); };
      static_cast<void>(printToPdf(testing::fiftyFourClassSchool(),
                                   printing::PrintJobKind::DayTables, file,
                                   bySizeLimit ? std::function<void()>() : kill));
      return 0;
    });
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), bySizeLimit ? SIGXFSZ : SIGKILL);
    QCOMPARE(filesIn(folder.path()), existing ? QStringList{u"ئازادى.pdf"_qs} : QStringList{});
    if (existing) QCOMPARE(readText(file), QByteArray("kept"));
  }

  // Without /proc a PDF has a temporary name from the start; the left-over of
  // a killed job is removed by the next PDF of that name.
  void theNextPdfOfThatNameRemovesTheLeftOverOfAKilledJob() {
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    const printing::PrintSnapshot school = testing::fiftyFourClassSchool();
    const int status = testing::runWithPrivateMounts(testing::hideProc, [&] {
      static_cast<void>(
          printToPdf(school, printing::PrintJobKind::DayTables, file, [] { ::raise(SIGKILL); }));
      return 0;
    });
    if (skippedForWantOfPrivateMounts(status)) QSKIP("no mounts of its own");
    QVERIFY(WIFSIGNALED(status));
    const QStringList left = filesIn(folder.path());
    QCOMPARE(left.size(), 1);
    QVERIFY2(left[0].startsWith(u'.'), qPrintable(left[0]));

    QVERIFY(printToPdf(school, printing::PrintJobKind::DayTables, file));
    QCOMPARE(filesIn(folder.path()), QStringList{u"ئازادى.pdf"_qs});
  }

  // The file system takes names of up to 255 bytes; the print dialog
  // proposes the school's name, which may be that long in Kurdish letters.
  void aPdfWithANameOfTheLongestLengthIsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("250 bytes, ASCII") << QString(246, u'L') + u".pdf"_qs;
    QTest::newRow("255 bytes, ASCII") << QString(251, u'L') + u".pdf"_qs;
    QTest::newRow("250 bytes, Kurdish") << QString(123, QChar(0x06A9)) + u".pdf"_qs;
  }

  void aPdfWithANameOfTheLongestLengthIsWritten() {
    QFETCH(QString, name);
    QVERIFY(name.toUtf8().size() >= 250);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    const Result<int> printed =
        printToPdf(testing::fiftyFourClassSchool(), printing::PrintJobKind::DayTables, file);
    QVERIFY2(printed, printed ? "" : printed.error().message.c_str());
    QCOMPARE(filesIn(folder.path()), QStringList{name});
    QCOMPARE(pdfFacts(file).pages, printed.value());
  }

  void aWholePdfReplacesTheChosenFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ئازادى.pdf"_qs);
    writeText(file, "kept");
    QVERIFY(printToPdf(testing::fiftyFourClassSchool(), printing::PrintJobKind::DayTables, file));
    QCOMPARE(filesIn(folder.path()), QStringList{u"ئازادى.pdf"_qs});
    QCOMPARE(pdfFacts(file).pages, 2 + 6 + 1);
  }

  void nothingDrawnWritesNoFile() {
    const QString file = outputFolder() + u"/empty.pdf"_qs;
    QFile::remove(file);
    QtPrinterPort port([file](std::u16string_view) { return std::optional(toPath(file)); });
    port.setCurrentPrinter(static_cast<int>(port.printerNames().size()) - 1);
    std::unique_ptr<printing::PageDevice> device = port.openDocument(u"x");
    QVERIFY(device->endDocument().ok());
    QVERIFY(!QFile::exists(file));
  }
};

QTEST_MAIN(QtPageDeviceTest)
#include "qt_page_device_test.moc"
