/*
 * Reads the register once into a map from class-subject key to the first row that has it, plus
 * per-row teacher ids and key owners, and answers lesson lookups from these. find returns an empty
 * Lesson until read has run. TeacherDayPeriodCounts keeps every teacher's cell count per
 * day-period in one flat vector, alongside how many teachers have reached two in that day-period.
 */
#include "register/lesson_lookup.h"

#include <algorithm>

#include "grid/cell_index.h"
#include "register/teacher_register.h"

namespace kelvane::reg {

void LessonLookup::read(const TeacherRegister& teacherRegister) {
  m_register = &teacherRegister;
  const int rows = teacherRegister.rowCount();
  m_keyRows.clear();
  m_keyRows.reserve(static_cast<std::size_t>(rows));
  m_teacherNames.clear();
  m_rowTeacher.assign(static_cast<std::size_t>(rows), -1);
  m_rowKeyOwner.assign(static_cast<std::size_t>(rows), -1);
  // Keys are views of the rows' teacher strings, so they are only valid during this read.
  std::unordered_map<std::u16string_view, int> teachers;
  for (int r = 0; r < rows; ++r) {
    const AssignmentRow& row = teacherRegister.row(r);
    const auto slot = static_cast<std::size_t>(r);
    // try_emplace keeps the earliest row for a key, so each later row with the same key records
    // that earliest row as its owner.
    m_rowKeyOwner[slot] = m_keyRows.try_emplace(row.classSubjectKey(), r).first->second;
    if (row.teacher.empty()) continue;
    const auto [found, added] = teachers.try_emplace(row.teacher, 0);
    if (added) {
      found->second = static_cast<int>(m_teacherNames.size());
      m_teacherNames.push_back(row.teacher);
    }
    m_rowTeacher[slot] = found->second;
  }
}

LessonLookup::Lesson LessonLookup::find(std::u16string_view classKey,
                                        std::u16string_view lessonText) {
  Lesson lesson;
  if (lessonText.empty() || m_register == nullptr) return lesson;
  m_search.assign(classKey);
  m_search.append(lessonText);
  const auto found = m_keyRows.find(m_search);
  if (found == m_keyRows.end()) return lesson;
  lesson.keyRow = found->second;
  // The key can match while the row's subject differs from the lesson text; then only keyRow is
  // set.
  if (m_register->row(lesson.keyRow).subject != lessonText) return lesson;
  lesson.row = lesson.keyRow;
  lesson.teacher = rowTeacher(lesson.row);
  return lesson;
}

void TeacherDayPeriodCounts::reset(int teacherCount) {
  m_teacherCount = teacherCount;
  // Day-period major: with 3 teachers, day-period 2 and teacher 1 use slot 2*3+1 = 7.
  m_counts.assign(static_cast<std::size_t>(grid::kDayPeriodCount * teacherCount), 0);
  m_duplicates.assign(grid::kDayPeriodCount, 0);
}

bool TeacherDayPeriodCounts::add(int dayPeriod, int teacher, int sign) {
  std::uint16_t& count = m_counts[slot(dayPeriod, teacher)];
  int& duplicates = m_duplicates[static_cast<std::size_t>(dayPeriod)];
  if (sign > 0) {
    // Only the step from one to two adds a clash; going from two to three returns false.
    if (++count != 2) return false;
    ++duplicates;
    return true;
  }
  // Compares the old count, so only the step from two to one removes a clash.
  if (count-- != 2) return false;
  --duplicates;
  return true;
}

}  // namespace kelvane::reg
