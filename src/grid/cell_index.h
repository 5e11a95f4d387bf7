#pragma once

#include <cassert>
#include <compare>
#include <string_view>

// Numbering of the weekly grid: cells, grade columns, section letters, class-days
// and class-section slots.
namespace kelvane::grid {

inline constexpr int kDayCount = 6;
inline constexpr int kPeriodCount = 7;
inline constexpr int kSectionCount = 6;
inline constexpr int kColumnCount = 9;
inline constexpr int kCellsPerSection = kColumnCount;
inline constexpr int kCellsPerPeriod = kSectionCount * kCellsPerSection;  // 54
inline constexpr int kCellsPerDay = kPeriodCount * kCellsPerPeriod;       // 378
inline constexpr int kCellCount = kDayCount * kCellsPerDay;               // 2268
inline constexpr int kDayPeriodCount = kDayCount * kPeriodCount;          // 42

// The class-section numbering has eight letters per grade; the grid has cells
// only for the first six.
inline constexpr int kSlotsPerColumn = 8;
inline constexpr int kClassSlotCount = kColumnCount * kSlotsPerColumn;  // 72

// Grade index 0..8 of a section, shared by the grid, the class-section numbering
// and the print picks. Which grade it names depends on the `GradeNaming`.
class GradeColumn {
 public:
  constexpr GradeColumn() = default;
  constexpr explicit GradeColumn(int value) : m_value(value) {
    assert(value >= 0 && value < kColumnCount);
  }
  constexpr int value() const { return m_value; }
  friend constexpr bool operator==(GradeColumn, GradeColumn) = default;
  friend constexpr auto operator<=>(GradeColumn, GradeColumn) = default;

 private:
  int m_value = 0;
};

enum class GradeNaming {
  NineGrade,  // grades 1..9
  Secondary,  // grades 7, 8, 9, 10-12 literary, 10-12 scientific
};

enum class Stream { None, Literary, Scientific };

struct GradeName {
  int grade = 0;
  Stream stream = Stream::None;
  friend constexpr bool operator==(const GradeName&, const GradeName&) = default;
};

constexpr GradeName gradeNameOf(GradeColumn column, GradeNaming naming) {
  const int c = column.value();
  if (naming == GradeNaming::NineGrade) return {c + 1, Stream::None};
  if (c < 3) return {c + 7, Stream::None};
  if (c < 6) return {c + 7, Stream::Literary};
  return {c + 4, Stream::Scientific};
}

// Section letters as the grid's captions and the class-day lists write them;
// the fifth is two characters (heh and tatweel).
constexpr std::u16string_view sectionLetter(int section) {
  constexpr std::u16string_view kLetters[kSectionCount] = {u"أ", u"ب", u"ج", u"د", u"هـ", u"و"};
  assert(section >= 0 && section < kSectionCount);
  return kLetters[section];
}

// Section letters as class keys and the register's class texts store them: the
// fifth is the single letter U+06BE, so keys never match a caption-style letter.
constexpr std::u16string_view sectionKeyLetter(int section) {
  constexpr std::u16string_view kLetters[kSectionCount] = {u"أ", u"ب", u"ج", u"د", u"ھ", u"و"};
  assert(section >= 0 && section < kSectionCount);
  return kLetters[section];
}

// Letters of the eight slots of the class-section numbering (caption style).
constexpr std::u16string_view slotLetter(int slot) {
  assert(slot >= 0 && slot < kSlotsPerColumn);
  if (slot == 6) return u"ز";
  if (slot == 7) return u"س";
  return sectionLetter(slot);
}

struct CellPosition {
  int day = 0;      // day row 0..5
  int period = 0;   // 0..6
  int section = 0;  // 0..5
  GradeColumn column;
  friend constexpr bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Number 0..2267 of a grid cell. Indexes run day-major: the cells of one period
// of one day are 54 consecutive numbers, those of one section of a period 9.
class CellIndex {
 public:
  constexpr CellIndex() = default;
  constexpr explicit CellIndex(int value) : m_value(value) {
    assert(value >= 0 && value < kCellCount);
  }
  constexpr CellIndex(int day, int period, int section, GradeColumn column)
      : CellIndex(kCellsPerDay * day + kCellsPerPeriod * period + kCellsPerSection * section +
                  column.value()) {
    assert(day >= 0 && day < kDayCount);
    assert(period >= 0 && period < kPeriodCount);
    assert(section >= 0 && section < kSectionCount);
  }
  constexpr explicit CellIndex(const CellPosition& p)
      : CellIndex(p.day, p.period, p.section, p.column) {}

  constexpr int value() const { return m_value; }
  constexpr int day() const { return m_value / kCellsPerDay; }
  constexpr int period() const { return (m_value / kCellsPerPeriod) % kPeriodCount; }
  constexpr int section() const { return (m_value / kCellsPerSection) % kSectionCount; }
  constexpr GradeColumn column() const { return GradeColumn(m_value % kColumnCount); }
  constexpr CellPosition position() const { return {day(), period(), section(), column()}; }

  friend constexpr bool operator==(CellIndex, CellIndex) = default;
  friend constexpr auto operator<=>(CellIndex, CellIndex) = default;

 private:
  int m_value = 0;
};

// The day-period (0..41) of a cell: its day row and period.
constexpr int dayPeriodOf(CellIndex cell) { return cell.value() / kCellsPerPeriod; }

// The seven period cells of one class-section on one day, the unit that
// re-ordering permutes.
class ClassDay {
 public:
  constexpr ClassDay(int day, int section, GradeColumn column) : m_first(day, 0, section, column) {}
  // The cell must lie in period 0.
  constexpr explicit ClassDay(CellIndex first) : m_first(first) { assert(first.period() == 0); }

  constexpr CellIndex first() const { return m_first; }
  constexpr CellIndex cell(int period) const {
    assert(period >= 0 && period < kPeriodCount);
    return CellIndex(m_first.value() + kCellsPerPeriod * period);
  }
  friend constexpr bool operator==(const ClassDay&, const ClassDay&) = default;

 private:
  CellIndex m_first;
};

// Class-section number 1..72 = 8 x column + slot + 1, slot 0..7. It numbers the
// class boxes, class masks and weekly class totals; slots 6 and 7 have no cells.
class ClassSlot {
 public:
  constexpr explicit ClassSlot(int value) : m_value(value) {
    assert(value >= 1 && value <= kClassSlotCount);
  }
  constexpr ClassSlot(GradeColumn column, int slot)
      : ClassSlot(kSlotsPerColumn * column.value() + slot + 1) {
    assert(slot >= 0 && slot < kSlotsPerColumn);
  }

  constexpr int value() const { return m_value; }
  constexpr GradeColumn column() const { return GradeColumn((m_value - 1) / kSlotsPerColumn); }
  constexpr int slot() const { return (m_value - 1) % kSlotsPerColumn; }
  // Position of this class-section in 0-based per-slot lists.
  constexpr int itemIndex() const { return m_value - 1; }
  constexpr bool hasCells() const { return slot() < kSectionCount; }

  friend constexpr bool operator==(ClassSlot, ClassSlot) = default;
  friend constexpr auto operator<=>(ClassSlot, ClassSlot) = default;

 private:
  int m_value = 1;
};

}  // namespace kelvane::grid
