#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

namespace kelvane::mainwindow::ui {

// The words of the please-wait box, as the letter-shape fonts spell them.
inline constexpr std::u16string_view kPleaseWaitWords = u" تكايه چاوهروانبه ";

// Where the parts of the please-wait picture stand in a picture of the given
// size: an hourglass at the right, where a right-to-left line begins, and the
// words in real Kurdish letters in the room beside it, in a font made small
// enough to fit that room.
struct PleaseWaitLayout {
  QRect glass;
  QRect words;
  QFont font;
  QString text;
};
PleaseWaitLayout pleaseWaitLayout(const QSize& size);

// `Image10`, the picture of the please-wait box `P12`, of our own drawing: a
// light card with a frame, the hourglass and the words.
QPixmap pleaseWaitPicture(const QSize& size);

}  // namespace kelvane::mainwindow::ui
