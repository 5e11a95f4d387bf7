#pragma once

#include <QDialog>

#include <array>

#include "common/observer.h"
#include "options/school_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kelvane {
class KurdishTextInput;
class MessageBoxes;
}  // namespace kelvane
namespace kelvane::options {
class OptionsWindowModel;
enum class OptionsWindowChange;
enum class HeadingControl;
}  // namespace kelvane::options

namespace kelvane::options::ui {

class FramedButton;
class SchoolHoursBlock;

// The options window: a borderless black window, right-to-left, drawing the
// options window's model (the lists, the heading fields and their preview,
// the days off, the school hours) and forwarding what the user does to it.
// It is only ever hidden; the model says when. Text typed or pasted into the
// heading fields goes through the program's field filter. The model and the
// message boxes must outlive it.
class Form7 : public QDialog {
  Q_OBJECT
 public:
  Form7(OptionsWindowModel& model, MessageBoxes& messageBoxes, QWidget* parent = nullptr);
  ~Form7() override;

  // The main window's options command; returns when the window has closed.
  void openFromMainWindow();
  // The exit's question answered Yes; returns when the window has closed.
  void showForExit();

  QComboBox* combo(OptionCombo combo) const;
  QLineEdit* headingField(HeadingControl control) const;
  QCheckBox* dayOffBox(int day) const;
  SchoolHoursBlock* hoursBlock() const { return m_hours; }
  FramedButton* resultButton() const { return m_command1; }
  FramedButton* cancelButton() const { return m_label6; }
  FramedButton* openButton() const { return m_label66; }
  FramedButton* saveAsButton() const { return m_label68; }
  QLabel* preview() const { return m_label5; }

 public slots:
  // Esc and the window manager's close: as the cancel button.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void buildLists();
  void buildHeadingFields();
  void buildDaysOff();
  void buildButtons();
  void runModal();
  void apply(OptionsWindowChange change);
  void showOptions();
  void showTexts();
  void setCaptionColors(const QColor& result, const QColor& cancel, const QColor& open,
                        const QColor& saveAs);

  OptionsWindowModel& m_model;
  MessageBoxes& m_messageBoxes;
  std::array<QComboBox*, kOptionComboCount> m_combos{};
  std::array<QLineEdit*, 4> m_fields{};                          // TT1, TT2, TT3, TT7
  std::array<KurdishTextInput*, kHeadingFieldCount> m_inputs{};  // TT1, TT2, TT3
  std::array<QCheckBox*, kWeekDayCount> m_ch1{};
  QLabel* m_label5 = nullptr;
  QLabel* m_label13 = nullptr;  // the title strip, a drag handle
  SchoolHoursBlock* m_hours = nullptr;
  FramedButton* m_command1 = nullptr;
  FramedButton* m_label6 = nullptr;
  FramedButton* m_label66 = nullptr;
  FramedButton* m_label68 = nullptr;
  ScopedConnection m_modelConnection;
  ScopedConnection m_optionsConnection;
};

}  // namespace kelvane::options::ui
