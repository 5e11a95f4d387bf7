#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

namespace kelvane::testing {

// Where two pieces of a text stand when it is laid out as one line of a right-to-left view:
// true when the first stands left of the second. Each piece is found by the cursor place
// after its first character, inside the piece.
inline bool standsLeftOf(const QString& text, qsizetype first, qsizetype second,
                         const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return line.cursorToX(static_cast<int>(first + 1)) < line.cursorToX(static_cast<int>(second + 1));
}

}  // namespace kelvane::testing
