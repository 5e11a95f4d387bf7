/*
 * Holds the register's rows with their serials and the three total texts, and notifies listeners
 * through one signal after each change. Edits and sorts move row contents while serials stay by
 * position. Totals are recomputed from share values with saturating arithmetic, so huge typed
 * numbers clamp instead of wrapping. BuildRegisterText serializes the declared total, the row
 * count and each row's five fields, each followed by the delimiter.
 */
#include "register/teacher_register.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>
#include <utility>

#include "common/text_value.h"
#include "register/exchange_sort.h"

namespace kelvane::reg {
namespace {

std::u16string decimal(long long value) {
  const std::string digits = std::to_string(value);
  // The digits and minus sign are ASCII, so copying each char into a char16_t keeps them
  // unchanged.
  return std::u16string(digits.begin(), digits.end());
}

// Shares and totals are typed texts; a pasted run of digits must not wrap.
long long saturatingAdd(long long a, long long b) {
  long long sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow can only happen on b's side: a positive b passes the maximum, a negative one passes
  // the minimum.
  return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

long long saturatingSubtract(long long a, long long b) {
  long long difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // Subtracting a negative b overflows upward to the maximum; subtracting a positive b overflows
  // downward to the minimum.
  return b < 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

}  // namespace

long long AssignmentRow::share() const { return valueOfText(shareText); }

int AssignmentRow::classCount() const {
  return static_cast<int>(std::count(classMask.begin(), classMask.end(), u'1'));
}

int TeacherRegister::rowCount() const { return static_cast<int>(m_rows.size()); }

const AssignmentRow& TeacherRegister::row(int index) const {
  assert(index >= 0 && index < rowCount());
  return m_rows[static_cast<std::size_t>(index)].row;
}

int TeacherRegister::serial(int index) const {
  assert(index >= 0 && index < rowCount());
  return m_rows[static_cast<std::size_t>(index)].serial;
}

const std::u16string& TeacherRegister::declaredTotalText() const { return m_declaredTotal; }
const std::u16string& TeacherRegister::enteredTotalText() const { return m_enteredTotal; }
const std::u16string& TeacherRegister::remainingTotalText() const { return m_remainingTotal; }

void TeacherRegister::setDeclaredTotalText(std::u16string_view text) {
  if (text == m_declaredTotal) return;
  m_declaredTotal = text;
  const long long value = valueOfText(m_declaredTotal);
  // A value of 0 keeps the text exactly as typed, so "000" is not shortened to "0".
  if (value > 0) m_declaredTotal = decimal(value);
  recount();
  // The field was edited even when the rules brought it back to its old text,
  // so the window has to show the rewritten text again.
  m_changed.notify(RegisterChange::Totals);
}

void TeacherRegister::RecountEnteredTotal() {
  if (recount()) m_changed.notify(RegisterChange::Totals);
}

bool TeacherRegister::recount() {
  long long sum = 0;
  for (const NumberedRow& numbered : m_rows) {
    sum = saturatingAdd(sum, numbered.row.share());
  }
  std::u16string entered = decimal(sum);
  std::u16string remaining = decimal(saturatingSubtract(valueOfText(m_declaredTotal), sum));
  // Returning false when neither text changed lets RecountEnteredTotal skip a notification that
  // would show nothing new.
  if (entered == m_enteredTotal && remaining == m_remainingTotal) return false;
  m_enteredTotal = std::move(entered);
  m_remainingTotal = std::move(remaining);
  return true;
}

void TeacherRegister::replaceRows(std::vector<NumberedRow> rows) {
  m_rows = std::move(rows);
  m_changed.notify(RegisterChange::Rows);
}

void TeacherRegister::appendRow(AssignmentRow row) {
  m_rows.push_back(NumberedRow{rowCount() + 1, std::move(row)});
  m_changed.notify(RegisterChange::Rows);
}

void TeacherRegister::removeRow(int index) {
  assert(index >= 0 && index < rowCount());
  m_rows.erase(m_rows.begin() + index);
  // Every later row shifted up, so all serials are rewritten 1..N, which also closes gaps left by
  // a loaded document.
  for (int i = 0; i < rowCount(); ++i) m_rows[static_cast<std::size_t>(i)].serial = i + 1;
  m_changed.notify(RegisterChange::Rows);
}

void TeacherRegister::replaceRowAtEnd(int index, AssignmentRow row) {
  assert(index >= 0 && index < rowCount());
  // Example: serials 1,2,3 and index 1 edited. The list stays 1,2,3 with its last set to 3, the
  // rows become r0, r2 and the edited row, and they take 1, 2 and 3.
  const int lastSerial = rowCount();  // N + 1, N counted without the row
  std::vector<int> serials;
  serials.reserve(m_rows.size());
  for (const NumberedRow& numbered : m_rows) serials.push_back(numbered.serial);
  serials.back() = lastSerial;
  m_rows.erase(m_rows.begin() + index);
  m_rows.push_back(NumberedRow{0, std::move(row)});
  for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i].serial = serials[i];
  m_changed.notify(RegisterChange::Rows);
}

void TeacherRegister::ExchangeRows(int i, int k) {
  if (i == k) return;
  exchange(i, k);
  m_changed.notify(RegisterChange::Rows);
}

void TeacherRegister::exchange(int i, int k) {
  assert(i >= 0 && i < rowCount() && k >= 0 && k < rowCount());
  std::swap(m_rows[static_cast<std::size_t>(i)].row, m_rows[static_cast<std::size_t>(k)].row);
}

void TeacherRegister::RegisterExchangeSort(const SortKey& key,
                                           const std::function<void()>& pacing) {
  if (pacing) pacing();
  // Each order entry is the old index of the row that ends at that position. Keys are read from
  // the rows before anything moves.
  const std::vector<std::size_t> order =
      exchangeSortOrder(m_rows.size(), [&](std::size_t index) { return key(m_rows[index].row); });
  std::vector<AssignmentRow> sorted;
  sorted.reserve(order.size());
  // Rows are moved out to a separate vector first, because moving in place would overwrite rows
  // that later positions still take from.
  for (const std::size_t index : order) sorted.push_back(std::move(m_rows[index].row));
  bool reordered = false;
  for (std::size_t position = 0; position < order.size(); ++position) {
    // An identity order moves rows onto themselves and sends no notification.
    reordered = reordered || order[position] != position;
    m_rows[position].row = std::move(sorted[position]);
  }
  if (reordered) m_changed.notify(RegisterChange::Rows);
}

std::u16string TeacherRegister::BuildRegisterText() const {
  std::u16string text = m_declaredTotal;
  text += FieldDelimiter;
  text += decimal(rowCount());
  text += FieldDelimiter;
  for (const NumberedRow& numbered : m_rows) {
    for (const std::u16string* item :
         {&numbered.row.teacher, &numbered.row.subject, &numbered.row.shareText,
          &numbered.row.classText, &numbered.row.classMask}) {
      text += *item;
      text += FieldDelimiter;
    }
  }
  return text;
}

const Signal<RegisterChange>& TeacherRegister::changed() const { return m_changed; }

}  // namespace kelvane::reg
