/*
 * Tests withGlyphLetters, which takes a PDF's bytes with the lettered runs drawn into it and
 * returns either rewritten bytes or nothing. drawnPdf paints three texts run by run through
 * QPdfWriter and collects the LetteredRun of each painted run. objectsOf splits a PDF into
 * numbered objects through its cross-reference table, and pdftotext reads the text back with the
 * external tool. The first test compares objects before and after the rewrite and checks the
 * extracted words. The data-driven test spoils the bytes or the runs and expects no result.
 */
#include <QBuffer>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_glyph_letters.h"
#include "platform/qt_pdf_text_layer.h"

using namespace kelvane;

namespace {

// The runs are kept in painting order and are always handed to withGlyphLetters together with the
// bytes they were drawn into.
struct DrawnPdf {
  std::string bytes;
  std::vector<LetteredRun> runs;
};

// Two pages of texts drawn as the page device draws them, run by run, in an
// Arabic font and the Latin one it falls back to.
DrawnPdf drawnPdf() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  DrawnPdf drawn;
  {
    // The painter and the writer are destroyed at the end of this block, painter first, which
    // finishes the PDF, so the buffer is complete only when it is read below.
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QFont font;
    // The Arabic family comes first, and DejaVu Sans supplies the glyphs it lacks, such as the
    // digits and Latin letters, so the PDF embeds two fonts.
    font.setFamilies({u"Noto Sans Arabic UI"_qs, u"DejaVu Sans"_qs});
    font.setPointSizeF(12);
    int y = 300;
    for (const QString& text : {u"ئاڵان [4]"_qs, u"هێمن گەلاوێژ"_qs, u"کۆمەڵایەتی (A)"_qs}) {
      // The layout is made on the writer's device so that its glyph positions match the PDF's
      // resolution.
      QTextLayout layout(text, font, &writer);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = line.glyphRuns();
      // letteredRuns gives one entry per glyph run, so index i pairs with runs[i].
      std::vector<LetteredRun> lettered = letteredRuns(text, line, runs);
      for (qsizetype i = 0; i < runs.size(); ++i) {
        // Empty runs are neither painted nor kept, so drawn.runs matches the painted runs one for
        // one.
        if (runs[i].glyphIndexes().isEmpty()) continue;
        painter.drawGlyphRun(QPointF(300, y), runs[i]);
        drawn.runs.push_back(std::move(lettered[static_cast<std::size_t>(i)]));
      }
      y += 400;
      // Only the first text gets a page of its own, and the other two share the second page.
      if (text.startsWith(u'ئ')) writer.newPage();
    }
  }
  drawn.bytes = buffer.data().toStdString();
  return drawn;
}

// The objects of a PDF by number, as its cross-reference table finds them;
// none when an entry does not point at its object.
std::map<int, std::string> objectsOf(const std::string& pdf) {
  const QByteArray bytes = QByteArray::fromStdString(pdf);
  // Only the last 40 bytes are searched, where the startxref offset sits just before the end
  // marker.
  const QRegularExpressionMatch start =
      QRegularExpression(u"startxref\\n(\\d+)"_qs).match(QString::fromLatin1(bytes.right(40)));
  if (!start.hasMatch()) return {};
  const qsizetype table = start.captured(1).toLongLong();
  // The table must start exactly at that offset, with section 0 starting right after the 7 bytes
  // of "xref\n0 ".
  if (!bytes.mid(table).startsWith("xref\n0 ")) return {};
  const qsizetype countEnd = bytes.indexOf('\n', table + 7);
  // The entry count runs from past those 7 bytes up to the newline.
  const int count = bytes.mid(table + 7, countEnd - table - 7).toInt();
  std::vector<qsizetype> offsets;
  for (int number = 0; number < count; ++number) {
    // Each entry takes 20 bytes, and its first 10 digits are the offset, so object 3's offset
    // starts at countEnd + 61.
    offsets.push_back(bytes.mid(countEnd + 1 + number * 20, 10).toLongLong());
  }
  std::map<int, std::string> objects;
  for (int number = 1; number < count; ++number) {
    const qsizetype at = offsets[static_cast<std::size_t>(number)];
    // An offset of 0 marks an unused entry, which is skipped rather than checked.
    if (at == 0) continue;
    const QByteArray head = QByteArray::number(number) + " 0 obj\n";
    // A single entry that does not land on its "N 0 obj" header empties the whole map.
    if (!bytes.mid(at).startsWith(head)) return {};
    const qsizetype end = bytes.indexOf("endobj\n", at);
    // The object's text runs from its header up to, but not including, "endobj".
    objects[number] = bytes.mid(at, end - at).toStdString();
  }
  return objects;
}

// The PDF is written to a temporary folder that is removed on return, and "-" sends the text to
// standard output. A file that cannot be opened yields an empty string.
QString pdftotext(const std::string& pdf) {
  QTemporaryDir folder;
  QFile file(folder.filePath(u"text.pdf"_qs));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QByteArray::fromStdString(pdf));
  file.close();
  QProcess process;
  process.start(u"pdftotext"_qs, {file.fileName(), u"-"_qs});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

