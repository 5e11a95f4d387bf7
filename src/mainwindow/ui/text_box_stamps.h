#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace kelvane::mainwindow::ui {

// How one box of the grid is drawn: filled with one colour, maybe framed by
// a one-pixel line just inside its edge, and one text drawn into a part of it.
struct TextBoxLook {
  QSize size;
  QColor back;
  std::optional<QColor> frame;
  QColor pen;
  const QFont* font = nullptr;
  double points = 0;  // the font's size in this box
  int flags = 0;      // as QPainter::drawText takes them
  QRect textRect;     // from the box's top left
};

// Draws text boxes as fillRect, drawRect and drawText would, from pictures of
// the boxes made once per look and text: shaping a text costs far more than
// copying its pixels, and a school has few distinct texts. A text whose ink
// leaves its box is drawn afresh each time, so every pixel stays the same.
class TextBoxStamps {
 public:
  // The box at topLeft; the text is stored in the letter-shape fonts' shapes.
  void draw(QPainter& painter, QPoint topLeft, const TextBoxLook& look, std::u16string_view text);
  // Everything draw() may change, from the box's top left: the box, and the
  // text's ink where it leaves the box.
  QRect extent(QPainter& painter, const TextBoxLook& look, std::u16string_view text);

 private:
  struct Key {
    std::u16string text;
    QSize size;
    QRgb back;
    QRgb frame;
    bool framed;
    QRgb pen;
    const QFont* font;
    double points;
    int flags;
    QRect textRect;
    QImage::Format format;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Stamp {
    QString text;
    QFont font;
    QImage image;  // null when the ink leaves the box
    QRect extent;
  };

  const Stamp& stamp(QPainter& painter, const TextBoxLook& look, std::u16string_view text);
  static void paint(QPainter& painter, const QRect& box, const TextBoxLook& look,
                    const Stamp& stamp);

  std::unordered_map<Key, Stamp, KeyHash> m_stamps;
};

}  // namespace kelvane::mainwindow::ui
