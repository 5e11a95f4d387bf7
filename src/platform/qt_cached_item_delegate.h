#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace kelvane {

// For lists of text items: draws each item that is neither selected nor
// focused as the standard delegate does, once, and thereafter the picture it
// drew. Laying out and shaping the items' texts cost the row list about
// 0.7 ms a repaint, several times a second while an arrangement runs. An item
// is drawn anew when anything it is drawn from changes (its text, size, state,
// colours or font). Items are drawn onto the list's base colour, so the list
// must fill its background with it, as a list view does.
class CachedItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  mutable QCache<QString, QImage> m_pictures{4 * 1024 * 1024};  // cost in bytes
};

}  // namespace kelvane
