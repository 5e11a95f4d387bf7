#pragma once
#include "register/fwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvane::reg {

// What a lesson text of the grid means in the register, read from it once.
//
// A cell's key row is the first row whose class-subject key is exactly the
// cell's class key followed by the lesson text; the cell's row is that key
// row when its subject is the lesson text itself, and the cell's teacher is
// that row's teacher. Teachers are integer ids 0..teacherCount()-1, one per
// exact name in the order the rows first name them; a row with an empty name
// has none (-1), so its lessons clash with nothing.
//
// The recount, the arrangement engine and cell picking all ask here, so the
// three read a cell the same way.
class LessonLookup {
 public:
  LessonLookup() = default;
  explicit LessonLookup(const TeacherRegister& teacherRegister) { read(teacherRegister); }

  // Reads the register afresh. It must not change until the next read while
  // lessons are looked up.
  void read(const TeacherRegister& teacherRegister);

  struct Lesson {
    int keyRow = -1;
    int row = -1;
    int teacher = -1;
    friend bool operator==(const Lesson&, const Lesson&) = default;
  };
  // A free cell (empty lesson text) belongs to no row.
  Lesson find(std::u16string_view classKey, std::u16string_view lessonText);

  int rowCount() const { return static_cast<int>(m_rowTeacher.size()); }
  // -1 for a row with an empty teacher name.
  int rowTeacher(int row) const { return m_rowTeacher[static_cast<std::size_t>(row)]; }
  // The first row with the same class-subject key as this row.
  int keyOwner(int row) const { return m_rowKeyOwner[static_cast<std::size_t>(row)]; }
  int teacherCount() const { return static_cast<int>(m_teacherNames.size()); }
  const std::u16string& teacherName(int teacher) const {
    return m_teacherNames[static_cast<std::size_t>(teacher)];
  }

 private:
  const TeacherRegister* m_register = nullptr;
  std::unordered_map<std::u16string, int> m_keyRows;
  std::vector<int> m_rowTeacher;
  std::vector<int> m_rowKeyOwner;
  std::vector<std::u16string> m_teacherNames;
  std::u16string m_search;
};

// Per day-period (0..41), how many counted cells each teacher holds, and how
// many teachers stand in two or more of them: two counted cells of one
// day-period with the same teacher clash.
class TeacherDayPeriodCounts {
 public:
  // Every count to zero, for teachers 0..teacherCount-1.
  void reset(int teacherCount);

  int count(int dayPeriod, int teacher) const { return m_counts[slot(dayPeriod, teacher)]; }
  int duplicates(int dayPeriod) const { return m_duplicates[static_cast<std::size_t>(dayPeriod)]; }

  // One more (+1) or one fewer (-1) cell of the teacher; true when that
  // changed who clashes in the day-period (a step between one and two).
  bool add(int dayPeriod, int teacher, int sign);

 private:
  std::size_t slot(int dayPeriod, int teacher) const {
    return static_cast<std::size_t>(dayPeriod * m_teacherCount + teacher);
  }

  int m_teacherCount = 0;
  std::vector<std::uint16_t> m_counts;
  std::vector<int> m_duplicates;
};

}  // namespace kelvane::reg
