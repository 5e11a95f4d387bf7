#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "common/key_map.h"
#include "common/observer.h"
#include "grid/cell_index.h"
#include "register/register_window_captions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTextBrowser;

namespace kelvane {
class KurdishTextInput;
}
namespace kelvane::reg {
class RegisterWindowModel;
struct DuplicateEntry;
}  // namespace kelvane::reg

namespace kelvane::reg::ui {

class AnnouncementArea;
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

  // The captions the main window's mirrors pass on: the periods per day, the
  // teacher list and the days off, with their tooltips.
  void showMainWindowCaptions(const RegisterWindowCaptions& captions);
  QLabel* mainWindowCaption(int label) const;  // 13, 17 or 117

  // For tests and the program's wiring.
  QLineEdit* nameField() const { return m_text2; }
  QComboBox* subjectField() const { return m_text3; }
  QLineEdit* shareField() const { return m_text4; }
  QLineEdit* declaredTotalField() const { return m_text5; }
  QCheckBox* classBox(grid::ClassSlot slot) const;
  QTableView* registerTable() const { return m_table; }
  QPushButton* addButton() const { return m_command1; }
  QPushButton* editButton() const { return m_label7; }
  QPushButton* deleteButton() const { return m_command2; }
  QPushButton* clearRegisterButton() const { return m_label8; }
  QPushButton* clearFieldsButton() const { return m_label9; }
  QPushButton* summaryButton() const { return m_label10; }
  QTextBrowser* announcementBrowser() const;

 signals:
  // The window was hidden by its close command.
  void registerClosed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* buildTitleBar();
  QWidget* buildEntryArea();
  QWidget* buildCommands();
  QWidget* buildSettings();
  void connectModel();

  void showFields();
  void showFieldLook();
  void showSelection();
  void showFocus();
  void showBlink();
  void showClassBoxes();
  void showTotals();
  void showEnteredTotalColor();
  void showForm();
  void showSummary();
  void showSettings();
  void showAnnouncement();
  void showDuplicate(const DuplicateEntry& entry);
  void showStreamTag();
  void readName();
  void readSubject();

  RegisterWindowModel& m_model;
  RegisterTableModel* m_tableModel = nullptr;
  bool m_syncing = false;

  QLabel* m_label21 = nullptr;   // title, drags the window
  QLabel* m_label14 = nullptr;   // "X"
  QLabel* m_label13 = nullptr;   // periods per day
  QLabel* m_label17 = nullptr;   // the teacher list
  QLabel* m_label117 = nullptr;  // HolidayCount
  QLineEdit* m_text2 = nullptr;  // name
  KurdishTextInput* m_nameInput = nullptr;
  QComboBox* m_text3 = nullptr;  // subject
  KurdishTextInput* m_subjectInput = nullptr;
  QLineEdit* m_text4 = nullptr;  // share
  QLineEdit* m_text5 = nullptr;  // declared total
  QLabel* m_text6 = nullptr;     // entered total
  QLabel* m_text1 = nullptr;     // remaining total
  QLabel* m_label23 = nullptr;
  QLabel* m_label26 = nullptr;
  QLabel* m_label28 = nullptr;
  QLabel* m_label12 = nullptr;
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
  ClassBoxGrid* m_classBoxGrid = nullptr;
  SummaryPanel* m_summaryPanel = nullptr;
  AnnouncementArea* m_announcementArea = nullptr;
  QComboBox* m_combo1 = nullptr;
  QCheckBox* m_check3 = nullptr;

  std::vector<ScopedConnection> m_connections;
};

}  // namespace kelvane::reg::ui
