#pragma once

#include <filesystem>
#include <memory>

#include "common/single_instance_lock.h"

class QLockFile;

namespace kelvane {

class Paths;

// A lock file in $XDG_RUNTIME_DIR (the per-user data folder when there is
// none), held for as long as this object lives. A lock left by a copy that
// has died is taken over.
class QtSingleInstanceLock final : public SingleInstanceLock {
 public:
  explicit QtSingleInstanceLock(const Paths& paths);
  ~QtSingleInstanceLock() override;

  bool tryAcquire() override;

  const std::filesystem::path& lockFilePath() const { return m_lockFilePath; }

 private:
  std::filesystem::path m_lockFilePath;
  std::unique_ptr<QLockFile> m_lock;
};

}  // namespace kelvane
