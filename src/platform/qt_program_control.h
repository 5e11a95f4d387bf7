#pragma once

#include "common/program_control.h"

namespace kelvane {

class Scheduler;

// Ends the Qt program: no timer ticks again, and every running event loop
// returns, the nested ones of modal windows and waits included, so the
// application's exec() comes back with the exit code.
class QtProgramControl final : public ProgramControl {
 public:
  // The scheduler must outlive this object.
  explicit QtProgramControl(Scheduler& scheduler) : m_scheduler(scheduler) {}

  void endProgram(int exitCode) override;
  bool ending() const override { return m_ending; }
  // The code given to endProgram, for a program that ends before its event
  // loop starts.
  int exitCode() const { return m_exitCode; }

 private:
  Scheduler& m_scheduler;
  bool m_ending = false;
  int m_exitCode = 0;
};

}  // namespace kelvane
