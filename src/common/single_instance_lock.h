#pragma once

namespace kelvane {

// One running copy of the program per user.
class SingleInstanceLock {
 public:
  virtual ~SingleInstanceLock() = default;
  // Claims the lock for the rest of this process; false when another running
  // copy holds it.
  virtual bool tryAcquire() = 0;
};

}  // namespace kelvane
