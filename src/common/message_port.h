#pragma once

#include <cstdint>
#include <string>

namespace kelvane {

// Message box style bits, as the program's callers add them together.
namespace message_style {
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kOkCancel = 1;
inline constexpr std::uint32_t kAbortRetryIgnore = 2;
inline constexpr std::uint32_t kYesNoCancel = 3;
inline constexpr std::uint32_t kYesNo = 4;
inline constexpr std::uint32_t kRetryCancel = 5;
inline constexpr std::uint32_t kButtonMask = 0x0F;
inline constexpr std::uint32_t kIconStop = 16;
inline constexpr std::uint32_t kIconQuestion = 32;
inline constexpr std::uint32_t kIconExclamation = 48;
inline constexpr std::uint32_t kIconInformation = 64;
inline constexpr std::uint32_t kIconFromResources = 0x80;
inline constexpr std::uint32_t kIconMask = 0xF0;
inline constexpr std::uint32_t kDefaultButton2 = 0x100;
inline constexpr std::uint32_t kDefaultButton3 = 0x200;
inline constexpr std::uint32_t kDefaultButtonMask = 0xF00;
inline constexpr std::uint32_t kRightAligned = 0x80000;
}  // namespace message_style

// Added by every caller of the program's message boxes: right-aligned text.
inline constexpr std::uint32_t MessageStyleBase = message_style::kRightAligned;

// The id of the button that closed a box; 0 when the box could not be shown.
namespace message_result {
inline constexpr int kFailed = 0;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace message_result

// Both kinds caption their buttons in Kurdish (OK, Cancel, Yes, No) whatever the
// user's language.
enum class MessageBoxKind {
  Unicode,  // the system's font
  Kurdish,  // Tahoma font; an icon or a cursor of the caller's own
};

// One box, fully resolved by the core: the title is never empty here and the
// style already carries the icon rules of the kind. The text is the program's own,
// in the letter-shape fonts' spelling like every stored text; the box shows it with
// the real Kurdish letters.
struct MessageBoxRequest {
  MessageBoxKind kind = MessageBoxKind::Unicode;
  std::u16string text;
  // A file's path, which the box shows exactly as it stands, reading left to right,
  // on a line of its own after the text; empty = none.
  std::u16string path;
  std::u16string title;
  std::uint32_t style = 0;
  std::u16string iconName;    // a program icon in place of the style's icon; empty = none
  bool customIcon = false;    // Kurdish boxes: the caller's own icon replaces the style's
  std::u16string cursorFile;  // Kurdish boxes: animated cursor over the icon; empty = none
};

// Shows message boxes, modal to the active window, and returns the id of the
// button pressed (message_result).
class MessagePort {
 public:
  virtual ~MessagePort() = default;
  virtual int show(const MessageBoxRequest& request) = 0;
};

}  // namespace kelvane
