#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "grid/cell_index.h"
#include "grid/colors.h"
#include "register/fwd.h"
#include "register/register_sort_keys.h"

namespace kelvane::reg {

// Idle back colour of the class boxes, entry captions and column headings.
inline constexpr grid::Color RegisterDarkColor = 0x2B3033;
inline constexpr grid::Color WhiteColor = 0xFFFFFF;
// The entered total's back colour until the main window's tick blinks it.
inline constexpr grid::Color EnteredTotalYellow = 0x00FFFF;

// One of the 72 class-section check boxes, indexed by ClassSlot.
struct ClassBox {
  bool ticked = false;
  grid::Color backColor = RegisterDarkColor;
  grid::Color foreColor = WhiteColor;
  bool visible = true;

  friend bool operator==(const ClassBox&, const ClassBox&) = default;
};

enum class FormChange {
  ClassBoxes,
  NextSerial,
  EditRow,
  SortOption,
  PleaseWait,
  Columns,
  Enabled,
  SubjectText,
  SubjectList,
  RegisterFileNumber,
  SnapshotFileNumber,
  EnteredTotalColor,
};

// The register window's state that is not the register itself: the class
// boxes, the entry state and the flags the sorts raise and lower. Lives as long
// as the register it watches (the window is only ever hidden); the window draws
// it and hears of every real change through changed().
class RegisterForm {
 public:
  static constexpr int kNoEditRow = -1;

  explicit RegisterForm(const TeacherRegister& teacherRegister);
  RegisterForm(const RegisterForm&) = delete;
  RegisterForm& operator=(const RegisterForm&) = delete;

  const ClassBox& classBox(grid::ClassSlot slot) const;
  void setClassBoxTicked(grid::ClassSlot slot, bool ticked);
  void setClassBoxColors(grid::ClassSlot slot, grid::Color back, grid::Color fore);
  void setClassBoxVisible(grid::ClassSlot slot, bool visible);
  // Unticks every box and gives it RegisterDarkColor on white; visibility stays.
  void ResetClassBoxes();

  // The next-serial label La1.
  int nextSerial() const { return m_nextSerial; }
  void setNextSerial(int serial);

  // EditRowIndex: the row whose edit a confirming press would replace, or
  // kNoEditRow. An edit names its row by position, so any change of the
  // register's rows (a sort above all) ends it.
  int editRowIndex() const { return m_editRowIndex; }
  void setEditRowIndex(int index);
  void cancelEdit() { setEditRowIndex(kNoEditRow); }

  // Ticking the by-name option, also from code, shows the please-wait box;
  // ticking an option sorts nothing.
  SortOption sortOption() const { return m_sortOption; }
  void tickSortOption(SortOption option);

  // The please-wait box P12.
  bool pleaseWaitVisible() const { return m_pleaseWaitVisible; }
  void setPleaseWaitVisible(bool visible);
  // The pointer moved over the window or any of its controls: the
  // please-wait box goes.
  void pointerMoved();

  // The five visible register columns, hidden while a heading's sort is pending.
  bool columnsVisible() const { return m_columnsVisible; }
  void setColumnsVisible(bool visible);

  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);

  // The subject field's text and its drop-down list.
  const std::u16string& subjectText() const { return m_subjectText; }
  void setSubjectText(std::u16string_view text);
  const std::vector<std::u16string>& subjectList() const { return m_subjectList; }
  void setSubjectList(std::vector<std::u16string> subjects);

  // RegisterFileNumber, the n of Data/ListData-<n>.HTA: 1..5.
  int registerFileNumber() const { return m_registerFileNumber; }
  void setRegisterFileNumber(int number);
  // `Form2.Dat`, SnapshotFileNumber: the n of Data/DataBase-<n>.HTA, 0..4.
  int snapshotFileNumber() const { return m_snapshotFileNumber; }
  void setSnapshotFileNumber(int number);

  // The entered total's back colour (`Form2.Text6`): the main window's tick
  // blinks it against yellow to show whether the declared total is reached.
  grid::Color enteredTotalBackColor() const { return m_enteredTotalBackColor; }
  void setEnteredTotalBackColor(grid::Color color);

  const Signal<FormChange>& changed() const { return m_changed; }

 private:
  ClassBox& mutableClassBox(grid::ClassSlot slot);
  template <typename Field, typename Value>
  void assign(Field& field, const Value& value, FormChange change);

  std::array<ClassBox, grid::kClassSlotCount> m_classBoxes{};
  int m_nextSerial = 0;
  int m_editRowIndex = kNoEditRow;
  SortOption m_sortOption = SortOption::Option1;
  bool m_pleaseWaitVisible = false;
  bool m_columnsVisible = true;
  bool m_enabled = true;
  std::u16string m_subjectText;
  std::vector<std::u16string> m_subjectList;
  int m_registerFileNumber = 1;
  int m_snapshotFileNumber = 0;
  grid::Color m_enteredTotalBackColor = EnteredTotalYellow;
  Signal<FormChange> m_changed;
  ScopedConnection m_registerConnection;
};

}  // namespace kelvane::reg
