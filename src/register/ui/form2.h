#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "common/key_map.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "register/fwd.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTextBrowser;

namespace kelvane::reg::ui {

class AnnouncementArea;
class EntryArea;
class ClassBoxGrid;
class RegisterTableModel;
class SummaryPanel;

// The register window: the teacher register's five columns as one table, the
// entry fields and 72 class boxes, the totals, the commands, the workload
// summary panels and the announcement panel. It draws the model's state and
// forwards every action to the model's operations. Closing only hides it; it
// lives as long as the program.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(RegisterWindowModel& model, QWidget* parent = nullptr);
  ~Form2() override;

  // The main window's register command: shows the window modally unless the
  // model refuses (a class-day re-arrangement runs).
  bool openRegister();

  // For tests and the program's wiring.
  QLineEdit* nameField() const;
  QComboBox* subjectField() const;
  QLineEdit* shareField() const;
  QLineEdit* declaredTotalField() const;
  QCheckBox* classBox(grid::ClassSlot slot) const;
  QTableView* registerTable() const { return m_table; }
  QPushButton* addButton() const { return m_command1; }
  QPushButton* editButton() const { return m_label7; }
  QPushButton* deleteButton() const { return m_command2; }
  QPushButton* clearRegisterButton() const { return m_label8; }
  QPushButton* clearFieldsButton() const { return m_label9; }
  QPushButton* summaryButton() const { return m_label10; }
  QPushButton* arrangeButton() const { return m_cm2; }
  QTextBrowser* announcementBrowser() const;
  QComboBox* qualityList() const { return m_combo1; }
  QCheckBox* announcementSwitch() const;

 signals:
  // The window was hidden by its close command.
  void registerClosed();
  // The arrange button `CM2` was clicked; the program starts the run.
  void arrangeClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* buildTitleBar();
  QWidget* buildCommands();
  QWidget* buildSettings();
  void connectModel();
  // Where the register opens: fitted to the screen, centred 400 twips above its middle.
  void placeOnScreen();
  bool filterKey(QObject* watched, QKeyEvent* key);

  void showSelection();
  void showBlink();
  void showClassBoxes();
  void showForm();
  void showSummary();
  void showSettings();
  void showAnnouncement();
  void showDuplicate(const DuplicateEntry& entry);
  void showStreamTag();

  RegisterWindowModel& m_model;
  RegisterTableModel* m_tableModel = nullptr;
  bool m_syncing = false;

  QLabel* m_label21 = nullptr;   // title, drags the window
  QLabel* m_label14 = nullptr;   // "X"
  QLabel* m_label112 = nullptr;  // stream tag of the selected row
  QLabel* m_p12 = nullptr;       // please wait
  std::array<QRadioButton*, 4> m_options{};
  QTableView* m_table = nullptr;
  QStackedWidget* m_listArea = nullptr;
  QPushButton* m_command1 = nullptr;
  QPushButton* m_command2 = nullptr;
  QPushButton* m_label7 = nullptr;
  QPushButton* m_label8 = nullptr;
  QPushButton* m_label9 = nullptr;
  QPushButton* m_label10 = nullptr;
  QPushButton* m_cm2 = nullptr;
  EntryArea* m_entryArea = nullptr;
  ClassBoxGrid* m_classBoxGrid = nullptr;
  SummaryPanel* m_summaryPanel = nullptr;
  AnnouncementArea* m_announcementArea = nullptr;
  QComboBox* m_combo1 = nullptr;
  QCheckBox* m_check3 = nullptr;

  QObject* m_pointerWatcher = nullptr;
  std::vector<ScopedConnection> m_connections;
};

}  // namespace kelvane::reg::ui
