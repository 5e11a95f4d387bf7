/*
 * Filters the events of a row list and its viewport and forwards them to the picking and placement
 * objects. On the viewport, a left press on an item picks it, and every press is then reported; a
 * release is reported; and a left double-click on an item places its lesson. On the list itself,
 * the releases of the up and down keys are passed on with the grid's key codes. Only double-clicks
 * are kept from the list's own handling.
 */
#include "mainwindow/ui/row_list_input.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

#include "grid/grid_scroll.h"
#include "mainwindow/hand_placement.h"
#include "mainwindow/row_list_picking.h"

namespace kelvane::mainwindow::ui {

RowListInput::RowListInput(QListView& list, RowListPicking& picking, HandPlacement& placement)
    : QObject(&list), m_list(list), m_picking(picking), m_placement(placement) {
  // Both filters are needed: mouse events go to the viewport, and key events go to the list.
  list.viewport()->installEventFilter(this);
  list.installEventFilter(this);
}

bool RowListInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_list.viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex item = m_list.indexAt(mouse->position().toPoint());
        // Picking comes before List1MouseDown. A press on empty space, or with another button,
        // only reports the press.
        if (mouse->button() == Qt::LeftButton && item.isValid()) m_picking.clickItem(item.row());
        m_picking.List1MouseDown();
        break;
      }
      case QEvent::MouseButtonRelease:
        m_picking.List1MouseUp();
        break;
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex item = m_list.indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item.isValid()) {
          // The first click of the pair has picked the item; a double-click
          // that comes alone picks it now.
          if (m_list.currentIndex() != item) m_picking.clickItem(item.row());
          m_placement.List1DblClick();
        }
        // The view would otherwise take it as a second press.
        return true;
      }
      default:
        break;
    }
    return false;
  }
  // Key presses pass through to the list untouched; only the release of Up or Down is forwarded.
  if (watched == &m_list && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down) m_picking.List1KeyUp(grid::kKeyDown);
    if (key->key() == Qt::Key_Up) m_picking.List1KeyUp(grid::kKeyUp);
  }
  return false;
}

}  // namespace kelvane::mainwindow::ui
