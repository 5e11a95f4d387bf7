/*
 * Searches the orders of one class-day's lessons for one in which no teacher stands twice in any
 * period of the day row. compact gathers the periods that are not blocked, with their texts and
 * teachers. computeMasks turns the lesson model's counts into one mask per lesson of the periods
 * where its teacher is busy elsewhere, plus a mask of clashes that no order removes, so
 * clashPeriods tests a table line by OR-ing masks alone. run walks the table's group for the
 * lesson count and reports each try through the hooks. It writes the grid only for a kept order or
 * one handed to a partner re-order, and otherwise puts back the saved texts and captions.
 */
#include "generation/class_day_order_search.h"

#include <bit>
#include <string_view>

#include "common/text_value.h"
#include "generation/lesson_model.h"
#include "grid/colors.h"
#include "grid/permutation_table.h"
#include "grid/timetable_grid.h"

namespace kelvane::generation {

using grid::CellIndex;
using grid::ClassDay;

namespace {

// The column is the period-0 cell's offset within its period row.
int columnOf(ClassDay classDay) { return classDay.first().value() % grid::kCellsPerPeriod; }

}  // namespace

long long orderGaugePercent(int tried, int firstLine, int lastLine) {
  // In integers: this runs for every order tried.
  const long long range = lastLine - firstLine;
  const long long scaled = tried * 100LL;
  long long shown = scaled / range;
  const long long twiceRest = 2 * (scaled % range);
  // Halves go to even. With a range of 8, tried 1 gives 12 remainder 4, twice the rest equals 8
  // and 12 is even, so 12; tried 3 gives 37 remainder 4, and 37 is odd, so 38. With a range of 6,
  // tried 1 gives 16 remainder 4, and 8 exceeds 6, so 17.
  if (twiceRest > range || (twiceRest == range && shown % 2 != 0)) ++shown;
  return shown;
}

std::u16string orderGaugeText(long long percent) {
  std::u16string text = decimalText(percent);
  if (percent < 10) text.insert(0, 1, u'0');
  text += u" %";
  return text;
}

ClassDayOrderSearch::ClassDayOrderSearch(grid::TimetableGrid& grid, const LessonModel& lessons,
                                         const grid::PermutationTable& table)
    : m_grid(grid), m_lessons(lessons), m_table(table) {}

// Lesson j starts in lessons.periods[j]. A blocked cell takes no slot, so no order can move it,
// while free periods stay in the set.
void ClassDayOrderSearch::compact(ClassDay classDay, Lessons& lessons) const {
  lessons.count = 0;
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    const CellIndex cell = classDay.cell(p);
    const std::u16string& text = m_grid.lessonText(cell);
    if (text == grid::kBlockedText) continue;
    const auto j = static_cast<std::size_t>(lessons.count++);
    lessons.periods[j] = p;
    lessons.texts[j] = text;
    lessons.teachers[j] = m_lessons.teacher(cell);
  }
}

// The counts hold the class-day's cells as they stand; taking those away
// leaves what the rest of the day row holds.
void ClassDayOrderSearch::computeMasks(ClassDay classDay, const Lessons& lessons) {
  const bool shown = m_lessons.shown(classDay.first());
  const int firstDayPeriod = dayPeriodOf(classDay.first());
  std::array<int, grid::kPeriodCount> own{};
  m_fixedClashes = 0;
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    const int dayPeriod = firstDayPeriod + p;
    const int teacher = shown ? m_lessons.teacher(classDay.cell(p)) : -1;
    own[static_cast<std::size_t>(p)] = teacher;
    int duplicates = m_lessons.duplicates(dayPeriod);
    // Only a teacher counted exactly twice here, once in this class-day's own cell, is taken off,
    // because that pair dissolves when the own lesson moves; every other duplicate stays fixed.
    if (teacher >= 0 && m_lessons.count(dayPeriod, teacher) == 2) --duplicates;
    if (duplicates > 0) m_fixedClashes |= 1 << p;
  }
  for (int j = 0; j < lessons.count; ++j) {
    int busy = 0;
    const int teacher = lessons.teachers[static_cast<std::size_t>(j)];
    if (shown && teacher >= 0) {
      for (int p = 0; p < grid::kPeriodCount; ++p) {
        // The own cell is subtracted because its lesson moves with the order. When the class-day
        // is not shown, every busy mask stays 0 and only the fixed clashes can reject an order.
        const int others = m_lessons.count(firstDayPeriod + p, teacher) -
                           (own[static_cast<std::size_t>(p)] == teacher ? 1 : 0);
        if (others > 0) busy |= 1 << p;
      }
    }
    m_busyPeriods[static_cast<std::size_t>(j)] = busy;
  }
}

