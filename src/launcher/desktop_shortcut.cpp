#include "launcher/desktop_shortcut.h"

#include <string_view>
#include <system_error>
#include <vector>

#include "common/process_port.h"
#include "common/text_files.h"
#include "common/utf8.h"

namespace kelvane::launcher {
namespace {

// Characters that make a command word need quotes in a desktop entry.
constexpr std::string_view kReservedInCommand = " \t\n\"'\\><~|&;$*?#`()";
// Inside those quotes these take a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// The escapes of every string value; a leading blank would otherwise be
// dropped by the reader.
std::string escapeValue(std::string_view value) {
  std::string escaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case ' ':
        escaped += i == 0 ? "\\s" : " ";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string commandWord(std::string_view word) {
  std::string quoted;
  const bool needsQuotes = word.find_first_of(kReservedInCommand) != std::string_view::npos;
  if (needsQuotes) quoted += '"';
  for (const char c : word) {
    if (needsQuotes && kEscapedInQuotes.find(c) != std::string_view::npos) quoted += '\\';
    // A lone % would start a field code.
    if (c == '%') quoted += '%';
    quoted += c;
  }
  if (needsQuotes) quoted += '"';
  return quoted;
}

std::string line(std::string_view key, std::string_view value) {
  return std::string(key) + '=' + escapeValue(value) + '\n';
}

}  // namespace

std::string desktopEntryText(const DesktopShortcut& shortcut) {
  std::string text = "[Desktop Entry]\n";
  text += line("Type", "Application");
  text += line("Name", toUtf8(shortcut.name));
  text += line("Comment", toUtf8(shortcut.description));
  text += line("Exec", commandWord(shortcut.target.string()));
  if (!shortcut.hotkey.empty()) text += line("X-KDE-Shortcuts", shortcut.hotkey);
  text += line("Icon", shortcut.icon.string());
  text += line("Path", shortcut.workingFolder.string());
  text += line("Terminal", "false");
  return text;
}

Status writeDesktopShortcut(const DesktopShortcut& shortcut, ProcessPort& processes) {
  if (Status written = writeFileAtomically(shortcut.file, desktopEntryText(shortcut)); !written) {
    return written;
  }
  using std::filesystem::perms;
  std::error_code error;
  std::filesystem::permissions(shortcut.file,
                               perms::owner_exec | perms::group_exec | perms::others_exec,
                               std::filesystem::perm_options::add, error);
  if (error) return Error{"cannot make the desktop entry executable: " + error.message()};

  if (const auto gio = processes.findProgram("gio")) {
    // Where the file system cannot keep the mark, gio says so on the terminal.
    (void)processes.startDetachedQuietly(
        *gio, {u"set", fromUtf8(shortcut.file.string()), u"metadata::trusted", u"true"});
  }
  return success();
}

}  // namespace kelvane::launcher
