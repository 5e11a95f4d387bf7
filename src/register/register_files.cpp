/*
 * Builds the paths of the register's files in the Data folder under the user data folder, and
 * writes or reads them in code page 1256. A setting clamped to 1..5 picks which ListData file
 * WriteRegisterFile replaces atomically. The subject list is read line by line with a fixed-length
 * prefix stripped, and the file is created holding only its end marker when absent.
 */
#include "register/register_files.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "common/cp1256.h"
#include "common/paths.h"
#include "common/program_settings_keys.h"
#include "common/settings_store.h"
#include "common/text_files.h"
#include "common/text_value.h"
#include "register/teacher_register.h"

namespace kelvane::reg {
namespace {

// A line equal to this ends the subject list.
constexpr std::u16string_view kSubjectListEnd = u"Close";
// Count of characters dropped from the start of each subject line; a shorter line ends the list.
constexpr std::size_t kSubjectPrefixLength = 8;

std::filesystem::path dataFolder(const Paths& paths) { return paths.userDataFolder() / "Data"; }

}  // namespace

int registerFileNumberSetting(const SettingsStore& settings) {
  const long long value =
      valueOfText(program_settings::read(settings, program_settings::kTeacherListKey, u"1"));
  // A stored "0" or "-3" gives 1 and "9" gives 5.
  return static_cast<int>(std::clamp(value, 1LL, 5LL));
}

std::filesystem::path registerFilePath(const Paths& paths, int registerFileNumber) {
  return dataFolder(paths) / ("ListData-" + std::to_string(registerFileNumber) + ".HTA");
}

Status WriteRegisterFile(const TeacherRegister& teacherRegister, const Paths& paths,
                         int registerFileNumber) {
  Result<std::string> bytes = cp1256::encode(teacherRegister.BuildRegisterText() + u"\r\n");
  if (!bytes) return bytes.error();
  return writeFileAtomically(registerFilePath(paths, registerFileNumber), bytes.value());
}

std::filesystem::path subjectListPath(const Paths& paths) {
  return dataFolder(paths) / "Madda.txt";
}

std::vector<std::u16string> loadSubjectList(const Paths& paths) {
  const std::filesystem::path path = subjectListPath(paths);
  std::error_code error;
  // The file is created only when exists reports it absent without an error. An error from the
  // check skips creation and leaves the result to the read that follows.
  if (!std::filesystem::exists(path, error) && !error) {
    // A folder the program cannot write shows up when the file is read.
    static_cast<void>(writeFileAtomically(path, "Close\r\n"));
  }
  std::vector<std::u16string> subjects;
  const Result<std::string> bytes = readFileBytes(path);
  if (!bytes) return subjects;
  const std::u16string text = cp1256::decode(bytes.value());
  std::u16string_view rest = text;
  while (!rest.empty()) {
    // A line ends at CR LF, at a CR alone or at an LF alone.
    const std::size_t end = rest.find_first_of(u"\r\n");
    const std::u16string_view line = rest.substr(0, end);
    if (end == std::u16string_view::npos) {
      rest = {};
    } else {
      // Skips two characters after CR LF and one after a lone CR or LF, so "A\r\nB" leaves "B" as
      // the rest.
      rest = rest.substr(end + (rest.substr(end).starts_with(u"\r\n") ? 2 : 1));
    }
    if (line == kSubjectListEnd || line.size() < kSubjectPrefixLength) break;
    // For a 10-character line, substr(8) keeps its last 2 characters.
    subjects.emplace_back(line.substr(kSubjectPrefixLength));
  }
  return subjects;
}

}  // namespace kelvane::reg
