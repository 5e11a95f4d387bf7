#pragma once

namespace kelvane {

// Ends the program from anywhere: from a timer's handler, from inside a wait
// or a modal window. Every timer is stopped first, so no further tick runs;
// the caller returns normally after the call and the event loops unwind.
class ProgramControl {
 public:
  virtual ~ProgramControl() = default;
  virtual void endProgram(int exitCode) = 0;
  virtual bool ending() const = 0;
};

}  // namespace kelvane
