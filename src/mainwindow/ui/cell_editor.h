#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/fwd.h"
#include "register/fwd.h"

class QLineEdit;

namespace kelvane {
class KurdishTextInput;
class MessageBoxes;
}  // namespace kelvane

namespace kelvane::mainwindow::ui {

class GridView;

// Typing into the grid's cells: clicking a cell opens a line edit over it,
// showing the cell's text with the real Kurdish letters. A key-down is
// cancelled (the scroll keys scroll the sheet), so the moving keys and Delete
// change nothing. Whatever enters the cell, by key, input method, paste,
// middle button, drop or context menu, goes first past the cell's own rules
// (the message while the register is empty, nothing into a blocked cell),
// then through the text pipeline; each change of the stored text is written
// at once through the grid's single write path, which runs the cell-change
// handling. Focus selects the whole text, leaving it drops the selection. The
// view, grid, register and message boxes must outlive the editor.
class CellEditor : public QObject {
  Q_OBJECT
 public:
  CellEditor(GridView& view, grid::TimetableGrid& grid, const reg::TeacherRegister& teacherRegister,
             MessageBoxes& messageBoxes);
  ~CellEditor() override;

  // Puts the line edit over the cell, showing its text, and focuses it.
  void open(grid::CellIndex cell);
  void close();
  // Selects the whole text, as focus does.
  void selectText();
  std::optional<grid::CellIndex> cell() const { return m_cell; }
  QLineEdit* lineEdit() const { return m_edit; }

  // Runs for every key the cell is given, and for every other way text comes
  // to it, before its rules (the hand tools hide their confirmation popup
  // here).
  std::function<void()> onKey;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<grid::CellIndex> hitTest(QPoint viewportPoint) const;
  bool admitsEntry();
  void place();
  void showCell();
  void writeText();

  GridView& m_view;
  grid::TimetableGrid& m_grid;
  const reg::TeacherRegister& m_register;
  MessageBoxes& m_messageBoxes;
  QLineEdit* m_edit;                    // a child of the view's viewport
  KurdishTextInput* m_input = nullptr;  // owned by m_edit
  std::optional<grid::CellIndex> m_cell;
  ScopedConnection m_gridConnection;
};

}  // namespace kelvane::mainwindow::ui
