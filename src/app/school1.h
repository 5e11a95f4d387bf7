#pragma once

#include <QWidget>

#include "common/observer.h"

class QLabel;

namespace kelvane::grid {
class TimetableGrid;
}
namespace kelvane::grid::ui {
class GridView;
}
namespace kelvane::options {
class DocumentPlace;
}
namespace kelvane::startup {
class ExitCommand;
class MainWindowSetup;
}  // namespace kelvane::startup

namespace kelvane {

// What the main window draws and whom it tells. Nothing here is owned; all
// of it must outlive the window.
struct School1Model {
  startup::MainWindowSetup& setup;
  const options::DocumentPlace& place;
  const grid::TimetableGrid& grid;
  startup::ExitCommand& exitCommand;
};

// The main window: a borderless frame whose title bar is drawn from labels,
// hosting the grid view. It draws the set-up's state: disabled with a busy
// pointer until the set-up calls it usable, its place on the screen, the
// document caption and the heading line. `Label14` runs the exit command;
// closing the window another way takes the close path of the same command.
class School1 : public QWidget {
  Q_OBJECT
 public:
  explicit School1(const School1Model& model, QWidget* parent = nullptr);
  ~School1() override;

  QWidget* gridArea() const { return m_gridArea; }
  grid::ui::GridView* gridView() const { return m_gridView; }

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

  School1Model m_model;
  QLabel* m_label2 = nullptr;   // the document caption, also the drag bar
  QLabel* m_label4 = nullptr;   // the window caption, shown in place of a title bar
  QLabel* m_label14 = nullptr;  // "X": the exit command
  QLabel* m_label19 = nullptr;  // "0": minimise
  QLabel* m_l1 = nullptr;       // the heading line
  QWidget* m_gridArea = nullptr;
  grid::ui::GridView* m_gridView = nullptr;
  bool m_applyingGeometry = false;
  ScopedConnection m_stateConnection;
  ScopedConnection m_placeConnection;
};

}  // namespace kelvane
