#pragma once

#include <optional>

#include "common/program_control.h"
#include "common/scheduler.h"

namespace kelvane::testing {

// Records the end of the program and, like the real one, stops every timer.
class FakeProgramControl final : public ProgramControl {
 public:
  explicit FakeProgramControl(Scheduler* scheduler = nullptr) : m_scheduler(scheduler) {}

  void endProgram(int exitCode) override {
    ++endCount;
    this->exitCode = exitCode;
    if (m_scheduler) m_scheduler->stopAll();
  }
  bool ending() const override { return endCount > 0; }

  int endCount = 0;
  std::optional<int> exitCode;

 private:
  Scheduler* m_scheduler;
};

}  // namespace kelvane::testing
