#pragma once

#include <filesystem>
#include <string>

#include "common/fwd.h"
#include "common/result.h"

namespace kelvane::launcher {

// A shortcut on the user's desktop, written as a freedesktop desktop entry
// that starts a program in a normal window.
struct DesktopShortcut {
  std::filesystem::path file;  // in the desktop folder, ending ".desktop"
  std::u16string name;
  std::filesystem::path target;  // the program the entry starts
  // The keys that start it, as Qt and KDE write them ("Ctrl+Alt+T"). Desktop
  // entries have no standard key for a hotkey; KDE's global shortcuts read
  // this one (`X-KDE-Shortcuts`) from the entries it knows of.
  std::string hotkey;
  std::filesystem::path icon;
  std::u16string description;
  std::filesystem::path workingFolder;

  bool operator==(const DesktopShortcut&) const = default;
};

// The entry's text, UTF-8: the target as the entry's single command word,
// quoted and escaped as desktop entries require.
std::string desktopEntryText(const DesktopShortcut& shortcut);

// Writes the entry whole and makes it executable, then marks it trusted
// through `gio` when that program is there, as desktops expect before they
// start an entry from the desktop folder. Marking is best effort: its outcome
// is not waited for and never fails the write.
Status writeDesktopShortcut(const DesktopShortcut& shortcut, ProcessPort& processes);

}  // namespace kelvane::launcher
