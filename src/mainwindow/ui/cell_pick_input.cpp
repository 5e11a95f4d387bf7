/*
 * Turns mouse presses and releases on the grid view's viewport and on the cell editor's line edit
 * into cell picking calls. A left press remembers the cell and control it landed on; a release
 * first reports itself to picking, then a click if it lands where the left press did, and finally
 * sends the editor to the cell picking asks to focus. The filter never swallows an event, so the
 * view and the editor still get every one.
 */
#include "mainwindow/ui/cell_pick_input.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "mainwindow/ui/cell_editor.h"
#include "mainwindow/ui/grid_view.h"

namespace kelvane::mainwindow::ui {

CellPickInput::CellPickInput(GridView& view, CellEditor& editor, CellPicking& picking)
    : QObject(&view), m_view(view), m_editor(editor), m_picking(picking) {
  // Installed after the editor's own filters, so this one sees each event first.
  view.viewport()->installEventFilter(this);
  editor.lineEdit()->installEventFilter(this);
}

// A point inside the cell's box rect is the lesson box, anywhere else in the cell the teacher
// label; a point outside every cell gives no place.
std::optional<CellPickInput::Place> CellPickInput::placeAt(QPoint viewportPoint) const {
  const auto cell = m_view.cellAt(viewportPoint);
  if (!cell) return std::nullopt;
  const bool onBox = m_view.cellRect(*cell).contains(viewportPoint);
  return Place{*cell, onBox ? CellControl::LessonBox : CellControl::TeacherLabel};
}

void CellPickInput::pressed(std::optional<Place> place, Qt::MouseButton button) {
  // Only a left press is remembered, so a right press between a left press and its release clears
  // it and the release makes no click.
  m_pressed = button == Qt::LeftButton ? place : std::nullopt;
}

void CellPickInput::released(std::optional<Place> place, Qt::MouseButton button) {
  // Press and release must match in cell and control: a press on cell 3's box released over cell
  // 3's teacher label is no click.
  const bool clicked = button == Qt::LeftButton && place && m_pressed == place;
  m_pressed.reset();
  if (!place) return;
  // The release runs before the click, as the controls' own events come:
  // the release's row selection hides the swap popup, which the click may
  // then show.
  const std::optional<CellFocus> focus = m_picking.CellMouseUp(place->cell, place->control);
  if (clicked) m_picking.CellClick(place->cell);
  if (!focus) return;
  // The editor already on that cell is only focused again, keeping its text and caret; open would
  // show the cell's text again and select all of it.
  if (m_editor.cell() != focus->cell) {
    m_editor.open(focus->cell);
  } else {
    m_editor.lineEdit()->setFocus(Qt::MouseFocusReason);
  }
  if (focus->selectText) m_editor.selectText();
}

bool CellPickInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  std::optional<Place> place;
  if (watched == m_view.viewport()) {
    place = placeAt(mouse->position().toPoint());
  } else if (watched == m_editor.lineEdit() && m_editor.cell()) {
    place = Place{*m_editor.cell(), CellControl::LessonBox};
  } else {
    return false;
  }
  // A double-click counts as a press, so its release can still make a click.
  if (type == QEvent::MouseButtonRelease) {
    released(place, mouse->button());
  } else {
    pressed(place, mouse->button());
  }
  return false;
}

}  // namespace kelvane::mainwindow::ui
