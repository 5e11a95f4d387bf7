#include "platform/qt_single_instance_lock.h"

#include <QDir>
#include <QLockFile>

#include "common/paths.h"
#include "platform/qt_text.h"

namespace kelvane {
namespace {

std::filesystem::path lockFolder(const Paths& paths) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return toPath(runtime);
  return paths.userDataFolder();
}

}  // namespace

QtSingleInstanceLock::QtSingleInstanceLock(const Paths& paths)
    : m_lockFilePath(lockFolder(paths) / "Kelvane.lock") {}

QtSingleInstanceLock::~QtSingleInstanceLock() = default;

bool QtSingleInstanceLock::tryAcquire() {
  if (m_lock && m_lock->isLocked()) return true;
  QDir().mkpath(pathToQString(m_lockFilePath.parent_path()));
  m_lock = std::make_unique<QLockFile>(pathToQString(m_lockFilePath));
  // Only a dead owner makes a lock stale; a long-running copy keeps its lock.
  m_lock->setStaleLockTime(0);
  if (m_lock->tryLock(0)) return true;
  // A lock that cannot be made at all (no writable folder) must not keep the
  // program from starting; only a lock held by a running copy does.
  return m_lock->error() != QLockFile::LockFailedError;
}

}  // namespace kelvane
