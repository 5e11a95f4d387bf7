#pragma once

#include <string>
#include <vector>

#include "generation/fwd.h"
#include "register/fwd.h"

namespace kelvane::generation {

// `ProcessingOrder`: register rows teacher by teacher. The teacher lines are
// walked from the last to the first while orderDirection is 0 (then it
// becomes 1), else from the first to the last (then 0). Each line names its
// teacher from its 11th character on; every row with exactly that name
// follows in register order, so each row is listed once under its own name.
std::vector<int> ProcessingOrder(const reg::TeacherRegister& teacherRegister,
                                 const std::vector<std::u16string>& teacherLines,
                                 int& orderDirection);

enum class StartOutcome {
  Stopped,  // a check stopped the command (with or without a message)
  Started,  // the run is on: the progress window is to be shown modally
};

// `StartArrangement`, the register window's arrange command: its checks and
// messages in order, the register sorted and stored, the processing order,
// and the first pass started. The passes themselves run on the scheduler.
class StartCommand {
 public:
  explicit StartCommand(ArrangementContext& context) : m_context(context) {}

  StartOutcome StartArrangement();

 private:
  bool confirm(int cellsWithTeacher);
  bool checkTeachers(int limit, std::vector<std::u16string>& teacherLines);
  bool checkClasses(int limit);
  void startRun();

  ArrangementContext& m_context;
};

}  // namespace kelvane::generation
