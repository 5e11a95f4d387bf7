#include "platform/qt_glyph_letters.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLine>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace kelvane {
namespace {

QList<QGlyphRun> withGlyphs(QList<QGlyphRun> runs) {
  runs.removeIf([](const QGlyphRun& run) { return run.glyphIndexes().isEmpty(); });
  return runs;
}

// The same glyphs of the same fonts at the same places: what the characters of one cluster
// each give.
bool sameGlyphs(const QList<QGlyphRun>& a, const QList<QGlyphRun>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const QGlyphRun& x, const QGlyphRun& y) {
                      return x.rawFont() == y.rawFont() && x.glyphIndexes() == y.glyphIndexes() &&
                             x.positions() == y.positions();
                    });
}

// What a glyph drawn for letters stands for in a PDF's text: its letters in the order its run
// draws them, right to left in a right-to-left run. Text extractors put a right-to-left line in
// order by where each character stands, and spread the letters of one glyph across it from left
// to right (poppler would read the one glyph of ڵا as اڵ, and of لا as ال).
std::u16string glyphText(const QString& letters, const QGlyphRun& run) {
  if (!run.flags().testFlag(QGlyphRun::RightToLeft)) return letters.toStdU16String();
  std::u32string characters = letters.toStdU32String();
  std::reverse(characters.begin(), characters.end());
  return QString::fromStdU32String(characters).toStdU16String();
}

}  // namespace

std::vector<LetteredRun> letteredRuns(const QString& text, const QTextLine& line,
                                      const QList<QGlyphRun>& runs) {
  // The letters of glyphs, font by font: the family and its fallbacks, few.
  std::vector<std::pair<QRawFont, std::map<quint32, std::u16string>>> fonts;
  const auto lettersIn = [&fonts](const QRawFont& font) -> std::map<quint32, std::u16string>& {
    for (auto& [known, letters] : fonts) {
      if (known == font) return letters;
    }
    return fonts.emplace_back(font, std::map<quint32, std::u16string>()).second;
  };

  // A character's glyph runs are its whole cluster's, the same for each of its characters.
  QList<QGlyphRun> cluster;
  qsizetype clusterStart = 0;
  const auto letterCluster = [&](qsizetype end) {
    bool first = true;
    for (const QGlyphRun& run : cluster) {
      std::map<quint32, std::u16string>& letters = lettersIn(run.rawFont());
      for (const quint32 glyph : run.glyphIndexes()) {
        std::u16string& known = letters[glyph];
        if (first && known.empty()) {
          known = glyphText(text.mid(clusterStart, end - clusterStart), run);
        }
        first = false;
      }
    }
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    QList<QGlyphRun> glyphs = withGlyphs(line.glyphRuns(static_cast<int>(i), 1));
    if (i > 0 && sameGlyphs(glyphs, cluster)) continue;
    letterCluster(i);
    cluster = std::move(glyphs);
    clusterStart = i;
  }
  letterCluster(text.size());

  std::vector<LetteredRun> lettered;
  lettered.reserve(static_cast<std::size_t>(runs.size()));
  for (const QGlyphRun& run : runs) {
    std::map<quint32, std::u16string>& letters = lettersIn(run.rawFont());
    LetteredRun& glyphs = lettered.emplace_back();
    for (const quint32 glyph : run.glyphIndexes()) glyphs.push_back({glyph, letters[glyph]});
  }
  return lettered;
}

}  // namespace kelvane
