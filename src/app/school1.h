#pragma once

#include <QWidget>

#include <functional>

#include <optional>

#include "common/observer.h"

class QLabel;

namespace kelvane {
class MessageBoxes;
}
namespace kelvane::grid {
class GridLayout;
class GridScroll;
class TimetableGrid;
}  // namespace kelvane::grid
namespace kelvane::grid::ui {
class CellEditor;
class GridView;
class RowStatusListView;
}  // namespace kelvane::grid::ui
namespace kelvane::mainwindow {
class ExitCommand;
class MainWindowRecount;
class MainWindowSetup;
}  // namespace kelvane::mainwindow
namespace kelvane::reg {
class TeacherRegister;
}
namespace kelvane::options {
class DocumentPlace;
}

namespace kelvane {

// The recount's state the main window shows and the cells it lets the user
// type into. Nothing here is owned.
struct School1Recount {
  mainwindow::MainWindowRecount& recount;
  grid::TimetableGrid& grid;  // written by typing into the cells
  const reg::TeacherRegister& teacherRegister;
  MessageBoxes& messageBoxes;
};

struct School1Layout {
  const grid::GridLayout& layout;
  grid::GridScroll& scroll;
};

// What the main window draws and whom it tells. Nothing here is owned; all
// of it must outlive the window.
struct School1Model {
  mainwindow::MainWindowSetup& setup;
  const options::DocumentPlace& place;
  const grid::TimetableGrid& grid;
  mainwindow::ExitCommand& exitCommand;
  // Without it the window shows the grid alone and takes no typing.
  std::optional<School1Recount> recount = std::nullopt;
  // The school's layout of the grid; without it the view keeps a layout of
  // its own for all grades and six sections.
  std::optional<School1Layout> layout = std::nullopt;
  // The register command (`Command2`); shown once the start-up says so.
  std::function<void()> openRegister = {};
};

// The main window: a borderless frame whose title bar is drawn from labels,
// hosting the grid view. It draws the set-up's state: disabled with a busy
// pointer until the set-up calls it usable, its place on the screen, the
// document caption and the heading line; with the recount, the row list, the
// totals labels and the please-wait box beside the grid, whose cells then take
// typing. `Label14` runs the exit command; closing the window another way
// takes the close path of the same command.
class School1 : public QWidget {
  Q_OBJECT
 public:
  explicit School1(const School1Model& model, QWidget* parent = nullptr);
  ~School1() override;

  QWidget* gridArea() const { return m_gridArea; }
  // The start-up shows the register command once the main window is up.
  void showRegisterCommand();
  grid::ui::GridView* gridView() const { return m_gridView; }
  grid::ui::RowStatusListView* rowStatusList() const { return m_rowList; }
  grid::ui::CellEditor* cellEditor() const { return m_cellEditor; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildFrame();
  void showState();
  void showGeometry();
  void showDocumentCaption();
  void reportPlace();
  void buildRecountPanel(const School1Recount& recount);
  void showStatus();

  School1Model m_model;
  QLabel* m_label2 = nullptr;  // the document caption, also the drag bar
  QLabel* m_label4 = nullptr;  // the window caption, shown in place of a title bar
  QLabel* m_label14 = nullptr;
  QLabel* m_command2 = nullptr;  // the register command  // "X": the exit command
  QLabel* m_label19 = nullptr;   // "0": minimise
  QLabel* m_l1 = nullptr;        // the heading line
  QWidget* m_gridArea = nullptr;
  grid::ui::GridView* m_gridView = nullptr;
  grid::ui::RowStatusListView* m_rowList = nullptr;  // `List1`
  grid::ui::CellEditor* m_cellEditor = nullptr;
  QLabel* m_label21 = nullptr;  // lessons placed
  QLabel* m_label32 = nullptr;  // the totals line
  QLabel* m_label48 = nullptr;  // lessons still to place
  QLabel* m_p12 = nullptr;      // the please-wait box
  bool m_applyingGeometry = false;
  ScopedConnection m_stateConnection;
  ScopedConnection m_placeConnection;
  ScopedConnection m_statusConnection;
};

}  // namespace kelvane
