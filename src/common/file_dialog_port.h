#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvane {

enum class FileDialogKind { Open, Save };

// One common file dialog, as the program asks for it.
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  // Pairs of caption and pattern, every part followed by "|" except the last:
  // "*.KUQ فايل|*.KUQ".
  std::u16string filter;
  // The name the dialog proposes; empty for none.
  std::u16string fileName;
  // The dialog's title; empty for the platform's own.
  std::u16string title;
  friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// Shows the platform's open and save dialogs, modal to the active window. A
// save dialog never asks about an existing file itself: the program asks in
// its own words.
class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  // The chosen file's path; nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> show(const FileDialogRequest& request) = 0;
};

}  // namespace kelvane
