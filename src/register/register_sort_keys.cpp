/*
 * Builds the sort keys for register rows and maps each sort option to a key, one map for the
 * window's sort and one for re-sorting after an edit; an option value outside the four falls back
 * to the by-name key.
 */
#include "register/register_sort_keys.h"

namespace kelvane::reg {

std::u16string nameSubjectClassKey(const AssignmentRow& row) {
  // The parts are joined with no separator, so teacher "AB" with subject "C" gives the same key as
  // teacher "A" with subject "BC".
  return row.teacher + row.subject + row.classText;
}

std::u16string subjectKey(const AssignmentRow& row) { return row.subject; }

std::u16string classShareKey(const AssignmentRow& row) { return row.classText + row.shareText; }

std::u16string paddedShareKey(const AssignmentRow& row) {
  // Only a one-character share is padded: "5" becomes "05" and sorts before "12", while "123"
  // stays as typed.
  return row.shareText.size() == 1 ? u"0" + row.shareText : row.shareText;
}

std::u16string shareKey(const AssignmentRow& row) { return row.shareText; }

std::u16string nameShareSubjectKey(const AssignmentRow& row) {
  return row.teacher + row.shareText + row.subject;
}

TeacherRegister::SortKey sortRegisterKey(SortOption option) {
  switch (option) {
    case SortOption::Option1:
      return nameSubjectClassKey;
    case SortOption::Option2:
      return subjectKey;
    case SortOption::Option3:
      return classShareKey;
    case SortOption::Option4:
      return paddedShareKey;
  }
  return nameSubjectClassKey;
}

TeacherRegister::SortKey editSortKey(SortOption option) {
  switch (option) {
    case SortOption::Option1:
      return nameShareSubjectKey;
    case SortOption::Option2:
      return subjectKey;
    case SortOption::Option3:
      return classShareKey;
    case SortOption::Option4:
      return shareKey;
  }
  return nameShareSubjectKey;
}

}  // namespace kelvane::reg
