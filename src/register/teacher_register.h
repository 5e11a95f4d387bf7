#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observer.h"
#include "grid/cell_index.h"

namespace kelvane::reg {

// Ends every item of a RegisterText (two U+200D; the bytes 9E 9E in code page 1256).
inline constexpr std::u16string_view FieldDelimiter = u"\u200D\u200D";

// One teaching assignment. Shares are kept as typed; wherever a share counts
// as a number, it is share(), the value of its leading digits.
struct AssignmentRow {
  std::u16string teacher;    // at most 24 characters
  std::u16string subject;    // at most 19 characters
  std::u16string shareText;  // periods a week, 1..12, as typed
  std::u16string classText;  // the printable class-sections of the row
  std::u16string classMask;  // 72 characters "0"/"1", one per class slot

  // The periods a week as a number (0 when the text starts with no digit).
  long long share() const;
  // Whether the row's class box of that class-section is ticked; a mask that
  // a document left short ticks none past its end.
  bool teaches(grid::ClassSlot slot) const {
    const auto at = static_cast<std::size_t>(slot.itemIndex());
    return at < classMask.size() && classMask[at] == u'1';
  }
  // The ticked class boxes, every "1" of the mask counted.
  int classCount() const;

  // The lookup key of the row: its class text immediately followed by its subject.
  std::u16string classSubjectKey() const { return classText + subject; }

  friend bool operator==(const AssignmentRow&, const AssignmentRow&) = default;
};

// A row and the serial shown beside it. Adding, editing and deleting keep the
// serials at 1..N; a loaded document numbers each row by its place in the
// stored text, so skipped rows leave gaps until the next delete renumbers.
struct NumberedRow {
  int serial = 0;
  AssignmentRow row;

  friend bool operator==(const NumberedRow&, const NumberedRow&) = default;
};

enum class RegisterChange {
  Rows,    // rows added, removed, replaced or re-ordered
  Totals,  // the declared, entered or remaining total
};

// The school's teaching assignments in display order, with the three totals.
// Re-ordering moves rows but never their serials: the serial column reads the
// same top to bottom before and after any sort. Owned once by the program;
// windows read it through a const reference and listen to changed(), which
// fires once after each operation that really changed something.
class TeacherRegister {
 public:
  TeacherRegister() = default;
  TeacherRegister(const TeacherRegister&) = delete;
  TeacherRegister& operator=(const TeacherRegister&) = delete;

  int rowCount() const;
  const AssignmentRow& row(int index) const;
  int serial(int index) const;

  // The totals as their fields show them (texts, rewritten by the totals rules).
  const std::u16string& declaredTotalText() const;  // "000" until typed
  const std::u16string& enteredTotalText() const;
  const std::u16string& remainingTotalText() const;

  // Runs the totals rules: a declared total whose value is above 0 is
  // rewritten as its plain decimal ("0036" -> "36", "000" stays), then the
  // entered total is recounted and the remaining total follows. As with any
  // field, a text equal to the current one is no change and runs nothing.
  void setDeclaredTotalText(std::u16string_view text);
  // Sums the values of every share into the entered total; the remaining
  // total becomes value(declared) - value(entered), negative when more is
  // entered than declared.
  void RecountEnteredTotal();

  // Replaces every row (the document loader): serials as given.
  void replaceRows(std::vector<NumberedRow> rows);
  void appendRow(AssignmentRow row);  // serial = row count + 1
  void removeRow(int index);          // renumbers 1..N
  // An edit's replacement: the serial column loses its last item and gains
  // N + 1 (N counted without the row) at its end, while the row at index
  // leaves and the edited row is appended, so that the other serials stay
  // where they stand.
  void replaceRowAtEnd(int index, AssignmentRow row);
  void ExchangeRows(int i, int k);

  // The one sort of the register: the order the exchange loops leave (for
  // i = 0..N-1, for k = 0..N-1, exchange rows i and k when key(i) < key(k),
  // ordinally), ties included, found without running them (see
  // exchangeSortOrder). pacing, when given, runs once before the rows move;
  // it may let other timers run. Notifies once at the end, when the order has
  // changed.
  using SortKey = std::function<std::u16string(const AssignmentRow&)>;
  void RegisterExchangeSort(const SortKey& key, const std::function<void()>& pacing = {});

  // DeclaredTotal D N D, then per row teacher D subject D share D ClassText D
  // ClassMask D, with D the field delimiter (two U+200D).
  std::u16string BuildRegisterText() const;

  const Signal<RegisterChange>& changed() const;

 private:
  void exchange(int i, int k);
  // Entered and remaining total from the shares; true when either text changed.
  bool recount();

  std::vector<NumberedRow> m_rows;
  std::u16string m_declaredTotal = u"000";
  std::u16string m_enteredTotal = u"0";
  std::u16string m_remainingTotal = u"0";
  Signal<RegisterChange> m_changed;
};

}  // namespace kelvane::reg
