#pragma once

#include <QFont>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/fwd.h"
#include "common/observer.h"
#include "grid/fwd.h"
#include "mainwindow/chrome_looks.h"
#include "mainwindow/fwd.h"
#include "options/fwd.h"
#include "register/fwd.h"

class QCheckBox;
class QLabel;

namespace kelvane::mainwindow::ui {

class CellEditor;
class GridView;
class HeaderDatesView;
class OptionCaptionsView;
class HandPlacementPanel;
class RearrangementBoxView;
class RowStatusListView;
class SwapPanelView;
class SwapPopupView;

// The commands of the main window that open the other windows; the program
// implements them.
class MainWindowCommands {
 public:
  virtual ~MainWindowCommands() = default;
  // The register command (`Command2`); shown once the start-up says so.
  virtual void openRegister() = 0;
  // The options command (`Label7`); returns when the options window closed.
  virtual void openOptions() = 0;
  // The print command (`Command1`); returns when the print dialog closed.
  virtual void openPrint() = 0;
};

// What the main window draws and whom it tells. Nothing here is owned; all
// of it must outlive the window.
struct MainWindowViewParts {
  MainWindow& mainWindow;
  const options::DocumentPlace& place;
  // Written by typing into the cells.
  grid::TimetableGrid& grid;
  const reg::TeacherRegister& teacherRegister;
  MessageBoxes& messageBoxes;
  MainWindowCommands& commands;
};

// The main window: a borderless frame whose title bar is drawn from labels,
// hosting the grid view. It draws the main window's core: disabled with a busy
// pointer until the set-up calls it usable, its place on the screen, the
// document caption, the header with the dates, the tool panel with the
// commands and the heading line (shown by `Check2`, which also sizes the
// grid's viewport), the row list with `Label35`, the totals labels, the
// option captions under the grid and the please-wait box; the grid's cells
// take typing. `Label14` runs the exit command; closing the window another
// way takes the close path of the same command. The chrome's labels and the
// areas around them forward the mouse to the core's `ChromeLooks`; the about
// tab `Lab_1` opens the menu `Picture9`, whose entries open the about box
// `Form5` and the web page.
class School1 : public QWidget, private ChromeWindowActions {
  Q_OBJECT
 public:
  explicit School1(const MainWindowViewParts& parts, QWidget* parent = nullptr);
  ~School1() override;

  QWidget* gridArea() const { return m_gridArea; }
  // The start-up shows the register command once the main window is up.
  void showRegisterCommand();
  GridView* gridView() const { return m_gridView; }
  RowStatusListView* rowStatusList() const { return m_rowList; }
  CellEditor* cellEditor() const { return m_cellEditor; }
  HeaderDatesView* headerDates() const { return m_headerDates; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildFrame();
  void buildToolPanel();
  void buildRecountPanel();
  void buildAboutMenu();
  void watchMouseAreas();
  void gridMouseMove(QPoint point);
  void gridMousePress(QPoint point);
  void showAboutMenu();
  // ChromeWindowActions
  void showAboutBox() override;
  void openWebPage() override;
  void buildSwapTool();
  void showRearrangementLock();
  void showWindowState();
  void showGeometry();
  void showToolPanel();
  void showHeadingLine();
  void showDocumentCaption();
  void showStatus();
  void showInstructionBox();
  void reportPlace();

  MainWindowViewParts m_parts;
  QLabel* m_label2 = nullptr;     // the document caption, also the drag bar
  QLabel* m_label14 = nullptr;    // "X": the exit command
  QLabel* m_label19 = nullptr;    // "0": minimise
  QCheckBox* m_check2 = nullptr;  // the tool panel switch
  HeaderDatesView* m_headerDates = nullptr;
  QWidget* m_picture10 = nullptr;  // the tool panel
  QWidget* m_picture7 = nullptr;   // its commands
  QLabel* m_command2 = nullptr;    // the register command
  QLabel* m_label7 = nullptr;      // the options command
  QLabel* m_command1 = nullptr;    // the print command
  QWidget* m_picture5 = nullptr;   // the heading line's frame
  QLabel* m_l1 = nullptr;          // the heading line
  // What the heading line was last laid out for.
  struct ShownHeading {
    std::u16string line;
    QFont font;
  };
  std::optional<ShownHeading> m_shownHeading;
  QWidget* m_gridArea = nullptr;  // `Picture12` with `VScroll1`
  GridView* m_gridView = nullptr;
  RowStatusListView* m_rowList = nullptr;  // `List1`
  CellEditor* m_cellEditor = nullptr;
  QWidget* m_picture3 = nullptr;
  QLabel* m_label21 = nullptr;  // lessons placed
  QLabel* m_label32 = nullptr;  // the totals line
  QLabel* m_label48 = nullptr;  // lessons still to place
  OptionCaptionsView* m_optionCaptions = nullptr;
  QLabel* m_p12 = nullptr;  // the please-wait box
  HandPlacementPanel* m_handTools = nullptr;
  QLabel* m_pp = nullptr;         // the instruction box
  QWidget* m_picture9 = nullptr;  // the about menu
  std::vector<std::pair<QWidget*, ChromeArea>> m_areas;
  QLabel* m_label10 = nullptr;  // opens the swap panel
  SwapPanelView* m_swapPanel = nullptr;
  SwapPopupView* m_swapPopup = nullptr;
  RearrangementBoxView* m_picture2 = nullptr;
  ScopedConnection m_rearrangementConnection;
  bool m_applyingGeometry = false;
  ScopedConnection m_windowConnection;
  ScopedConnection m_mirrorsConnection;
  ScopedConnection m_placeConnection;
  ScopedConnection m_statusConnection;
  ScopedConnection m_instructionConnection;
  ScopedConnection m_rowListToolTipConnection;
  ScopedConnection m_chromeConnection;
};

}  // namespace kelvane::mainwindow::ui
