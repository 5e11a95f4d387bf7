/*
 * Builds a MessageBoxRequest for each kind of box, hands it to the port and returns the id of the
 * pressed button. Both Unicode overloads start from unicodeRequest, which falls back to the
 * application title when the title is empty. The Kurdish box keeps the title as given and sets its
 * own icon bits.
 */
#include "common/message_boxes.h"

namespace kelvane {

namespace {

MessageBoxRequest unicodeRequest(std::u16string_view text, std::uint32_t style,
                                 std::u16string_view title, std::u16string_view applicationTitle) {
  MessageBoxRequest request;
  request.kind = MessageBoxKind::Unicode;
  request.text = text;
  request.title = title.empty() ? applicationTitle : title;
  request.style = style;
  return request;
}

}  // namespace

int MessageBoxes::UnicodeMessageBox(std::u16string_view text, std::uint32_t style,
                                    std::u16string_view title,
                                    std::optional<std::u16string_view> iconName) {
  MessageBoxRequest request = unicodeRequest(text, style, title, m_applicationTitle);
  if (iconName) {
    // All the icon bits are replaced by kIconFromResources, so kYesNo | kIconQuestion (0x24)
    // becomes 0x84.
    request.style = (style & ~message_style::kIconMask) | message_style::kIconFromResources;
    request.iconName = *iconName;
  }
  return m_port.show(request);
}

int MessageBoxes::UnicodeMessageBox(const FileMessage& message, std::uint32_t style,
                                    std::u16string_view title) {
  MessageBoxRequest request = unicodeRequest(message.text, style, title, m_applicationTitle);
  request.path = message.path;
  return m_port.show(request);
}

int MessageBoxes::KurdishMessageBox(std::u16string_view text, std::uint32_t style,
                                    std::u16string_view title, bool customIcon,
                                    std::u16string_view cursorFile) {
  MessageBoxRequest request;
  request.kind = MessageBoxKind::Kurdish;
  request.text = text;
  request.title = title;
  request.style = style;
  request.customIcon = customIcon;
  request.cursorFile = cursorFile;
  // With no custom icon and an empty cursor file name, the caller's style goes through unchanged.
  // Otherwise kYesNo | kIconExclamation (0x34) becomes 0x44.
  if (customIcon || !cursorFile.empty()) {
    // Clearing 0x30 removes the stop, question and exclamation icons; a
    // program-icon bit the caller set stays as it was.
    request.style = (style & ~0x30u) | message_style::kIconInformation;
  }
  return m_port.show(request);
}

}  // namespace kelvane
