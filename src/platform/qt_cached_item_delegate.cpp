/*
 * Caches a picture of each unselected, unfocused list item and draws that picture on later paints.
 * The picture is keyed by everything that shapes the item's drawing. Pictures are drawn at the
 * origin into an image of the painter's format, filled with the base colour, and kept in a QCache
 * bounded by bytes. Selected or focused items, painters without a usable format, and pictures too
 * large for the cache are drawn directly.
 */
#include "platform/qt_cached_item_delegate.h"

#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <memory>
#include <optional>

#include "platform/qt_drawing.h"

namespace kelvane {
namespace {

// Every option field that changes the drawing goes into the key, with the text last after a
// newline, so items that differ in any of them get separate pictures.
QString pictureKey(const QStyleOptionViewItem& option, QImage::Format format) {
  QString key;
  QTextStream out(&key);
  out << option.rect.width() << 'x' << option.rect.height() << ' ' << format << ' '
      << static_cast<int>(option.state) << ' ' << option.direction << ' '
      << static_cast<int>(option.features) << ' ' << option.viewItemPosition << ' '
      << option.displayAlignment << ' ' << option.textElideMode << ' ' << option.font.key() << ' '
      << option.backgroundBrush.color().rgba() << ' ' << option.backgroundBrush.style();
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Highlight,
                                         QPalette::HighlightedText, QPalette::Window}) {
    out << ' ' << option.palette.color(role).rgba();
  }
  out << '\n' << option.text;
  return key;
}

}  // namespace

void CachedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  const std::optional<QImage::Format> format = pictureFormatFor(*painter);
  // A selected item's highlight and the focus frame round differently a row
  // lower, so they are drawn where they stand; few items have them.
  if (!format || option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  // The key uses the option as initStyleOption fills it from the index, so the item's text and
  // font are part of it.
  initStyleOption(&item, index);
  const QString key = pictureKey(item, *format);
  QImage* picture = m_pictures.object(key);
  if (picture == nullptr) {
    auto drawn = std::make_unique<QImage>(item.rect.size(), *format);
    drawn->fill(option.palette.color(QPalette::Base));
    QPainter itemPainter(drawn.get());
    // paint fills the option from the index itself, so the unfilled option is passed with only its
    // rect moved to the image's origin.
    QStyleOptionViewItem atOrigin = option;
    atOrigin.rect.moveTo(0, 0);
    QStyledItemDelegate::paint(&itemPainter, atOrigin, index);
    itemPainter.end();
    const auto bytes = static_cast<qsizetype>(drawn->sizeInBytes());
    picture = drawn.get();
    // When the insert fails, QCache has already deleted the image, so picture must not be drawn;
    // the item is drawn directly instead.
    if (!m_pictures.insert(key, drawn.release(), bytes)) {
      // Larger than the whole cache: drawn straight.
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
  }
  painter->drawImage(option.rect.topLeft(), *picture);
}

}  // namespace kelvane