int ClassDayOrderSearch::clashPeriods(const Lessons& lessons, const char* digits) const {
  int clashes = m_fixedClashes;
  for (int j = 0; j < lessons.count; ++j) {
    // digits[j] indexes the compacted periods. With lessons in periods 0, 2 and 3 and the line
    // "201", lesson 0 goes to period 3, lesson 1 to period 0 and lesson 2 to period 2.
    const int period = lessons.periods[static_cast<std::size_t>(digits[j] - '0')];
    clashes |= m_busyPeriods[static_cast<std::size_t>(j)] & (1 << period);
  }
  return clashes;
}

// The first clash a scan meets: the lowest period, then the lowest column in
// a clash there, then the lowest other column with the same teacher.
CellIndex ClassDayOrderSearch::partnerCell(ClassDay classDay, const Lessons& lessons,
                                           const char* digits, int clashMask) const {
  // clashMask is non-zero here, because run asks only after a clash.
  const int period = std::countr_zero(static_cast<unsigned>(clashMask));
  const int column = columnOf(classDay);
  const int base = classDay.first().day() * grid::kCellsPerDay + period * grid::kCellsPerPeriod;
  std::array<int, grid::kCellsPerPeriod> teachers{};
  for (int x = 0; x < grid::kCellsPerPeriod; ++x) {
    const CellIndex cell(base + x);
    teachers[static_cast<std::size_t>(x)] = m_lessons.shown(cell) ? m_lessons.teacher(cell) : -1;
  }
  // The own column takes the teacher this order puts in that period, so the scan sees the row as
  // place will leave it.
  if (m_lessons.shown(classDay.first())) {
    for (int j = 0; j < lessons.count; ++j) {
      if (lessons.periods[static_cast<std::size_t>(digits[j] - '0')] == period) {
        teachers[static_cast<std::size_t>(column)] = lessons.teachers[static_cast<std::size_t>(j)];
      }
    }
  }
  for (int x = 0; x < grid::kCellsPerPeriod; ++x) {
    const int teacher = teachers[static_cast<std::size_t>(x)];
    if (teacher < 0) continue;
    for (int y = 0; y < grid::kCellsPerPeriod; ++y) {
      if (y == x || teachers[static_cast<std::size_t>(y)] != teacher) continue;
      // A clash between two other columns has no partner, so cell 0 comes back, as it does when no
      // pair is found.
      if (x != column && y != column) return CellIndex(0);
      const int other = x == column ? y : x;
      return CellIndex(classDay.first().day() * grid::kCellsPerDay + other);
    }
  }
  return CellIndex(0);
}

void ClassDayOrderSearch::place(ClassDay classDay, const Lessons& lessons, const char* digits) {
  for (int j = 0; j < lessons.count; ++j) {
    const int period = lessons.periods[static_cast<std::size_t>(digits[j] - '0')];
    // Only texts are written. Captions follow in writeCaptions once an order is kept, and restore
    // puts back both.
    m_grid.setLessonText(classDay.cell(period), lessons.texts[static_cast<std::size_t>(j)]);
  }
}

void ClassDayOrderSearch::writeCaptions(ClassDay classDay) {
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    const CellIndex cell = classDay.cell(p);
    const int teacher = m_lessons.teacher(cell);
    m_grid.setTeacherCaption(cell, teacher < 0
                                       ? std::u16string_view()
                                       : std::u16string_view(m_lessons.teacherName(teacher)));
  }
}

