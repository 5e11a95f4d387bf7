#pragma once

#include <QObject>

#include <optional>

#include "grid/cell_index.h"
#include "mainwindow/cell_picking.h"

namespace kelvane::mainwindow::ui {

class CellEditor;
class GridView;

// Forwards the mouse on the grid's cells to cell picking: a click on a
// cell's lesson box or teacher label picks the cell, a release with any
// button runs the release, and the focus the release asks for goes to the
// cell editor. Watches the view's viewport and the editor's line edit, which
// stands over the picked cell's box. The view, editor and picking must
// outlive it; it is a child of the view.
class CellPickInput : public QObject {
  Q_OBJECT
 public:
  CellPickInput(GridView& view, CellEditor& editor, CellPicking& picking);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Place {
    grid::CellIndex cell;
    CellControl control = CellControl::LessonBox;
    friend bool operator==(const Place&, const Place&) = default;
  };
  std::optional<Place> placeAt(QPoint viewportPoint) const;
  void pressed(std::optional<Place> place, Qt::MouseButton button);
  void released(std::optional<Place> place, Qt::MouseButton button);

  GridView& m_view;
  CellEditor& m_editor;
  CellPicking& m_picking;
  std::optional<Place> m_pressed;
};

}  // namespace kelvane::mainwindow::ui
