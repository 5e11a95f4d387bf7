#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Test bodies in child processes: to end one by a signal half way through its work, or to give
// it file systems that nobody else sees (a small one that fills up, a system without /proc).
namespace kelvane::testing {

// The exit code of a child that the system gives no mounts of its own (not root).
inline constexpr int kNoPrivateMounts = 77;

// Runs body in a child process of its own and gives the child's wait status.
inline int runInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = -1;
  ::waitpid(child, &status, 0);
  return status;
}

// In a child: mounts of its own from now on, which end with it and which no other process sees.
// False when the system refuses them.
inline bool usePrivateMounts() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// With private mounts: an empty file system of `bytes` over folder.
inline bool mountSmallFileSystem(const std::filesystem::path& folder, std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// With private mounts: no /proc, as on a system without it.
inline bool hideProc() { return ::umount2("/proc", MNT_DETACH) == 0; }

// Runs body in a child with private mounts, after prepare (mounting what it needs) succeeded.
// The child's wait status; its exit code is kNoPrivateMounts when the mounts were refused.
inline int runWithPrivateMounts(const std::function<bool()>& prepare,
                                const std::function<int()>& body) {
  return runInChild([&] {
    if (!usePrivateMounts() || !prepare()) return kNoPrivateMounts;
    return body();
  });
}

}  // namespace kelvane::testing