SearchOutcome ClassDayOrderSearch::run(ClassDay classDay, const OrderSearchVariant& variant,
                                       OrderSearchHooks& hooks) {
  Lessons lessons;
  compact(classDay, lessons);
  if (lessons.count == 0) return SearchOutcome::NothingToOrder;

  // Blocked periods are saved too, so restore also undoes a clashing order left in the grid for a
  // partner.
  std::array<std::u16string, grid::kPeriodCount> savedTexts;
  std::array<std::u16string, grid::kPeriodCount> savedCaptions;
  for (int p = 0; p < grid::kPeriodCount; ++p) {
    savedTexts[static_cast<std::size_t>(p)] = m_grid.lessonText(classDay.cell(p));
    savedCaptions[static_cast<std::size_t>(p)] = m_grid.cell(classDay.cell(p)).teacherCaption;
  }
  const auto restore = [&] {
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      m_grid.setLessonText(classDay.cell(p), savedTexts[static_cast<std::size_t>(p)]);
    }
    for (int p = 0; p < grid::kPeriodCount; ++p) {
      m_grid.setTeacherCaption(classDay.cell(p), savedCaptions[static_cast<std::size_t>(p)]);
    }
  };

  computeMasks(classDay, lessons);
  const int firstLine = grid::PermutationTable::groupOffset(lessons.count);
  // The group holds every order of lessons.count lessons.
  const int lastLine = firstLine + grid::PermutationTable::groupSize(lessons.count) - 1;
  const bool ascending = variant.lineOrder == LineOrder::FirstToLast;
  int start = lastLine;
  if (ascending) {
    start = firstLine + variant.ascendingLinesSkipped;
    if (start > lastLine) start = firstLine;
  }
  bool partnerAsked = false;
  bool clashNamed = false;
  int tried = 0;
  for (int line = start; line >= firstLine && line <= lastLine; line += ascending ? 1 : -1) {
    ++tried;
    if (!hooks.orderTried(tried, firstLine, lastLine)) {
      restore();
      return SearchOutcome::Closed;
    }
    const char* digits = m_table.line(line).data();
    const int clashes = clashPeriods(lessons, digits);
    bool keep = clashes == 0;
    if (clashes != 0 && variant.namesClashingClassDay && !clashNamed) {
      clashNamed = true;
      hooks.clashMet(classDay);
    }
    if (clashes != 0 && variant.partnerAtFirstClash && !partnerAsked) {
      partnerAsked = true;
      const CellIndex partner = partnerCell(classDay, lessons, digits, clashes);
      // The clashing order is written so the partner's search sees it. If the partner keeps an
      // order, this order stands without being tested again.
      place(classDay, lessons, digits);
      const std::optional<PartnerResult> result = hooks.reorderPartner(partner);
      if (!result) {
        restore();
        return SearchOutcome::Closed;
      }
      keep = *result == PartnerResult::Kept;
      // The order now stands in the grid, and the partner may have moved.
      if (!keep) computeMasks(classDay, lessons);
    }
    if (variant.processMessagesAfterEachOrder && !hooks.processMessages()) {
      restore();
      return SearchOutcome::Closed;
    }
    if (!keep) continue;
    place(classDay, lessons, digits);
    writeCaptions(classDay);
    if (variant.fullGaugeWhenKept && tried > 1) hooks.showFullGauge();
    return SearchOutcome::Kept;
  }
  restore();
  return SearchOutcome::Exhausted;
}

bool ClassDayOrderSearch::orderClashes(ClassDay classDay,
                                       const std::array<int, grid::kPeriodCount>& order) {
  // Nothing is written. Entries of order past lessons.count are never read.
  Lessons lessons;
  compact(classDay, lessons);
  computeMasks(classDay, lessons);
  char digits[grid::kPeriodCount];
  for (int j = 0; j < grid::kPeriodCount; ++j) {
    digits[j] = static_cast<char>('0' + order[static_cast<std::size_t>(j)]);
  }
  return clashPeriods(lessons, digits) != 0;
}

}  // namespace kelvane::generation
