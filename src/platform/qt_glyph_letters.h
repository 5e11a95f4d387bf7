#pragma once

#include <QList>

#include <vector>

#include "platform/qt_pdf_text_layer.h"

class QGlyphRun;
class QString;
class QTextLine;

namespace kelvane {

// The letters each glyph of runs stands for; runs are the glyph runs of line,
// the one line of a layout of text. Shaping turns a cluster of letters into
// its glyphs: a cluster's one glyph stands for all its letters (both of a
// ligature), and where a cluster has several glyphs the first stands for them
// and the others for none. A glyph drawn for other letters elsewhere in the
// line keeps the first letters found for it.
std::vector<LetteredRun> letteredRuns(const QString& text, const QTextLine& line,
                                      const QList<QGlyphRun>& runs);

}  // namespace kelvane
