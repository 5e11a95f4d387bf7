#pragma once

namespace kelvane {

// Past the system's file size limit (ulimit -f) a write ends the process by SIGXFSZ, with no word
// to the user and whatever was half done. Ignoring that signal makes such a write fail with EFBIG
// instead, which every writer here reports like any other refused write: the file is said to be
// too large and the old one stays as it was. Both programs call this first thing in main(); the
// setting is the process's, and a program it starts keeps it.
void ignoreFileSizeLimitSignal();

}  // namespace kelvane
