#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/fwd.h"
#include "common/result.h"
#include "register/fwd.h"

// The register's files in the per-user Data folder: the RegisterFile copies of
// the register, which the program writes and never reads back, and the
// SubjectListFile that fills the subject field's drop-down list.
namespace kelvane::reg {

// Setting "OptionD" read as a number and held to 1..5, so that no stored text
// can name a file outside ListData-1..5.
int registerFileNumberSetting(const SettingsStore& settings);

std::filesystem::path registerFilePath(const Paths& paths, int registerFileNumber);

// Replaces Data/ListData-<n>.HTA by the RegisterText and CR LF in code page
// 1256. A register holding a character the code page lacks fails without
// touching the file, as does a missing Data folder.
[[nodiscard]] Status WriteRegisterFile(const TeacherRegister& teacherRegister, const Paths& paths,
                                       int registerFileNumber);

std::filesystem::path subjectListPath(const Paths& paths);

// The subjects of Data/Madda.txt, creating the file with the single line
// "Close" when it is missing. Each line gives the text after its first 8
// characters; reading ends at a line "Close", at a line shorter than 8
// characters or at the end of the file. Lines may end in CR LF or LF. A file
// that cannot be created or read gives the subjects read before the failure.
std::vector<std::u16string> loadSubjectList(const Paths& paths);

}  // namespace kelvane::reg
