/*
 * Ignores SIGXFSZ so that an oversized write fails instead of ending the process.
 */
#include "common/file_size_limit.h"

#include <csignal>

namespace kelvane {

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kelvane
