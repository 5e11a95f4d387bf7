/*
 * Turns a recount into the main window's status. setCounts stores the per-row placed counts, sums
 * them, writes Label21 and the totals line, keeps the lessons left and then rewrites Label48,
 * whose change step picks the row list's colour. blinkLabel32 flips the totals line's colours on
 * each tick, and setP12Visible toggles the please-wait box. Each step reports through the one
 * change signal.
 */
#include "mainwindow/status_totals.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/text_value.h"

namespace kelvane::mainwindow {

std::u16string totalsLine(std::u16string_view declaredTotalText, int placedTotal) {
  // Worked: a declared "120" with 115 placed reads "120 - 115 = 5" plus the lessons-left suffix.
  // With 125 placed it reads -5 plus the too-many suffix. Equal totals get 0 and no suffix.
  const long long difference = valueOfText(declaredTotalText) - placedTotal;
  std::u16string line(kTotalsLead);
  line += declaredTotalText;
  line += u" - ";
  line += decimalText(placedTotal);
  line += u" = ";
  line += decimalText(difference);
  if (difference > 0) line += kLessonsLeftSuffix;
  if (difference < 0) line += kTooManyLessonsSuffix;
  line += u' ';
  return line;
}

int StatusTotals::placedCount(int row) const {
  // Entry 0 is unused, so row k reads entry k + 1. A row past the end, or any row of an empty
  // vector, counts 0.
  const auto entry = static_cast<std::size_t>(row + 1);
  return entry < m_placedCount.size() ? m_placedCount[entry] : 0;
}

void StatusTotals::setCounts(std::vector<int> placedCount, std::u16string_view declaredTotalText,
                             std::span<const int> remaining) {
  m_placedCount = std::move(placedCount);
  // Skips the unused entry 0 before summing; an empty vector sums to 0.
  const auto rows = m_placedCount.begin() + (m_placedCount.empty() ? 0 : 1);
  m_placedTotal = std::accumulate(rows, m_placedCount.end(), 0);
  m_label21 = decimalText(m_placedTotal);
  m_label32 = totalsLine(declaredTotalText, m_placedTotal);
  const int lessonsLeft = static_cast<int>(valueOfText(declaredTotalText) - m_placedTotal);
  m_lessonsLeft = lessonsLeft;
  m_changed.notify(StatusChange::Totals);
  showLessonsLeft(lessonsLeft, remaining);
}

void StatusTotals::showLessonsLeft(long long lessonsLeft, std::span<const int> remaining) {
  // Emptying first makes the second write differ from the stored text, so the colour step runs on
  // every recount even when the count is unchanged.
  writeLabel48(u"", remaining);
  writeLabel48(decimalText(lessonsLeft), remaining);
}

void StatusTotals::writeLabel48(std::u16string_view text, std::span<const int> remaining) {
  if (m_label48 == text) return;
  m_label48 = text;
  // Label48's change handler.
  const bool rowsDone =
      std::none_of(remaining.begin(), remaining.end(), [](int left) { return left > 0; });
  m_rowListColor = text == u"0" && rowsDone ? kRowListDoneColor : kRowListColor;
  m_changed.notify(StatusChange::LessonsLeft);
}

void StatusTotals::blinkLabel32(long long declaredTotal) {
  if (m_label32BackColor == Label32NormalBackColor) {
    // One call moves from the normal colours to red or green and the next moves back, so repeated
    // ticks blink. Fewer placed than declared, or an exact match with a declared total of 0, stays
    // normal but still notifies.
    if (m_placedTotal > declaredTotal) {
      m_label32BackColor = RedColor;
    } else if (m_placedTotal == declaredTotal && declaredTotal != 0) {
      m_label32BackColor = Label32FullBackColor;
      m_label32ForeColor = BlackColor;
    }
  } else {
    m_label32BackColor = Label32NormalBackColor;
    m_label32ForeColor = WhiteColor;
  }
  m_changed.notify(StatusChange::Label32Look);
}

void StatusTotals::setP12Visible(bool visible) {
  assignAndNotify(m_p12Visible, visible, m_changed, StatusChange::PleaseWait);
}

}  // namespace kelvane::mainwindow
