#pragma once

#include <QWidget>

#include <optional>

#include "register/fwd.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace kelvane {
class KurdishTextInput;
}

namespace kelvane::reg::ui {

// The character a key gives the register's number rules: '\r' for Enter,
// '\b' for Backspace, else its text's first character; none for a key that
// types nothing (an arrow), which the control takes untouched.
std::optional<char16_t> ruleKeyOf(const QKeyEvent& key);

// The register window's entry area: the name, subject, share and declared
// total fields with their blinking captions, the entered and remaining
// totals, and the captions the main window's mirrors write (teacher list,
// periods per day, days off). It draws the entry's state and forwards keys
// and clicks to it.
class EntryArea : public QWidget {
  Q_OBJECT
 public:
  EntryArea(RegisterWindowModel& model, QWidget* parent);

  QLineEdit* nameField() const { return m_text2; }
  QComboBox* subjectField() const { return m_text3; }
  QLineEdit* shareField() const { return m_text4; }
  QLineEdit* declaredTotalField() const { return m_text5; }

  void showFields();
  void showFieldLook();
  void showFocus();
  // A class box was clicked: the share and declared total selected, the
  // focus left where it is.
  void showNumbersSelected();
  void showBlinkingCaptions();
  void showTotals();
  // The entered total's back colour, as the main window's tick blinks it.
  void showEnteredTotalColor();
  void showCaptions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool filterKey(QObject* watched, const QKeyEvent& key);
  void subjectChosen(int index);
  void filterMouse(QObject* watched, const QEvent& event);
  void readName();
  void readSubject();

  RegisterWindowModel& m_model;
  bool m_syncing = false;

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
  QLabel* m_label13 = nullptr;   // the periods per day
  QLabel* m_label17 = nullptr;   // the teacher list
  QLabel* m_label73 = nullptr;   // the days off's caption
  QLabel* m_label117 = nullptr;  // HolidayCount
};

}  // namespace kelvane::reg::ui
