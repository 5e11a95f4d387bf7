/*
 * Finds the folder the desktop shows by reading the XDG user folder list and falling back to
 * ~/Desktop. findDesktopFolder reads user-dirs.dirs, listedDesktopFolder scans it line by line
 * with unquote stripping shell quoting from each value, and sameFolder and isFolder check the
 * result on disk.
 */
#include "launcher/desktop_folder.h"

#include <string>
#include <system_error>

#include "common/text_files.h"

namespace kelvane::launcher {
namespace {

constexpr std::string_view kDesktopKey = "XDG_DESKTOP_DIR=";
constexpr std::string_view kHomeVariable = "$HOME";

std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// A value as the shell reads `"..."`: the quotes go and a backslash keeps the
// character after it. Nothing for a value that is not quoted.
std::optional<std::string> unquote(std::string_view value) {
  // An unquoted value such as XDG_DESKTOP_DIR=$HOME/Desktop is skipped rather than taken as
  // written.
  if (!value.starts_with('"')) return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    // The first unescaped quote ends the value and the rest of the line is ignored; a backslash
    // just before the end is kept as itself.
    if (c == '"') return text;
    if (c == '\\' && i + 1 < value.size()) {
      text += value[++i];
    } else {
      text += c;
    }
  }
  return std::nullopt;
}

// The desktop folder the list names: "$HOME/..." or an absolute path. The
// list is read as the shell would source it, so the last setting counts.
std::optional<std::filesystem::path> listedDesktopFolder(const std::filesystem::path& home,
                                                         std::string_view list) {
  std::optional<std::filesystem::path> listed;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    const std::string_view line = trimLeft(list.substr(0, end));
    // The last line may lack a newline; npos then empties the list and ends the loop after it.
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (!line.starts_with(kDesktopKey)) continue;

    const std::optional<std::string> value = unquote(line.substr(kDesktopKey.size()));
    if (!value) continue;
    const std::string_view text = *value;
    // "$HOME/Desktop" gives home/"Desktop"; "$HOMEX" or a relative path matches no branch and
    // leaves any earlier setting in place.
    if (text == kHomeVariable) {
      listed = home;
    } else if (text.starts_with(kHomeVariable) && text[kHomeVariable.size()] == '/') {
      listed = home / std::filesystem::path(text.substr(kHomeVariable.size() + 1));
    } else if (text.starts_with('/')) {
      listed = std::filesystem::path(text);
    }
  }
  return listed;
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // equivalent reports an error when either path is missing, so the lexical comparison still
  // matches "/home/u/" with "/home/u".
  if (std::filesystem::equivalent(a, b, error)) return true;
  return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

std::filesystem::path userConfigFolder(const std::filesystem::path& home,
                                       std::string_view xdgConfigHome) {
  const std::filesystem::path configured(xdgConfigHome);
  // A relative or empty XDG_CONFIG_HOME is ignored.
  if (!xdgConfigHome.empty() && configured.is_absolute()) return configured;
  return home / ".config";
}

std::optional<std::filesystem::path> findDesktopFolder(const std::filesystem::path& home,
                                                       const std::filesystem::path& configFolder) {
  if (const Result<std::string> list = readFileBytes(configFolder / "user-dirs.dirs")) {
    if (const auto listed = listedDesktopFolder(home, list.value())) {
      // A listed desktop equal to home turns the desktop off outright, with no fallback to
      // ~/Desktop.
      if (sameFolder(*listed, home)) return std::nullopt;
      // A listed folder that does not exist falls through to ~/Desktop, as does a list that cannot
      // be read.
      if (isFolder(*listed)) return *listed;
    }
  }
  const std::filesystem::path fallback = home / "Desktop";
  if (isFolder(fallback)) return fallback;
  return std::nullopt;
}

}  // namespace kelvane::launcher
