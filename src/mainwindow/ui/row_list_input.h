#pragma once

#include <QObject>

#include "mainwindow/fwd.h"

class QListView;

namespace kelvane::mainwindow::ui {

// Forwards the mouse and the arrow keys on the row list to its picking: a
// press on an item picks it (its click runs even when it was picked
// already), a release tints the row's class-section, the up and down keys
// tint it on their release, and a double-click on an item places the row's
// lesson. The list, picking and placement must outlive it; it is a child of
// the list.
class RowListInput : public QObject {
  Q_OBJECT
 public:
  RowListInput(QListView& list, RowListPicking& picking, HandPlacement& placement);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListView& m_list;
  RowListPicking& m_picking;
  HandPlacement& m_placement;
};

}  // namespace kelvane::mainwindow::ui
