#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/message_port.h"

namespace kelvane {

// A message about one file: the text, and the file's path, which the box shows
// exactly as it stands, on a line of its own after the text.
struct FileMessage {
  std::u16string text;
  std::u16string path;

  bool operator==(const FileMessage&) const = default;
};

// The program's two message boxes. They decide title, icon and style the way
// every caller expects and hand the finished box to the message port. The
// application title is program-wide state: message boxes fall back to it, and
// the main window changes it once it has started.
class MessageBoxes {
 public:
  explicit MessageBoxes(MessagePort& port) : m_port(port) {}

  const std::u16string& applicationTitle() const { return m_applicationTitle; }
  void setApplicationTitle(std::u16string title) { m_applicationTitle = std::move(title); }

  // An empty title shows the application title. A program icon name replaces
  // the style's icon.
  int UnicodeMessageBox(std::u16string_view text, std::uint32_t style,
                        std::u16string_view title = {},
                        std::optional<std::u16string_view> iconName = std::nullopt);
  int UnicodeMessageBox(const FileMessage& message, std::uint32_t style,
                        std::u16string_view title = {});

  // The Kurdish-captioned box. A custom icon or a cursor file turns the style's
  // icon into the information icon, which they then cover; only the cursor
  // file name's length counts, not whether the file exists.
  int KurdishMessageBox(std::u16string_view text, std::uint32_t style, std::u16string_view title,
                        bool customIcon = false, std::u16string_view cursorFile = {});

 private:
  MessagePort& m_port;
  std::u16string m_applicationTitle;
};

}  // namespace kelvane
