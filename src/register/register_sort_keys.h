#pragma once

#include <string>

#include "register/teacher_register.h"

// The keys the register is sorted by. Each joins its parts without a
// separator; RegisterExchangeSort compares them ordinally.
namespace kelvane::reg {

// The register window's four sort option buttons; by name when it is created.
enum class SortOption {
  Option1,  // by name
  Option2,  // by subject
  Option3,  // by class
  Option4,  // by share
};

std::u16string nameSubjectClassKey(const AssignmentRow& row);
std::u16string subjectKey(const AssignmentRow& row);
std::u16string classShareKey(const AssignmentRow& row);
// A one-character share gets a "0" in front, so "5" sorts before "12".
std::u16string paddedShareKey(const AssignmentRow& row);
// The share as typed: "12" sorts before "5".
std::u16string shareKey(const AssignmentRow& row);
std::u16string nameShareSubjectKey(const AssignmentRow& row);

// The key SortRegister uses for the ticked option.
TeacherRegister::SortKey sortRegisterKey(SortOption option);
// The key a confirmed edit re-sorts by: by name the share comes before the
// subject, and by share the share is taken as typed.
TeacherRegister::SortKey editSortKey(SortOption option);

}  // namespace kelvane::reg