using Spoil = std::function<void(DrawnPdf&)>;

// The run of the most glyphs.
LetteredRun& longestRun(DrawnPdf& pdf) {
  // Of equally long runs the first is returned. The runs must not be empty.
  return *std::max_element(
      pdf.runs.begin(), pdf.runs.end(),
      [](const LetteredRun& a, const LetteredRun& b) { return a.size() < b.size(); });
}

}  // namespace

// Registering the type lets QTest::addColumn and QFETCH carry a Spoil.
Q_DECLARE_METATYPE(Spoil)

class QtPdfTextLayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Every object stays as Qt wrote it but the fonts' ToUnicode maps, and
  // the cross-reference table finds each at its new place.
  void theFontsLetterMapsAreAllThatChanges() {
    const DrawnPdf drawn = drawnPdf();
    // The bytes as Qt wrote them extract to this fixed text, which shows the words below come from
    // the rewrite.
    QVERIFY(pdftotext(drawn.bytes).contains(u"ﺋﺎ ﺎن"_qs));
    const std::optional<std::string> lettered = withGlyphLetters(drawn.bytes, drawn.runs);
    QVERIFY(lettered.has_value());

    const std::map<int, std::string> before = objectsOf(drawn.bytes);
    const std::map<int, std::string> after = objectsOf(*lettered);
    // Requiring more than 20 objects rules out a failed parse, whose empty maps would make every
    // comparison below pass.
    QVERIFY(before.size() > 20);
    QCOMPARE(after.size(), before.size());
    int maps = 0;
    for (const auto& [number, object] : before) {
      // Objects naming the identity CMap are the ToUnicode maps, the only ones allowed to differ.
      if (object.find("/CMapName /Adobe-Identity-UCS") != std::string::npos) {
        ++maps;
        continue;
      }
      QVERIFY2(after.at(number) == object, qPrintable(QString::number(number)));
    }
    // One map for each of the two embedded fonts.
    QCOMPARE(maps, 2);

    const QString text = pdftotext(*lettered);
    // Only the words are looked for, not the bracketed digit or the Latin letter.
    for (const QString& word : {u"ئاڵان"_qs, u"هێمن"_qs, u"گەلاوێژ"_qs, u"کۆمەڵایەتی"_qs}) {
      QVERIFY2(text.contains(word), qPrintable(word + u" in\n"_qs + text));
    }
  }

  void aPdfThatDoesNotMatchItsRunsIsLeftAsItIs_data() {
    QTest::addColumn<Spoil>("spoil");
    QTest::newRow("no runs") << Spoil([](DrawnPdf& pdf) { pdf.runs.clear(); });
    QTest::newRow("a run missing") << Spoil([](DrawnPdf& pdf) { pdf.runs.pop_back(); });
    QTest::newRow("a run too many") << Spoil([](DrawnPdf& pdf) {
      // A made-up extra run holding one glyph with a space as its letters.
      pdf.runs.push_back({{3, u" "}});
    });
    QTest::newRow("a glyph missing") << Spoil([](DrawnPdf& pdf) { longestRun(pdf).pop_back(); });
    QTest::newRow("a glyph drawn twice") << Spoil([](DrawnPdf& pdf) {
      LetteredRun& run = longestRun(pdf);
      // The second glyph of the longest run gets the first glyph's id.
      run[1].glyph = run[0].glyph;
    });
    QTest::newRow("cut short") << Spoil(
        [](DrawnPdf& pdf) { pdf.bytes.resize(pdf.bytes.size() - 7); });
    QTest::newRow("a table entry moved") << Spoil([](DrawnPdf& pdf) {
      const std::size_t table = pdf.bytes.rfind("xref\n0 ");
      const std::size_t entry = pdf.bytes.find(" 00000 n", table);
      // The digit before the first in-use entry's generation field is switched between 8 and 9, so
      // that entry's offset no longer points at its object.
      pdf.bytes[entry - 1] = pdf.bytes[entry - 1] == '9' ? '8' : '9';
    });
    // A header and an end marker with no objects or table between them.
    QTest::newRow("not a PDF") << Spoil([](DrawnPdf& pdf) { pdf.bytes = "%PDF-1.4\n%%EOF\n"; });
  }

  // A PDF is rewritten only when it is exactly as Qt's writer lays it out
  // and its text is the runs drawn.
  void aPdfThatDoesNotMatchItsRunsIsLeftAsItIs() {
    QFETCH(Spoil, spoil);
    // Each row spoils a fresh drawing.
    DrawnPdf drawn = drawnPdf();
    // The unspoiled drawing is rewritten, so a failure after the spoil comes from the spoil alone.
    QVERIFY(withGlyphLetters(drawn.bytes, drawn.runs).has_value());
    spoil(drawn);
    QVERIFY(!withGlyphLetters(drawn.bytes, drawn.runs).has_value());
  }
};

QTEST_MAIN(QtPdfTextLayerTest)
#include "qt_pdf_text_layer_test.moc"
